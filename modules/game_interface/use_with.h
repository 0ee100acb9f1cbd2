#pragma once

#include "engine/ui/widget.h"
#include "engine/world/thing.h"

namespace velmo::interface {

class GameInterface;

/// A thing that waits for the player to point at what it is used on, or at whom it is traded with.
class UseWith {
public:
    enum class Kind { Use, Trade };

    explicit UseWith(GameInterface& screen) : m_screen(screen) {}

    /// While one waits already, the new thing takes its place.
    void start(const ThingPtr& thing, Kind kind);
    void forget() { m_thing.reset(); }
    const ThingPtr& thing() const { return m_thing; }

    void useOn(const Widget& clicked, QPoint position);
    void tradeWith(const Widget& clicked, QPoint position);

private:
    void onRelease(const MouseEvent& event);
    ThingPtr targetAt(const Widget& clicked, QPoint position) const;

    GameInterface& m_screen;
    ThingPtr m_thing;
    Kind m_kind = Kind::Use;
};

} // namespace velmo::interface
