#pragma once

#include "engine/core/scheduler.h"

#include <QString>

#include <optional>

namespace velmo {

class Module;

/// A destructive or paid action that asks for a second click. The first click arms it; it is disarmed by the
/// second, by its time running out and by the end of the game.
class TwoClick {
public:
    /// `redraw` runs whenever it is armed or disarmed.
    TwoClick(Module& module, Millis patience, Action redraw);

    /// True for the second click on the same subject; a click on another one arms that instead.
    bool confirms(const QString& subject = {});
    bool isArmed(const QString& subject = {}) const { return m_subject == subject; }
    void disarm();

private:
    Module& m_module;
    Millis m_patience;
    Action m_redraw;
    std::optional<QString> m_subject;
    Timer m_expiry;
    Subscription m_gameEnd;
};

} // namespace velmo
