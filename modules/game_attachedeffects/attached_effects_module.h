#pragma once

#include "engine/ui/graphics.h"
#include "game_attachedeffects/attached_effect_manager.h"
#include "gamelib/module.h"

namespace velmo::attachedeffects {

/// Gives each attached effect the configuration that suits its owner.
class AttachedEffectsModule : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    AttachedEffectManager& manager() { return m_manager; }

    /// For windows that list effects. For an unknown id the first two give nothing, the others "None".
    Q_INVOKABLE QVariant getCategory(int id) const;
    Q_INVOKABLE QVariant getTexture(int id) const;
    Q_INVOKABLE QString getName(int id) const;
    Q_INVOKABLE QVariant thingId(int id) const;

private:
    AttachedEffects& effects() const { return ui().graphics().attachedEffects(); }

    AttachedEffectManager m_manager{effects()};
};

} // namespace velmo::attachedeffects
