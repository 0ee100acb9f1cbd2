#pragma once

#include "tools/scenario/stage.h"

/// Generic attempts to break the client. None of them names a module.
namespace velmo::stress {

/// Plays a file's scenarios, and replays damaged copies of the messages that the server sends in them.
void damageMessages(const QString& scenarioFile);

/// Random input in the town, with logouts, dropped connections and reloads among it.
void playRandomly(unsigned seed, int actions, bool phone);

/// Opens all that can be opened, and compares what is alive after each new login and each reload.
void countLeftovers();

/// Opens all that can be opened, reloads, and compares what the reload asked of the server with what a game start
/// asks, and what is on show with what was.
void countReloadRequests();

/// Keeps the faults that are logged while it lives, and throws them on request.
class FaultWatch {
public:
    FaultWatch();

    /// `doing` says what led to them.
    void check(const QString& doing);
    /// Runs an action whose own expectations may no longer hold; only a fault counts.
    void attempt(const QString& doing, const Action& action);

private:
    QStringList m_faults;
    Subscription m_log;
};

/// For each loaded module that has one, the operation that opens its window without arguments: "name.toggle", or else
/// one of the names that others give it ("toggleWindow", "show", "open", "openWindow", "showApps").
QStringList windowOpeners(const ModuleLoader& modules);

/// Visits everything in the town and opens each module's window by its operation; only a fault counts.
void openEverything(scenario::Stage& stage, FaultWatch& faults);

/// The steps that reach what the sandbox's scripts put into the town: a use for each object, a greeting for each NPC.
QStringList townVisits(const Resources& resources);

} // namespace velmo::stress
