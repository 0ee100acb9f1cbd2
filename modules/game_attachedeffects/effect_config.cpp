/*
 * Writes a configuration onto an effect and merges two configurations into one for a certain
 * thing. Applying skips absent keys and, for some keys, neutral values, then hands the placement
 * to a helper that works from the general offset to the single directions. Merging prefers the
 * keys that the changes set and keeps a replaced handler callable.
 */
#include "game_attachedeffects/effect_config.h"

namespace velmo::attachedeffects {
namespace {

void applyOffsets(const EffectConfig& config, AttachedEffect& effect)
{
    const EffectConfig::Offset general = config.offset.value_or(EffectConfig::Offset());
    const QPoint offset(general.x.value_or(0), general.y.value_or(0));
    const bool onTop = general.onTop.value_or(config.onTop.value_or(false));
    // A zero offset is not written, so Offset{0, 0} leaves the effect's placement alone.
    if (!offset.isNull())
        effect.setOffset(offset);
    if (onTop)
        effect.setOnTop(true);
    if (!config.dirOffset)
        return;
    // Has to follow the general offset, which fills all directions and would overwrite these
    // entries. With a general offset of 4, 5 an entry with just x = 9 becomes 9, 5.
    for (const auto& [direction, entry] : *config.dirOffset) {
        AttachedEffect::Placement& placement = effect.placements.at(size_t(direction));
        placement.onTop = entry.onTop.value_or(onTop);
        // An entry that sets nothing but onTop keeps the offset already in place.
        if (entry.x || entry.y || !entry.onTop)
            placement.offset = {entry.x.value_or(offset.x()), entry.y.value_or(offset.y())};
    }
}

void replaceHandler(EffectConfig::Handler& handler, EffectConfig::OwnHandler& own, const EffectConfig::Handler& with)
{
    if (!with)
        return;
    // Captures a copy of the old handler before it is overwritten. Without an old handler `own`
    // stays empty, and calling an empty std::function throws.
    if (handler)
        own = [handler](const AttachedEffectPtr& effect, const EffectOwner& owner) { handler(effect, owner, {}); };
    handler = with;
}

} // namespace

void EffectConfig::applyTo(AttachedEffect& effect) const
{
    const auto apply = [](auto& property, const auto& key, bool wanted = true) {
        if (key && wanted)
            property = *key;
    };
    apply(effect.speed, speed);
    apply(effect.drawOnUI, drawOnUI, drawOnUI == false);
    apply(effect.shader, shader);
    // An empty optional compares as less than any value, so the test for the key inside the lambda
    // is what keeps an absent opacity out.
    apply(effect.opacity, opacity, opacity < 1.0);
    apply(effect.light, light);
    apply(effect.followOwner, followOwner);
    apply(effect.drawOrder, drawOrder);
    apply(effect.bounce, bounce);
    apply(effect.pulse, pulse);
    apply(effect.fade, fade);
    apply(effect.duration, duration, duration > 0ms);
    apply(effect.loop, loop, loop > 0);
    // The exception to the rule for absent keys: this one is written every time, as true when not
    // given.
    effect.permanent = permanent.value_or(true);
    apply(effect.transform, transform);
    apply(effect.hideOwner, hideOwner);
    apply(effect.size, size);
    apply(effect.disableWalkAnimation, disableWalkAnimation);
    applyOffsets(*this, effect);
}

EffectConfig EffectConfig::overlaidWith(const EffectConfig& changes) const
{
    using C = EffectConfig;
    C result = *this;
    // Tests for presence and not for truth, so an explicit false or 0 in the changes wins. A key
    // missing from the list below is not overlaid, and dirOffset is replaced as a whole, not
    // direction by direction.
    const auto overlay = [&](auto... keys) { ((result.*keys = changes.*keys ? changes.*keys : this->*keys), ...); };
    overlay(&C::speed, &C::drawOnUI, &C::shader, &C::opacity, &C::light, &C::followOwner, &C::drawOrder, &C::bounce,
            &C::pulse, &C::fade, &C::duration, &C::loop, &C::permanent, &C::transform, &C::hideOwner, &C::size,
            &C::disableWalkAnimation, &C::offset, &C::onTop, &C::dirOffset);
    replaceHandler(result.onAttach, result.ownOnAttach, changes.onAttach);
    replaceHandler(result.onDetach, result.ownOnDetach, changes.onDetach);
    result.isThingConfig = true;
    return result;
}

} // namespace velmo::attachedeffects
