/*
 * Turns held keys into walking and Ctrl with a straight key into turning. Key down and up keep
 * m_smartWalkDirs, the held directions with the newest first; a key press then walks the way that
 * smartWalkDir() works out from that list. When the list runs empty, or the focus changes,
 * stopSmartWalk() clears it and lets the walker go.
 */
#include "game_interface/walk_keys.h"

#include "client_options/options.h"
#include "engine/ui/focus.h"
#include "engine/world/walker.h"
#include "gamelib/module.h"

namespace velmo::interface {
namespace {

using enum Direction;

constexpr std::pair<const char*, Direction> DefaultKeys[] = {
    {"Up", North},          {"Right", East},        {"Down", South},        {"Left", West},
    {"Numpad8", North},     {"Numpad6", East},      {"Numpad2", South},     {"Numpad4", West},
    {"Numpad9", NorthEast}, {"Numpad3", SouthEast}, {"Numpad1", SouthWest}, {"Numpad7", NorthWest},
};

bool isStraight(Direction direction)
{
    // This relies on the four straight directions coming before the diagonals in the enum.
    return direction <= West;
}

/// The diagonal between two straight directions at a right angle.
std::optional<Direction> corner(Direction first, Direction second)
{
    // North and South share a parity, as do East and West, so equal parity means the same or
    // opposite directions, which have no corner.
    if (!isStraight(first) || !isStraight(second) || int(first) % 2 == int(second) % 2)
        return std::nullopt;
    // Starting at 1,1 keeps the coordinates from going negative: North then East ends at 2,0,
    // which is NorthEast.
    constexpr Position origin{1, 1, 0};
    return origin.directionTo(origin.translatedToDirection(first).translatedToDirection(second));
}

} // namespace

void WalkKeys::init()
{
    ModuleScope& scope = m_module.scope();
    for (const auto& [key, direction] : DefaultKeys) {
        bindWalkKey(key, direction);
        if (isStraight(direction))
            scope.key(
                m_root, QString("Ctrl+") + key, [this, to = direction] { turn(to); }, KeyPhase::Press);
    }
    scope.on(m_module.ui().focus().changed, [this, hadFocus = false]() mutable {
        // The old state differs from the new one both when the focus comes and when it goes.
        if (std::exchange(hadFocus, m_root.hasFocus()) != m_root.hasFocus())
            stopSmartWalk();
    });
}

void WalkKeys::bindWalkKey(const QString& key, Direction direction)
{
    // A key bound again loses its old direction first, or both would act.
    unbindWalkKey(key);
    const auto bind = [&](KeyPhase phase, Action action) {
        m_bindings.emplace(key, m_module.scope().key(m_root, key, std::move(action), phase));
    };
    bind(KeyPhase::Down, [this, direction] { changeWalkDir(direction); });
    bind(KeyPhase::Up, [this, direction] { changeWalkDir(direction, true); });
    bind(KeyPhase::Press, [this, direction] { smartWalk(direction); });
}

void WalkKeys::unbindWalkKey(const QString& key)
{
    // The release of a key that is held now would never be heard.
    if (m_bindings.erase(key) > 0 && m_module.ui().keys().isHeld(key))
        stopSmartWalk();
}

void WalkKeys::turn(Direction direction)
{
    const Millis now = m_module.scheduler().now();
    // Turns that come too fast are dropped: with a delay of 50, a turn at 1000 blocks one at 1030
    // but not one at 1050.
    if (m_lastDirTime && now - *m_lastDirTime < Millis(m_module.module<options::Options>().number("turnDelay")))
        return;
    m_lastDirTime = now;
    m_module.game().walker().turn(direction);
    changeWalkDir(direction);
}

void WalkKeys::changeWalkDir(Direction direction, bool pop)
{
    // Removing it first keeps each direction in the list once and moves a repeated one to the
    // front.
    std::erase(m_smartWalkDirs, direction);
    if (!pop)
        m_smartWalkDirs.insert(m_smartWalkDirs.begin(), direction);
    else if (m_smartWalkDirs.empty())
        stopSmartWalk();
}

std::optional<Direction> WalkKeys::smartWalkDir() const
{
    if (m_smartWalkDirs.empty())
        return std::nullopt;
    if (m_module.module<options::Options>().isOn("smartWalk")) {
        // With East, West and North held, newest first, West makes no corner with East, so North
        // decides and the result is NorthEast.
        for (const Direction other : m_smartWalkDirs) {
            if (const auto diagonal = corner(m_smartWalkDirs.front(), other))
                return diagonal;
        }
    }
    return m_smartWalkDirs.front();
}

bool WalkKeys::smartWalk(Direction direction)
{
    // With a modifier held the key is not a walk key, and false reports it as unhandled.
    if (m_module.ui().keys().modifiers())
        return false;
    Walker& walker = m_module.game().walker();
    // The list can be empty while a key is still down, for example after a focus change; then the
    // key's own direction counts.
    const Direction way = smartWalkDir().value_or(direction);
    m_module.module<options::Options>().isOn("dashWalk") ? walker.dashWalk(way) : walker.walk(way);
    return true;
}

void WalkKeys::stopSmartWalk()
{
    m_smartWalkDirs.clear();
    m_module.game().walker().letGo();
}

} // namespace velmo::interface
