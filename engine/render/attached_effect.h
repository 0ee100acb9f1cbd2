#pragma once

#include "engine/core/scheduler.h"
#include "engine/world/position.h"
#include "engine/world/thing_type.h"

#include <QSize>

#include <array>
#include <memory>
#include <optional>

namespace velmo {

struct AttachedEffect;
using AttachedEffectPtr = std::shared_ptr<AttachedEffect>;

/// Swings from its start to its end and back once in a period.
struct Wave {
    int start = 0;
    int end = 0;
    Millis period{1000};

    qreal at(Millis elapsed) const;
    /// As a bounce, which never sinks below `start` and jumps by `end` from there.
    qreal height(Millis elapsed) const { return Wave{start, start + end, period}.at(elapsed); }
    bool operator==(const Wave&) const = default;
};

/// A picture or an animation that stays with a creature, an item, a tile or another effect. Lengths are in units.
struct AttachedEffect {
    struct Placement {
        /// Up and to the left.
        QPoint offset;
        /// Over its owner rather than under it.
        bool onTop = false;

        bool operator==(const Placement&) const = default;
    };

    int id = 0;
    QString name;
    /// With no thing and no texture it only carries other effects.
    ThingCategory category = ThingCategory::Invalid;
    int thingId = 0;
    QString texture;

    qreal speed = 1;
    qreal opacity = 1;
    QString shader;
    Light light;
    /// Empty keeps the picture's own.
    QSize size;
    /// By the owner's facing: north, east, south, west.
    std::array<Placement, 4> placements;
    /// Among the effects on one side of an owner, lower numbers are drawn first.
    int drawOrder = 0;
    bool drawOnUI = true;
    /// Every effect goes along with its owner's steps; this one also with its bounce.
    bool followOwner = false;
    std::optional<Wave> bounce;
    /// Percent of growth.
    std::optional<Wave> pulse;
    /// Percent of opacity.
    std::optional<Wave> fade;

    /// It detaches itself after this time, or else after `loop` runs of its animation. 0 and -1 are for ever.
    Millis duration{0};
    int loop = -1;
    /// It stays on a creature that goes out of view.
    bool permanent = false;

    /// It is drawn as its owner's look.
    bool transform = false;
    bool hideOwner = false;
    bool disableWalkAnimation = false;

    /// Without one it faces as its owner does.
    std::optional<Direction> direction;
    /// How far it travels to the right and down during its duration.
    QPoint flight;

    /// Written by `AttachedEffects`.
    Millis start{0};
    std::vector<AttachedEffectPtr> children;

    void setOffset(QPoint offset);
    void setOnTop(bool onTop);
    /// A copy to attach; what is attached to this one stays behind.
    AttachedEffectPtr clone() const;
};

} // namespace velmo
