/*
 * Paints an item or a creature scaled to fit its widget. A paint cancels the pending repaint,
 * readies the pictures and calls the subclass's `paintThing`, which gathers quads, draws them with
 * `drawFitted` and, if something moves, books the next repaint. An animation is thus a chain of
 * paints, which rests while the view is hidden. Changed values, reloaded things, new outfits and
 * attached effects ask for a paint through `update`.
 */
#include "engine/ui/thing_view.h"

#include "engine/render/attached_effects.h"
#include "engine/render/looks.h"
#include "engine/render/pictures.h"
#include "engine/render/thing_painter.h"
#include "engine/ui/graphics.h"
#include "engine/ui/item_widget.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget_state.h"
#include "engine/world/game.h"
#include "engine/world/map.h"
#include "engine/world/things.h"

#include <QPainter>
#include <QQuickWindow>

namespace velmo {
namespace {

/// Beyond this a sprite only gets blurred.
constexpr qreal MaxEnlargement = 2.5;
// Caps animation at 20 repaints a second, even for a type whose phase is shorter or zero.
constexpr Millis ShortestPhase = 50ms;

Quad quadOf(const Picture& picture)
{
    return {&picture, picture.rect()};
}

/// What all phases cover together, so that an animation keeps its size and place.
QRect boundsOf(int phases, const std::function<const Picture&(int phase)>& picture)
{
    QRect bounds;
    for (int phase = 0; phase < phases; ++phase)
        bounds |= picture(phase).rect();
    return bounds;
}

} // namespace

void ThingView::paint(QPainter* painter)
{
    m_animation.cancel();
    Ui* ui = Ui::of(this);
    if (!ui)
        return;
    Pictures& pictures = ui->graphics().pictures();
    pictures.prepare(TileSize * SpriteScale, window()->devicePixelRatio());
    paintThing(*painter, *ui, pictures);
}

QSGNode* ThingView::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data)
{
    // Until it has something to show, a view gets no texture: painting and uploading one for each empty or hidden
    // view is much of the first frame of a window full of slots.
    if (!node && (isBlank() || !isVisible()))
        return nullptr;
    // A view that already has a node goes on even when blank, as only another paint removes the
    // old picture.
    return QQuickPaintedItem::updatePaintNode(node, data);
}

void ThingView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // From its window on rather than from its first paint, which comes whenever a frame happens to find it shown.
    if (change == ItemSceneChange) {
        m_reloaded.cancel();
        if (Ui* ui = Ui::of(this))
            m_reloaded = ui->services().things.reloaded.subscribe([this] { update(); });
    }
    // What was passed over while it was hidden.
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
}

