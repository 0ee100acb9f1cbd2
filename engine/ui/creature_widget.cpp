/*
 * Forwards outfits, creatures, direction and animation from a widget handle to the view it points
 * at. The outfit and creature calls go through viewOf, which casts the handle's item; direction
 * and animation are set as properties by name.
 */
#include "engine/ui/creature_widget.h"

#include "engine/core/log.h"
#include "engine/ui/thing_view.h"

namespace velmo {
namespace {

// A null handle gives null quietly, so setters do nothing and getters return an empty value; only
// a live widget of another type is logged.
CreatureView* viewOf(const Widget& widget)
{
    auto* view = qobject_cast<CreatureView*>(widget.item());
    if (widget && !view)
        log::fault("The widget '%s' is no CreatureView", widget.id());
    return view;
}

} // namespace

const CreatureWidget& CreatureWidget::setOutfit(const Outfit& outfit) const
{
    if (CreatureView* view = viewOf(*this))
        view->setOutfit(outfit);
    return *this;
}

Outfit CreatureWidget::outfit() const
{
    const CreatureView* view = viewOf(*this);
    return view ? view->outfit() : Outfit{};
}

const CreatureWidget& CreatureWidget::setCreature(const CreaturePtr& creature) const
{
    if (CreatureView* view = viewOf(*this))
        view->setCreature(creature);
    return *this;
}

CreaturePtr CreatureWidget::creature() const
{
    const CreatureView* view = viewOf(*this);
    return view ? view->creature() : nullptr;
}

const CreatureWidget& CreatureWidget::setDirection(Direction direction) const
{
    set("direction", int(direction));
    return *this;
}

const CreatureWidget& CreatureWidget::setAnimated(bool animated) const
{
    set("animated", animated);
    return *this;
}

} // namespace velmo
