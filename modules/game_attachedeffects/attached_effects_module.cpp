/*
 * Fills the effect registry when the module starts and connects the manager to the engine's
 * attach, detach and outfit signals when a game starts. The connections belong to the game scope,
 * while the registered effects stay until the module exits. The getters answer from the manager's
 * records.
 */
#include "game_attachedeffects/attached_effects_module.h"

#include "engine/world/map.h"
#include "game_attachedeffects/samples.h"

VELMO_MODULE(game_attachedeffects, velmo::attachedeffects::AttachedEffectsModule)

namespace velmo::attachedeffects {

void AttachedEffectsModule::init()
{
    // The registry belongs to the UI's graphics and not to this module, so its entries have to be
    // removed explicitly on exit.
    scope().onExit([this] { effects().clearRegistry(); });
    registerSampleEffects(m_manager, effects(), game().map());
    scope().onGameStart([this] {
        gameScope().on(effects().attached, std::bind_front(&AttachedEffectManager::onAttach, &m_manager));
        gameScope().on(effects().detached, std::bind_front(&AttachedEffectManager::onDetach, &m_manager));
        gameScope().on(game().map().outfitChanged, std::bind_front(&AttachedEffectManager::onOutfitChange, &m_manager));
    });
}

QVariant AttachedEffectsModule::getCategory(int id) const
{
    const auto* record = m_manager.get(id);
    return record ? QVariant(int(record->thingCategory)) : QVariant();
}

QVariant AttachedEffectsModule::getTexture(int id) const
{
    const auto* record = m_manager.get(id);
    // The conditional covers the whole && expression: effect 8 gives its picture path, while
    // effect 1 is known but has no external texture and gives an empty value.
    return record && record->thingCategory == ThingCategory::ExternalTexture ? thingId(id) : QVariant();
}

QString AttachedEffectsModule::getName(int id) const
{
    const auto* record = m_manager.get(id);
    return record ? record->name : "None";
}

QVariant AttachedEffectsModule::thingId(int id) const
{
    const auto* record = m_manager.get(id);
    // Unwraps the variant, so the caller receives a plain number or a path.
    return record ? QVariant::fromStdVariant(record->thingId) : QVariant("None");
}

} // namespace velmo::attachedeffects