void ThingView::drawFitted(QPainter& painter, const Quads& quads, QRect bounds) const
{
    if (bounds.isEmpty())
        return;
    // For bounds of 32 by 32 at (0, 0) in a view of 64 by 48 the scale is min(2, 1.5, 2.5) = 1.5.
    // The bounds' centre lands on the view's, so their top left goes to (32 - 16 * 1.5, 24 - 16 *
    // 1.5) = (8, 0).
    const qreal scale = std::min({width() / bounds.width(), height() / bounds.height(), MaxEnlargement});
    const QPointF origin = boundingRect().center() - QRectF(bounds).center() * scale;
    for (const Quad& quad : quads) {
        const QRect target((origin + QPointF(quad.rect.topLeft()) * scale).toPoint(), quad.rect.size() * scale);
        if (target.isEmpty())
            continue;
        // The painter's own scaling skips pixels when it shrinks.
        const QSize pixels = target.size() * window()->devicePixelRatio();
        painter.setOpacity(qAlpha(quad.color) / 255.0);
        painter.drawImage(target, quad.picture->image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void ThingView::repaintAfter(Ui& ui, Millis delay)
{
    m_animation = ui.scheduler().after(std::max(delay, ShortestPhase), [this] { update(); });
}

ItemView::ItemView(QQuickItem* parent) : ThingView(parent)
{
    connect(this, &ItemView::itemChanged, this, [this] { update(); });
}

void ItemView::display(int id, int count)
{
    // Goes even when id and count stay the same: an item given to `setItem` may hold more than
    // these two, and `item` then builds a plain one.
    m_item.reset();
    if (id == m_itemId && count == m_count)
        return;
    m_itemId = id;
    m_count = count;
    Q_EMIT itemChanged();
}

void ItemView::setItem(const ItemPtr& item)
{
    // Has to come before `m_item` is set, since `display` clears it. The `update` below covers
    // another item with the same id and count, for which no signal comes.
    display(item ? item->id() : 0, item ? item->count() : 1);
    m_item = item;
    update();
}

// Builds the item on first use and keeps it until the next `display`. Without a Ui or with id 0 it
// can return null.
ItemPtr ItemView::item()
{
    if (Ui* ui = Ui::of(this); ui && !m_item && m_itemId != 0)
        m_item = std::make_shared<Item>(ui->services().things, m_itemId, m_count);
    return m_item;
}

void ItemView::componentComplete()
{
    ThingView::componentComplete();
    // The layout has set `slot` by now, not yet in the constructor. The behaviour is installed
    // again whenever the slot's handlers are dropped.
    const ItemWidget slot{Widget(m_slot)};
    ItemBehaviour::install(slot);
    if (WidgetState* state = WidgetState::of(slot))
        connect(state, &WidgetState::handlersDropped, this, [slot] { ItemBehaviour::install(slot); });
}

void ItemView::paintThing(QPainter& painter, Ui& ui, Pictures& pictures)
{
    if (m_itemId == 0)
        return;
    const ThingType& type = typeOrUnknown(pictures.things(), ThingCategory::Item, m_itemId);
    const int countOrSubType = type.has(ThingAttr::Stackable) ? m_count : item()->subType();
    const Frame frame = itemFrame(type, countOrSubType, {}, ui.scheduler().now());
    const auto picture = [&](int phase) -> const Picture& {
        return pictures.frame(type, {.x = frame.x, .phase = phase});
    };
    drawFitted(painter, {quadOf(picture(frame.phase))}, boundsOf(type.phases, picture));
    if (type.phases > 1)
        repaintAfter(ui, type.phaseDuration);

    if (m_showCount && m_count > 1) {
        const QImage& text = pictures.text(QString::number(m_count)).image;
        QRectF place({}, QSizeF(text.size()) / window()->devicePixelRatio());
        // Text of 40 by 10 in a view 32 wide becomes 32 by 8.
        if (place.width() > width())
            place.setSize(place.size() * width() / place.width());
        place.moveBottomRight({width() + 1, height() + 4});
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, text);
    }
}

void CreatureView::setOutfit(const Outfit& outfit)
{
    // `outfit` prefers the creature's, so a creature left in place would hide the new outfit.
    if (m_creature)
        setCreature(nullptr);
    change(m_outfit, outfit);
}

void CreatureView::setCreature(const CreaturePtr& creature)
{
    change(m_creature, creature);
    // Otherwise the outfit set before would come back when the creature is taken away.
    change(m_outfit, Outfit{});
    m_outfitChanged.cancel();
    m_effectAttached.cancel();
    Ui* ui = Ui::of(this);
    if (!creature || !ui)
        return;
    m_outfitChanged = ui->services().game.map().outfitChanged.subscribe([this](const CreaturePtr& changed) {
        if (changed == m_creature)
            update();
    });
    m_effectAttached = ui->graphics().attachedEffects().attached.subscribe([this] { update(); });
}

void CreatureView::setDirection(int direction)
{
    change(m_direction, Direction(std::clamp(direction, 0, int(Direction::Invalid))));
}

void CreatureView::paintThing(QPainter& painter, Ui& ui, Pictures& pictures)
{
    const Millis now = ui.scheduler().now();
    const ThingType& type = outfitType(pictures.things(), outfit());
    const auto picture = [&](int phase) -> const Picture& { return pictures.outfit(outfit(), m_direction, phase); };
    const AttachedEffects& effects = ui.graphics().attachedEffects();
    const ThingPainter::Effects attached = m_creature ? effects.on(*m_creature) : ThingPainter::Effects();

    // Quads paint in the order they are added: effects below, the figure, effects above. Only the
    // figure counts for the bounds, so an effect does not shrink it.
    Quads quads;
    ThingPainter things(pictures, ui.graphics().shaders(), effects, now, quads, ThingPainter::Target::Widget);
    things.effects(attached, false, {}, m_direction);
    quads.push_back(quadOf(picture(m_animated ? walkPhase(type, now) : 0)));
    things.effects(attached, true, {}, m_direction);
    drawFitted(painter, quads, boundsOf(m_animated ? type.phases : 1, picture));

    // More quads than the figure's own one mean that effects are drawn; the view then repaints at
    // the shortest delay instead of the type's.
    if (quads.size() > 1)
        repaintAfter(ui, ShortestPhase);
    else if (m_animated && type.phases > 1)
        repaintAfter(ui, type.phaseDuration);
}

} // namespace velmo
