#pragma once

#include "engine/core/scheduler.h"
#include "engine/ui/widget.h"
#include "engine/world/position.h"

#include <map>

namespace velmo {
class Module;
}

namespace velmo::interface {

/// Walking and turning with the keyboard.
class WalkKeys {
public:
    WalkKeys(Module& module, const Widget& root) : m_module(module), m_root(root) {}

    void init();

    void bindWalkKey(const QString& key, Direction direction);
    void unbindWalkKey(const QString& key);
    /// Turns, unless the last turn by keyboard was less than the option `turnDelay` ago.
    void turn(Direction direction);

    /// Notes that a direction's key went down or, with `pop`, up.
    void changeWalkDir(Direction direction, bool pop = false);
    /// One step the way that the held keys point, or in `direction` when none is held. False with a modifier.
    bool smartWalk(Direction direction);
    void stopSmartWalk();

private:
    std::optional<Direction> smartWalkDir() const;

    Module& m_module;
    const Widget& m_root;
    std::multimap<QString, Subscription> m_bindings;
    /// The most recent first.
    std::vector<Direction> m_smartWalkDirs;
    std::optional<Millis> m_lastDirTime;
};

} // namespace velmo::interface
