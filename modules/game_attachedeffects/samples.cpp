/*
 * Builds the sample effects and the changes that look 618 makes to two of them. Small factories
 * return the handlers, which run later, when an effect is attached or detached. Several of them
 * hold references to the effects or the map, so both must outlive the registered configurations.
 * Handlers that build further effects attach them to the carrier effect instead of its owner.
 */
#include "game_attachedeffects/samples.h"

#include "engine/core/log.h"
#include "engine/world/map.h"

namespace velmo::attachedeffects {
namespace {

using Handler = EffectConfig::Handler;
using Offset = EffectConfig::Offset;
using DirOffset = std::map<Direction, Offset>;
using enum Direction;

// Shared by the sample record and fourLights, which looks the effect up by this id.
constexpr int AngelLight = 3;

// Null when the owner is not a thing, for instance a tile; callers have to check.
ThingPtr thingOf(const EffectOwner& owner)
{
    const ThingPtr* thing = std::get_if<ThingPtr>(&owner);
    return thing ? *thing : nullptr;
}

Handler logging(const QString& event)
{
    return [event](const AttachedEffectPtr& effect, const EffectOwner& owner, const auto&) {
        // Items and tiles have no creature, and the log line then ends with an empty name.
        const CreaturePtr creature = thingOf(owner) ? thingOf(owner)->asCreature() : nullptr;
        log::info("[AttachedEffect] %s: %d %s", event, effect->id, creature ? creature->name : QString());
    };
}

// The wave goes on the owner and not on the effect. Passing no wave takes it off again, so one
// factory serves both attach and detach.
Handler bouncing(AttachedEffects& effects, std::optional<Wave> bounce)
{
    return [&effects, bounce](const auto&, const EffectOwner& owner, const auto&) {
        if (const ThingPtr thing = thingOf(owner))
            effects.setBounce(thing, bounce);
    };
}

Handler mapEffect(Map& map, int id)
{
    return [&map, id](const auto&, const EffectOwner& owner, const auto&) {
        // A tile owner is itself the position. A thing has to be on the map, so one that lies
        // elsewhere shows nothing.
        if (const Position* tile = std::get_if<Position>(&owner))
            map.addEffect(id, *tile);
        else if (const ThingPtr thing = thingOf(owner); thing && thing->position.isOnMap())
            map.addEffect(id, thing->position);
    };
}

Handler fourLights(AttachedEffects& effects)
{
    return [&effects](const AttachedEffectPtr& carrier, const auto&, const auto&) {
        for (const QPoint offset : {QPoint(-50, 50), QPoint(50, 50), QPoint(50, -50), QPoint(-50, -50)}) {
            // A clone for each corner keeps the four offsets apart and leaves the registered light
            // unchanged. The lookup happens on attach, so effect 3 must be registered by then, not
            // when this handler is made.
            const AttachedEffectPtr light = effects.get(AngelLight)->clone();
            light->setOffset(offset);
            light->setOnTop(true);
            effects.attach(carrier, light);
        }
    };
}

Handler twoMissiles(AttachedEffects& effects)
{
    return [&effects](const AttachedEffectPtr& carrier, const auto&, const auto&) {
        for (const auto& [direction, tiles] : {std::pair(SouthEast, 3), std::pair(West, -3)}) {
            // 3 gives a vector of three tile widths to the right and -3 the same to the left, with
            // no vertical part. It serves as both the offset and the flight.
            const QPoint way(tiles * TileSize, 0);
            // Built directly instead of cloned from the registry. The duration comes from the
            // carrier, 500 ms for effect 10, so the missiles last as long as it does.
            const auto missile = std::make_shared<AttachedEffect>(AttachedEffect{.category = ThingCategory::Missile,
                                                                                 .thingId = 38,
                                                                                 .bounce = Wave{0, 15},
                                                                                 .duration = carrier->duration,
                                                                                 .direction = direction,
                                                                                 .flight = way});
            missile->setOffset(way);
            effects.attach(carrier, missile);
        }
    };
}

void registerLookConfig(AttachedEffectManager& manager)
{
    const auto look = manager.registerThingConfig({ThingCategory::Creature, 618});
    const auto afterOwn = [](const AttachedEffectPtr& effect, const EffectOwner& owner,
                             const EffectConfig::OwnHandler& own) {
        // Safe to call without a check because effect 1 is registered with an onAttach of its own.
        // Its log line comes first, then that of the look.
        own(effect, owner);
        logging("onAttach of look 618")(effect, owner, {});
    };
    // Sets just the speed and one handler; the onDetach of effect 1 stays in force.
    look.set(1, {.speed = 10, .onAttach = afterOwn});
    // These handlers do not call the replaced ones, so the wings no longer make their owner bounce
    // under this look. The shader and the other keys not named here still come from effect 2.
    look.set(
        2, {.speed = 1,
            .dirOffset = DirOffset{{North, {0, -5, true}}, {East, {10, -5}}, {South, {0, 10}}, {West, {-10, 0, true}}},
            .onAttach = logging("onAttach of look 618"),
            .onDetach = logging("onDetach of look 618")});
}

} // namespace

void registerSampleEffects(AttachedEffectManager& manager, AttachedEffects& effects, Map& map)
{
    using Category = ThingCategory;
    // Number, name, thing id or picture path, category, configuration. Designated keys must keep
    // the order in which EffectConfig declares them. Effects 4 and 10 have thing id 0 and add
    // their children through onAttach. The zero offset of effect 11 is neutral and is not written.
    const AttachedEffectManager::Record samples[] = {
        {1,
         "Spoke Lighting",
         12,
         Category::Effect,
         {.speed = 0.5, .onAttach = logging("onAttach"), .onDetach = logging("onDetach")}},
        {2,
         "Bat Wings",
         307,
         Category::Creature,
         {.speed = 5,
          .shader = "Outfit - Rainbow",
          .followOwner = true,
          .disableWalkAnimation = true,
          .dirOffset = DirOffset{{North, {0, -10, true}}, {East, {5, -5}}, {South, {-5, 0}}, {West, {-10, -5, true}}},
          .onAttach = bouncing(effects, Wave{0, 10, 5000ms}),
          .onDetach = bouncing(effects, std::nullopt)}},
        {AngelLight, "Angel Light", 50, Category::Effect, {.drawOnUI = false, .opacity = 0.5}},
        {4, "Four Angel Light", 0, Category::Item, {.onAttach = fourLights(effects)}},
        {5,
         "Transform",
         40,
         Category::Creature,
         {.duration = 5000ms, .transform = true, .onAttach = mapEffect(map, 7), .onDetach = mapEffect(map, 50)}},
        {6,
         "Lake Monster",
         34,
         Category::Effect,
         {.duration = 1500ms, .hideOwner = true, .onDetach = mapEffect(map, 54)}},
        {7,
         "Pentagram Aura",
         "/images/game/effects/pentagram",
         Category::ExternalTexture,
         {.size = QSize(128, 128), .offset = Offset{50, 45}}},
        {8,
         "Ki",
         "/images/game/effects/ki",
         Category::ExternalTexture,
         {.pulse = Wave{0, 50, 3000ms}, .size = QSize(140, 110), .offset = Offset{60, 75, true}}},
        {9,
         "Thunder",
         "/images/game/effects/thunder",
         Category::ExternalTexture,
         {.loop = 1, .offset = Offset{215, 230}}},
        {10,
         "Dynamic Effect",
         0,
         Category::Item,
         {.duration = 500ms, .onAttach = twoMissiles(effects), .onDetach = mapEffect(map, 50)}},
        {11, "Bat", 307, Category::Creature, {.speed = 0.5, .bounce = Wave{20, 20, 2000ms}, .offset = Offset{0, 0}}},
    };
    // The manager takes the record by value and moves it into its map, so each sample is copied
    // here.
    for (const AttachedEffectManager::Record& sample : samples)
        manager.registerEffect(sample);
    // Must come after the loop: a thing's configuration is merged from the registered record, and
    // for an id without one the manager logs an error and stores nothing.
    registerLookConfig(manager);
}

} // namespace velmo::attachedeffects
