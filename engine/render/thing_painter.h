#pragma once

#include "engine/render/attached_effect.h"
#include "engine/render/lights.h"
#include "engine/render/scene.h"
#include "engine/world/creature.h"

namespace velmo {

class AttachedEffects;
class Pictures;
class Shaders;

/// Turns single things, with their attached effects, into quads and lights. Each `corner` is the top left
/// corner of the tile that the thing is drawn on.
class ThingPainter {
public:
    /// A widget has no shaders, and leaves out the effects that need one.
    enum class Target { Map, Widget };
    using Effects = std::span<const AttachedEffectPtr>;

    ThingPainter(Pictures& pictures, const Shaders& shaders, const AttachedEffects& effects, Millis now, Quads& quads,
                 Target target = Target::Map);

    void item(const Item& item, const ThingType& type, QPoint corner);
    /// Gives the rectangle of its body as it stands, which a name can be put over.
    QRect creature(const Creature& creature, QPoint corner);
    void frame(const ThingType& type, Frame frame, QPoint corner);
    /// Those that belong over their owner, or those that belong under it.
    void effects(Effects effects, bool onTop, QPoint corner, Direction ownerFacing = Direction::South,
                 int ownerLift = 0);

    std::vector<LightSource>& lights() { return m_lights; }
    /// The earliest moment at which something painted so far shows another phase; see `Scene::nextChange`.
    Millis nextChange() const { return m_nextChange; }
    /// Notes that what was painted changes after `delay`.
    void changesIn(Millis delay);

private:
    void effect(const AttachedEffect& effect, QPoint corner, Direction ownerFacing);
    const Picture& effectPicture(const AttachedEffect& effect, Direction direction);
    void add(const Picture& picture, QPoint corner, const QString& shader = {}, qreal opacity = 1,
             QSizeF scale = {1, 1});
    void addLight(Light light, QPoint corner);
    void addSquares(const Creature& creature, QPoint corner);
    /// The effect that `wish` is true of, if any is shown.
    const AttachedEffect* asking(Effects effects, bool AttachedEffect::*wish) const;
    bool shows(const AttachedEffect& effect) const;
    int pixels(qreal units) const;

    Pictures& m_pictures;
    const Shaders& m_shaders;
    const AttachedEffects& m_effects;
    Millis m_now;
    Quads& m_quads;
    Target m_target;
    std::vector<LightSource> m_lights;
    Millis m_nextChange = Millis::max();
};

} // namespace velmo
