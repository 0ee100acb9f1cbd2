#pragma once

#include "game_attachedeffects/effect_config.h"

namespace velmo::attachedeffects {

/// The effects with their configurations, and what certain looks and items change in those.
class AttachedEffectManager {
public:
    struct Record {
        int id = 0;
        QString name;
        /// The picture's path for an external texture.
        std::variant<int, QString> thingId;
        ThingCategory thingCategory = ThingCategory::Invalid;
        EffectConfig config;
    };

    struct ThingKey {
        ThingCategory category = ThingCategory::Invalid;
        int thingId = 0;

        auto operator<=>(const ThingKey&) const = default;
    };

    /// Collects the configurations of one thing.
    struct ThingConfig {
        AttachedEffectManager& manager;
        ThingKey thing;

        void set(int effectId, const EffectConfig& config) const;
    };

    explicit AttachedEffectManager(AttachedEffects& effects) : m_effects(effects) {}

    /// Null for an unknown id.
    const Record* get(int id) const;
    /// Nothing is stored when the engine refuses it.
    void registerEffect(Record record);
    ThingConfig registerThingConfig(ThingKey thing) { return {*this, thing}; }

    /// The thing's configuration of the effect, or else the effect's own; null when it has neither.
    const EffectConfig* getConfig(int effectId, ThingKey thing) const;
    void executeThingConfig(AttachedEffect& effect, ThingKey thing) const;
    static ThingKey getDataThing(const EffectOwner& owner);

    void onAttach(const AttachedEffectPtr& effect, const EffectOwner& owner) const;
    void onDetach(const AttachedEffectPtr& effect, const EffectOwner& owner) const;
    void onOutfitChange(const CreaturePtr& creature) const;

private:
    const EffectConfig* configFor(const char* event, const AttachedEffect& effect, const EffectOwner& owner) const;

    AttachedEffects& m_effects;
    std::map<int, Record> m_records;
    std::map<std::pair<ThingKey, int>, EffectConfig> m_thingConfigs;
};

} // namespace velmo::attachedeffects
