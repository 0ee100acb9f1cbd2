/*
 * Stores effect records by id and, beside them, merged configurations keyed by thing and effect
 * id. When an effect is attached or detached, or a creature changes its outfit, the owner is
 * turned into a thing key and the matching configuration is looked up, with the record's own as
 * the fallback. An effect has to be registered before a thing can change it, because the merge is
 * done at that moment and not at lookup. Registering the same id again later therefore leaves the
 * merged entries as they were.
 */
#include "game_attachedeffects/attached_effect_manager.h"

#include "engine/core/log.h"
#include "engine/world/creature.h"

namespace velmo::attachedeffects {

void AttachedEffectManager::ThingConfig::set(int effectId, const EffectConfig& config) const
{
    // The merge starts from the record's configuration, so a second call for the same thing and
    // effect replaces the first instead of adding to it.
    if (const Record* record = manager.get(effectId))
        manager.m_thingConfigs.insert_or_assign({thing, effectId}, record->config.overlaidWith(config));
    else
        log::error("Invalid Attached Effect ID(%d)", effectId);
}

const AttachedEffectManager::Record* AttachedEffectManager::get(int id) const
{
    const auto found = m_records.find(id);
    return found == m_records.end() ? nullptr : &found->second;
}

void AttachedEffectManager::registerEffect(Record record)
{
    const int id = record.id;
    // A string is the path of a picture; a number needs the category beside it to name a thing.
    const QString* path = std::get_if<QString>(&record.thingId);
    AttachedEffect* effect =
        path ? m_effects.registerByImage(id, record.name, *path)
             : m_effects.registerByThing(id, record.name, std::get<int>(record.thingId), record.thingCategory);
    if (!effect)
        return;
    // The registered effect itself receives the values here, which is why onAttach does not apply
    // the effect's own configuration again.
    record.config.applyTo(*effect);
    // The id was copied at the top because the record is moved from in this call.
    m_records.insert_or_assign(id, std::move(record));
}

const EffectConfig* AttachedEffectManager::getConfig(int effectId, ThingKey thing) const
{
    if (const auto found = m_thingConfigs.find({thing, effectId}); found != m_thingConfigs.end())
        return &found->second;
    if (const Record* record = get(effectId))
        return &record->config;
    log::debug("[AttachedEffect]getConfig: No config registered for effect ID %d", effectId);
    return nullptr;
}

void AttachedEffectManager::executeThingConfig(AttachedEffect& effect, ThingKey thing) const
{
    if (const EffectConfig* config = getConfig(effect.id, thing))
        config->applyTo(effect);
}

AttachedEffectManager::ThingKey AttachedEffectManager::getDataThing(const EffectOwner& owner)
{
    // An owner that is not a thing, such as a tile, gets the default key {Invalid, 0}, and the
    // lookup normally ends at the effect's own configuration.
    const ThingPtr* thing = std::get_if<ThingPtr>(&owner);
    if (!thing)
        return {};
    if (const CreaturePtr creature = (*thing)->asCreature())
        return {ThingCategory::Creature, creature->outfit.type};
    return {ThingCategory::Item, (*thing)->asItem()->id()};
}

const EffectConfig* AttachedEffectManager::configFor(const char* event, const AttachedEffect& effect,
                                                     const EffectOwner& owner) const
{
    const ThingKey thing = getDataThing(owner);
    const EffectConfig* config = getConfig(effect.id, thing);
    if (!config) {
        log::debug("[AttachedEffect] %s: No config found for effect ID %d (category: %d, thingId: %d)", event,
                   effect.id, int(thing.category), thing.thingId);
    }
    return config;
}

void AttachedEffectManager::onAttach(const AttachedEffectPtr& effect, const EffectOwner& owner) const
{
    const EffectConfig* config = configFor("onAttach", *effect, owner);
    // Just a merged configuration needs applying now; the plain one went in at registration.
    if (config && config->isThingConfig)
        config->applyTo(*effect);
    if (config && config->onAttach)
        config->onAttach(effect, owner, config->ownOnAttach);
}

void AttachedEffectManager::onDetach(const AttachedEffectPtr& effect, const EffectOwner& owner) const
{
    const EffectConfig* config = configFor("onDetach", *effect, owner);
    if (config && config->onDetach)
        config->onDetach(effect, owner, config->ownOnDetach);
}

void AttachedEffectManager::onOutfitChange(const CreaturePtr& creature) const
{
    // Applies the plain configuration too, without looking at isThingConfig, so that leaving a
    // look puts the effect's own values back: speed 10 under look 618 returns to 0.5 for effect 1.
    // No handlers run here.
    for (const AttachedEffectPtr& effect : m_effects.on(*creature))
        executeThingConfig(*effect, getDataThing(creature));
}

} // namespace velmo::attachedeffects
