#pragma once

#include "engine/render/attached_effects.h"

#include <map>

namespace velmo::attachedeffects {

/// What to change on an attached effect; an absent key leaves it as it is.
struct EffectConfig {
    using OwnHandler = std::function<void(const AttachedEffectPtr&, const EffectOwner&)>;
    /// `own` is the effect's own handler where a thing's configuration has replaced it, and otherwise empty.
    using Handler = std::function<void(const AttachedEffectPtr&, const EffectOwner&, const OwnHandler& own)>;

    struct Offset {
        std::optional<int> x;
        std::optional<int> y;
        std::optional<bool> onTop;
    };

    std::optional<qreal> speed;
    std::optional<bool> drawOnUI;
    std::optional<QString> shader;
    std::optional<qreal> opacity;
    std::optional<Light> light;
    std::optional<bool> followOwner;
    std::optional<int> drawOrder;
    std::optional<Wave> bounce;
    std::optional<Wave> pulse;
    std::optional<Wave> fade;
    std::optional<Millis> duration;
    std::optional<int> loop;
    std::optional<bool> permanent;
    std::optional<bool> transform;
    std::optional<bool> hideOwner;
    std::optional<QSize> size;
    std::optional<bool> disableWalkAnimation;
    std::optional<Offset> offset;
    std::optional<bool> onTop;
    /// What an entry leaves out comes from `offset` and `onTop`.
    std::optional<std::map<Direction, Offset>> dirOffset;
    Handler onAttach;
    Handler onDetach;

    bool isThingConfig = false;
    OwnHandler ownOnAttach;
    OwnHandler ownOnDetach;

    void applyTo(AttachedEffect& effect) const;
    /// The configuration for one thing: this one with the keys of `changes` laid over it.
    EffectConfig overlaidWith(const EffectConfig& changes) const;
};

} // namespace velmo::attachedeffects
