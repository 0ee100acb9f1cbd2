#pragma once

#include "engine/core/scope.h"
#include "engine/render/attached_effect.h"
#include "engine/world/thing.h"

#include <span>
#include <unordered_map>
#include <variant>

namespace velmo {

/// A creature or an item, a tile, or another effect.
using EffectOwner = std::variant<ThingPtr, Position, AttachedEffectPtr>;

/// The registry of effects, and what is attached to whom.
class AttachedEffects {
public:
    AttachedEffects(const Things& things, Scheduler& scheduler);

    /// Null when the id is taken, or the category is none that things have.
    AttachedEffect* registerByThing(int id, const QString& name, int thingId, ThingCategory category);
    AttachedEffect* registerByImage(int id, const QString& name, const QString& path);
    /// The registered effect, to be cloned; null for an unknown id.
    AttachedEffect* get(int id);
    /// Empties the registry. What is attached stays.
    void clearRegistry() { m_registry.clear(); }

    void attach(const EffectOwner& owner, const AttachedEffectPtr& effect);
    /// Every effect of that id.
    void detach(const EffectOwner& owner, int id);
    /// Those that are not permanent.
    void detachTransient(const EffectOwner& owner);
    /// For when the world is gone. No event is raised.
    void forgetOwners();

    /// In drawing order; void after the next change.
    std::span<const AttachedEffectPtr> on(const Thing& thing) const;
    std::span<const AttachedEffectPtr> on(Position tile) const;

    void setBounce(const ThingPtr& thing, std::optional<Wave> bounce);
    std::optional<Wave> bounce(const Thing& thing) const;

    Event<AttachedEffectPtr, EffectOwner> attached;
    Event<AttachedEffectPtr, EffectOwner> detached;

private:
    using List = std::vector<AttachedEffectPtr>;
    struct Carrier {
        std::weak_ptr<Thing> thing;
        List effects;
        std::optional<Wave> bounce;
    };

    AttachedEffect* add(AttachedEffect effect);
    const Carrier* findCarrier(const Thing& thing) const;
    Carrier& carrier(const ThingPtr& thing);
    List* findList(const EffectOwner& owner);
    List& list(const EffectOwner& owner);
    void detachIf(const EffectOwner& owner, const std::function<bool(const AttachedEffect&)>& matches);
    Millis lifetime(const AttachedEffect& effect) const;

    const Things& m_things;
    Scheduler& m_scheduler;
    std::unordered_map<int, AttachedEffect> m_registry;
    std::unordered_map<const Thing*, Carrier> m_carriers;
    std::unordered_map<Position, List> m_tiles;
    Scope m_timers;
};

} // namespace velmo
