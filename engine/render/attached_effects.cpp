/*
 * Keeps effects registered by id apart from the effects that are attached, which lie in lists per
 * thing, per tile or inside a parent effect. `attach` inserts into the owner's list, raises
 * `attached` and, for a finite lifetime, starts a timer. The timer and both detach methods end in
 * `detachIf`, so `detached` is raised the same way for each. Things are looked up by address with
 * a weak pointer beside it, so attached effects do not keep a thing alive, and an entry counts
 * only while its thing lives.
 */
#include "engine/render/attached_effects.h"

#include "engine/world/things.h"

namespace velmo {

AttachedEffects::AttachedEffects(const Things& things, Scheduler& scheduler)
    : m_things(things), m_scheduler(scheduler), m_timers(scheduler)
{}

AttachedEffect* AttachedEffects::registerByThing(int id, const QString& name, int thingId, ThingCategory category)
{
    // This refuses `Invalid` and whatever is ordered after it, so the order of the enumerators
    // matters here.
    if (category >= ThingCategory::Invalid)
        return nullptr;
    return add({.id = id, .name = name, .category = category, .thingId = thingId});
}

AttachedEffect* AttachedEffects::registerByImage(int id, const QString& name, const QString& path)
{
    return add({.id = id, .name = name, .category = ThingCategory::ExternalTexture, .texture = path});
}

AttachedEffect* AttachedEffects::add(AttachedEffect effect)
{
    // Copied first, so that the key does not depend on an object that the same call moves from.
    const int id = effect.id;
    const auto [entry, isNew] = m_registry.try_emplace(id, std::move(effect));
    // The address stays good while the map grows, until `clearRegistry` drops the entry.
    return isNew ? &entry->second : nullptr;
}

AttachedEffect* AttachedEffects::get(int id)
{
    const auto found = m_registry.find(id);
    return found == m_registry.end() ? nullptr : &found->second;
}

void AttachedEffects::attach(const EffectOwner& owner, const AttachedEffectPtr& effect)
{
    effect->start = m_scheduler.now();
    List& effects = list(owner);
    // The list must already be sorted by `drawOrder`. A newcomer goes behind its equals: a 2 added
    // to 1, 2, 2, 3 lands just before the 3.
    effects.insert(std::ranges::upper_bound(effects, effect->drawOrder, {}, &AttachedEffect::drawOrder), effect);
    attached.raise(effect, owner);

    if (const Millis time = lifetime(*effect); time > 0ms) {
        // The match is by address, not by id, so another effect with the same id stays. If this
        // one has been detached before, the timer finds nothing and raises no event.
        m_timers.after(time, [this, owner, effect] {
            detachIf(owner, [&](const AttachedEffect& candidate) { return &candidate == effect.get(); });
        });
    }
}

void AttachedEffects::detach(const EffectOwner& owner, int id)
{
    detachIf(owner, [id](const AttachedEffect& effect) { return effect.id == id; });
}

void AttachedEffects::detachTransient(const EffectOwner& owner)
{
    detachIf(owner, [](const AttachedEffect& effect) { return !effect.permanent; });
}

void AttachedEffects::detachIf(const EffectOwner& owner, const std::function<bool(const AttachedEffect&)>& matches)
{
    List* effects = findList(owner);
    if (!effects)
        return;
    const auto leaving = std::ranges::stable_partition(*effects, [&](const auto& effect) { return !matches(*effect); });
    // The leaving effects are copied out and erased before any event is raised, so a handler sees
    // the list without them and may change it.
    const List removed(leaving.begin(), leaving.end());
    effects->erase(leaving.begin(), leaving.end());
    for (const AttachedEffectPtr& effect : removed)
        detached.raise(effect, owner);
}

void AttachedEffects::forgetOwners()
{
    // Pending timers hold their owners and effects, so they are dropped along with the lists.
    m_timers.clear();
    m_carriers.clear();
    m_tiles.clear();
}

std::span<const AttachedEffectPtr> AttachedEffects::on(const Thing& thing) const
{
    const Carrier* found = findCarrier(thing);
    return found ? std::span(found->effects) : std::span<const AttachedEffectPtr>();
}

std::span<const AttachedEffectPtr> AttachedEffects::on(Position tile) const
{
    const auto found = m_tiles.find(tile);
    return found != m_tiles.end() ? std::span(found->second) : std::span<const AttachedEffectPtr>();
}

void AttachedEffects::setBounce(const ThingPtr& thing, std::optional<Wave> bounce)
{
    carrier(thing).bounce = bounce;
}

std::optional<Wave> AttachedEffects::bounce(const Thing& thing) const
{
    const Carrier* found = findCarrier(thing);
    return found ? found->bounce : std::nullopt;
}

const AttachedEffects::Carrier* AttachedEffects::findCarrier(const Thing& thing) const
{
    // An entry may be left from a dead thing that had the same address.
    const auto found = m_carriers.find(&thing);
    return found == m_carriers.end() || found->second.thing.expired() ? nullptr : &found->second;
}

AttachedEffects::Carrier& AttachedEffects::carrier(const ThingPtr& thing)
{
    // Without this sweep, `try_emplace` could find the entry of a dead thing at the same address,
    // and the new thing would inherit its effects and bounce.
    std::erase_if(m_carriers, [](const auto& entry) { return entry.second.thing.expired(); });
    return m_carriers.try_emplace(thing.get(), Carrier{.thing = thing}).first->second;
}

AttachedEffects::List* AttachedEffects::findList(const EffectOwner& owner)
{
    const auto* thing = std::get_if<ThingPtr>(&owner);
    // A thing without a live entry gives null, so detaching from it creates none. A tile's list is
    // created empty on demand.
    return thing && !findCarrier(**thing) ? nullptr : &list(owner);
}

AttachedEffects::List& AttachedEffects::list(const EffectOwner& owner)
{
    if (const auto* thing = std::get_if<ThingPtr>(&owner))
        return carrier(*thing).effects;
    if (const auto* tile = std::get_if<Position>(&owner))
        return m_tiles[*tile];
    return std::get<AttachedEffectPtr>(owner)->children;
}

Millis AttachedEffects::lifetime(const AttachedEffect& effect) const
{
    // A set duration wins over the loops. Zero comes back when the loops or the speed give no end,
    // and `attach` then starts no timer.
    if (effect.duration > 0ms || effect.loop <= 0 || effect.speed <= 0)
        return effect.duration;
    const ThingType& type = m_things.type(effect.category, effect.thingId);
    const Millis run = type.isValid() ? type.phases * type.phaseDuration : 1000ms;
    // Four phases of 100 ms make a run of 400 ms; three loops at speed 2 then last 400 * 3 / 2 =
    // 600 ms. Without a valid type a run counts as 1000 ms.
    return std::chrono::ceil<Millis>(run * effect.loop / effect.speed);
}

} // namespace velmo
