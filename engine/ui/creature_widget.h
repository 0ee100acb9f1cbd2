#pragma once

#include "engine/ui/widget.h"
#include "engine/world/outfit.h"
#include "engine/world/thing.h"

namespace velmo {

/// A handle on a `CreatureView`: `CreatureWidget(card["creature"]).setOutfit({.type = 25})`.
class CreatureWidget : public Widget {
public:
    CreatureWidget() = default;
    explicit CreatureWidget(const Widget& widget) : Widget(widget) {}

    /// An empty outfit shows nothing.
    const CreatureWidget& setOutfit(const Outfit& outfit) const;
    Outfit outfit() const;
    /// Shows the creature itself: its outfit as that changes, and its attached effects.
    const CreatureWidget& setCreature(const CreaturePtr& creature) const;
    CreaturePtr creature() const;

    /// South at first.
    const CreatureWidget& setDirection(Direction direction) const;
    /// It walks on the spot.
    const CreatureWidget& setAnimated(bool animated) const;
};

} // namespace velmo
