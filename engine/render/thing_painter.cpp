/*
 * Paints one item, creature or effect at a time, by appending quads to the caller's list and
 * lights to its own. An owner is painted in three steps: the effects under it, its own picture
 * unless an effect hides or replaces it, and the effects over it. Pictures go through `add`, which
 * settles shader, size and opacity, and lengths in world units through `pixels`. All of it is
 * timed by the one moment given at construction, and whatever moves pulls the next change closer.
 */
#include "engine/render/thing_painter.h"

#include "engine/render/attached_effects.h"
#include "engine/render/looks.h"
#include "engine/render/pictures.h"
#include "engine/render/shaders.h"

namespace velmo {

// Keeps references only, so the caches, the effects and the quad list have to outlive the painter.
ThingPainter::ThingPainter(Pictures& pictures, const Shaders& shaders, const AttachedEffects& effects, Millis now,
                           Quads& quads, Target target)
    : m_pictures(pictures), m_shaders(shaders), m_effects(effects), m_now(now), m_quads(quads), m_target(target)
{}

void ThingPainter::item(const Item& item, const ThingType& type, QPoint corner)
{
    const Effects attached = m_effects.on(item);
    effects(attached, false, corner);
    // A hidden or disguised item also loses its own light and its request for the next phase,
    // since both belong to this branch.
    if (!asking(attached, &AttachedEffect::hideOwner) && !asking(attached, &AttachedEffect::transform)) {
        const int countOrSubType = type.has(ThingAttr::Stackable) ? item.count() : item.subType();
        frame(type, itemFrame(type, countOrSubType, item.position, m_now), corner);
        changesIn(phaseLeft(type, m_now));
    }
    effects(attached, true, corner);
}

QRect ThingPainter::creature(const Creature& creature, QPoint corner)
{
    const Effects attached = m_effects.on(creature);
    const AttachedEffect* disguise = asking(attached, &AttachedEffect::transform);
    // Only another creature can lend its look, with its steps; any other disguise is drawn as an effect.
    const bool lendsLook = disguise && disguise->category == ThingCategory::Creature;
    Outfit outfit = creature.outfit;
    if (lendsLook)
        outfit.type = quint16(disguise->thingId);

    // The steps of a rider are timed by the type of its mount.
    const ThingType& type = outfitType(m_pictures.things(), outfit.mount ? Outfit{.type = outfit.mount} : outfit);
    const bool strides = creature.isWalking(m_now) && !asking(attached, &AttachedEffect::disableWalkAnimation);
    const int phase = strides ? walkPhase(type, m_now) : standingPhase(type, m_now);
    const std::optional<Wave> bounce = m_effects.bounce(creature);
    const int lift = bounce ? pixels(bounce->height(m_now)) : 0;
    // A creature whose walk animation is disabled still glides along, so it needs every frame too.
    if (strides || bounce || creature.isWalking(m_now))
        changesIn(0ms);
    else if (const Millis left = phaseLeft(type, m_now);
             left != Millis::max() && standingPhase(type, m_now) != standingPhase(type, m_now + left))
        changesIn(left);

    addSquares(creature, corner);
    effects(attached, false, corner, creature.direction, lift);
    // Only the body and the effects are lifted by a bounce; the squares and the light stay on the
    // tile.
    if (!asking(attached, &AttachedEffect::hideOwner) && (!disguise || lendsLook))
        add(m_pictures.outfit(outfit, creature.direction, phase), corner - QPoint(0, lift), creature.decoration.shader);
    effects(attached, true, corner, creature.direction, lift);

    addLight(creature.light.radius > 0 ? creature.light : type.light, corner);
    // Measured on the southern standing picture without the lift, so that turning, stepping or
    // bouncing does not change it.
    return m_pictures.outfit(outfit, Direction::South, 0).rect().translated(corner);
}

void ThingPainter::changesIn(Millis delay)
{
    // The maximum means that no change is due, and adding it to the current time would overflow.
    if (delay != Millis::max())
        m_nextChange = std::min(m_nextChange, m_now + delay);
}

void ThingPainter::frame(const ThingType& type, Frame frame, QPoint corner)
{
    add(m_pictures.frame(type, frame), corner);
    addLight(type.light, corner);
}

// Runs twice for each owner, and an effect is drawn only in the pass that matches its placement.
// Leaving out an effect leaves out its children as well.
void ThingPainter::effects(Effects effects, bool onTop, QPoint corner, Direction ownerFacing, int ownerLift)
{
    for (const AttachedEffectPtr& attached : effects) {
        if (!shows(*attached))
            continue;
        // Effects fly, bounce, pulse and fade: while one shows, every frame may differ.
        changesIn(0ms);
        const AttachedEffect::Placement& placement = attached->placements[size_t(facing(ownerFacing))];
        const Millis elapsed = m_now - attached->start;
        // A positive offset moves the effect left and up.
        QPointF shift = -placement.offset;
        if (attached->duration > 0ms)
            shift += QPointF(attached->flight) * progress(*attached, m_now);
        if (attached->bounce)
            shift.ry() -= attached->bounce->height(elapsed);
        const QPoint place =
            corner + QPoint(pixels(shift.x()), pixels(shift.y()) - (attached->followOwner ? ownerLift : 0));

        if (placement.onTop == onTop)
            effect(*attached, place, ownerFacing);
        // Children start from their parent's place, which already holds its shift and any lift, so
        // no lift is passed on. They choose their own side, whichever one the parent is on.
        this->effects(attached->children, onTop, place, ownerFacing);
    }
}

void ThingPainter::effect(const AttachedEffect& effect, QPoint corner, Direction ownerFacing)
{
    // Comes before the return below, so a creature's disguise still gives its light although
    // `creature` draws the look itself.
    addLight(effect.light, corner);
    if (effect.transform && effect.category == ThingCategory::Creature)
        return;
    const Picture& picture = effectPicture(effect, effect.direction.value_or(ownerFacing));
    const Millis elapsed = m_now - effect.start;

    QSizeF scale(1, 1);
    // A texture already gets its size when it is fetched. For a type, the size is set against its
    // full extent: one tile wanted of a type two tiles wide gives 0.5.
    if (!effect.size.isEmpty() && effect.texture.isEmpty()) {
        const ThingType& type = typeOrUnknown(m_pictures.things(), effect.category, effect.thingId);
        scale = {qreal(effect.size.width()) / (type.width * TileSize),
                 qreal(effect.size.height()) / (type.height * TileSize)};
    }
    if (effect.pulse)
        scale *= 1 + effect.pulse->at(elapsed) / 100;
    // Pulse and fade are percentages. An opacity of 0.8 with the fade at 50 gives 0.4, which ends
    // up as an alpha of 102.
    add(picture, corner, effect.shader, effect.opacity * (effect.fade ? effect.fade->at(elapsed) / 100 : 1), scale);
}

const Picture& ThingPainter::effectPicture(const AttachedEffect& effect, Direction direction)
{
    if (effect.category == ThingCategory::ExternalTexture)
        return m_pictures.texture(effect.texture, effect.size);
    const ThingType& type = typeOrUnknown(m_pictures.things(), effect.category, effect.thingId);
    // Speed stretches the time: 150 ms at speed 2 show the phase of 300 ms. A negative speed
    // counts as 0 and holds the phase of the start.
    const auto elapsed = std::chrono::floor<Millis>((m_now - effect.start) * std::max(effect.speed, 0.0));
    if (effect.category == ThingCategory::Creature)
        return m_pictures.frame(type, {.x = int(facing(direction)), .phase = walkPhase(type, elapsed)});
    // A missile has a column for each direction, unlike a creature, whose diagonals are first
    // reduced by `facing`.
    const int x = effect.category == ThingCategory::Missile ? int(direction) : 0;
    return m_pictures.frame(type, {.x = x, .phase = loopPhase(type, elapsed)});
}

void ThingPainter::add(const Picture& picture, QPoint corner, const QString& shaderName, qreal opacity, QSizeF scale)
{
    if (picture.isNull())
        return;
    const Shader* shader = m_shaders.find(shaderName);
    if (shader)
        changesIn(0ms);
    const Picture& drawn = shader && shader->framed ? m_pictures.framed(picture) : picture;
    QRect rect = drawn.rect().translated(corner);
    if (scale != QSizeF(1, 1)) {
        // Scaling keeps the centre in place: 64 pixels from 0 to 63 become, at half size, 32
        // pixels from 16 to 47.
        const QPoint center = rect.center();
        rect.setSize({qRound(rect.width() * scale.width()), qRound(rect.height() * scale.height())});
        rect.moveCenter(center);
    }
    // The quad points at the picture and does not copy it, so the picture has to stay where it is
    // for as long as the quads are used.
    m_quads.push_back({&drawn, rect, qRgba(255, 255, 255, qRound(std::clamp(opacity, 0.0, 1.0) * 255)), shader});
}

void ThingPainter::addLight(Light light, QPoint corner)
{
    // The light sits in the middle of the tile, at (32, 32) from the corner for tiles of 64
    // pixels.
    if (light.radius > 0)
        m_lights.push_back({corner + QPoint(1, 1) * pixels(TileSize / 2), light});
}

void ThingPainter::addSquares(const Creature& creature, QPoint corner)
{
    const QRect square(corner, QSize(1, 1) * pixels(TileSize));
    const int width = std::max(1, pixels(1.2));
    // Set in by one line width, so that a timed and a static square can be seen together.
    if (m_now < creature.timedSquareEnd)
        addOutline(m_quads, square.adjusted(width, width, -width, -width), width, creature.timedSquare.rgba());
    if (creature.decoration.staticSquare)
        addOutline(m_quads, square, width, creature.decoration.staticSquare->rgba());
}

const AttachedEffect* ThingPainter::asking(Effects effects, bool AttachedEffect::*wish) const
{
    // The first match in the list wins, and children are not searched. An effect that this target
    // leaves out can't hide or change its owner either. The pointer is valid only while the effect
    // stays attached.
    const auto found =
        std::ranges::find_if(effects, [&](const auto& effect) { return (*effect).*wish && shows(*effect); });
    return found == effects.end() ? nullptr : found->get();
}

bool ThingPainter::shows(const AttachedEffect& effect) const
{
    return m_target == Target::Map || (effect.drawOnUI && effect.shader.isEmpty());
}

int ThingPainter::pixels(qreal units) const
{
    return qRound(units * m_pictures.tileSize() / TileSize);
}

} // namespace velmo
