/*
 * Holds a thing while the player picks its target, then sends the use or trade request. start()
 * takes the mouse through the shared TargetPicker, and the release comes back to onRelease(),
 * which acts by the stored kind.
 */
#include "game_interface/use_with.h"

#include "engine/ui/item_widget.h"
#include "game_interface/game_interface.h"
#include "gamelib/creature_button.h"

namespace velmo::interface {

void UseWith::start(const ThingPtr& thing, Kind kind)
{
    if (!thing)
        return;
    TargetPicker& picker = m_screen.picker();
    // If a thing waits already, the running grab is kept and just the thing and kind change. If
    // something else holds the mouse, nothing is stored.
    if ((m_thing && picker.isWaiting()) || picker.startChooseItem([this](const auto& event) { onRelease(event); })) {
        m_thing = thing;
        m_kind = kind;
    }
}

void UseWith::onRelease(const MouseEvent& event)
{
    // Another button, or a release outside the root panel, gives up the choice without a request.
    if (event.button == Qt::LeftButton && m_screen.getRootPanel().contains(event.target)) {
        if (m_kind == Kind::Use)
            m_screen.onUseWith(event.target, event.position);
        else
            tradeWith(event.target, event.position);
    }
    // The action above may have started a new pick, whose thing must not be forgotten.
    if (!m_screen.picker().isWaiting())
        forget();
}

void UseWith::useOn(const Widget& clicked, QPoint position)
{
    // targetAt() reads m_thing, so it must not run without one.
    if (const ThingPtr target = m_thing ? targetAt(clicked, position) : nullptr)
        m_screen.game().useWith(m_thing, target);
}

ThingPtr UseWith::targetAt(const Widget& clicked, QPoint position) const
{
    if (const ItemWidget slot(clicked); ItemWidget::isItemWidget(slot) && !slot.isVirtual())
        return slot.shownItem();
    if (clicked != m_screen.map())
        return UICreatureButton::around(clicked).getCreature();
    const Tile* tile = m_screen.map().tileAt(position);
    if (!tile)
        return nullptr;
    const bool multiUse = m_thing->has(ThingAttr::FluidContainer) || m_thing->has(ThingAttr::MultiUse);
    return multiUse ? tile->topMultiUseThing() : tile->topUseThing();
}

void UseWith::tradeWith(const Widget& clicked, QPoint position)
{
    const Tile* tile = clicked == m_screen.map() ? m_screen.map().tileAt(position) : nullptr;
    // A tile without a creature gives null, and then no trade is requested.
    const CreaturePtr partner = tile ? tile->topCreature() : UICreatureButton::around(clicked).getCreature();
    if (m_thing && partner)
        m_screen.game().requestTrade(m_thing, partner);
}

} // namespace velmo::interface
