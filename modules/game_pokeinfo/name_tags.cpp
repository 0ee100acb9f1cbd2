#include "game_pokeinfo/name_tags.h"

#include "engine/render/map_geometry.h"
#include "engine/render/pictures.h"
#include "game_pokeinfo/tag_item.h"
#include "gamelib/creature_button.h"
#include "gamelib/creature_marks.h"

#include <QtMath>

namespace velmo::pokeinfo {
namespace {

/// Screen pixels between the top of a sprite and the bottom of its bar.
constexpr int HEAD_GAP = 4;
/// The tops of the lines, from that of the bar.
constexpr int POKE_CHIPS_UP = 18;
constexpr int POKE_NAME_UP = 35;
constexpr int PLAYER_NAME_Y = -15;
constexpr int TITLE_GAP = 13;
constexpr int POKE_BAR_WIDTH = 46;
constexpr int PLAYER_BAR_WIDTH = 30;
const QString StickerLayer = QStringLiteral("pokeinfo");

bool hasTag(const Creature& creature, int floor)
{
    return creature.position.z == floor && creature.healthPercent > 0 && canBeSeen(creature);
}

QString wordsOf(const PokemonLook& look)
{
    QStringList words{look.name, look.level, look.boost};
    for (const TypeChip& chip : look.chips)
        words << chip.label();
    return words.join(u' ').simplified();
}

} // namespace

NameTags::~NameTags()
{
    m_view.setStickers(StickerLayer, {});
}

void NameTags::read(const Message& message)
{
    // Each line names a creature in its second field, and its tag is drawn anew.
    const auto about = [this](std::function<void(CreatureId, const Record&)> change) {
        return [this, change = std::move(change)](const Record& record) {
            const qint64 number = record.number(2, -1);
            if (!std::in_range<CreatureId>(number))
                return;
            const auto id = CreatureId(number);
            change(id, record);
            if (const auto shown = m_tags.find(id); shown != m_tags.end())
                shown->second.name.reset();
        };
    };
    readLines(message, {
                           {"S", about([this](CreatureId id, const Record& record) {
                                m_known->info[id] = PokemonInfo::read(record);
                            })},
                           {"T", about([this](CreatureId id, const Record& record) {
                                if (record.has(3))
                                    m_known->titles[id] = Title::read(record.text(3));
                                else
                                    m_known->titles.erase(id);
                            })},
                           {"R", about([this](CreatureId id, const Record&) {
                                m_known->info.erase(id);
                                m_known->titles.erase(id);
                            })},
                       });
}

void NameTags::update(const MapGeometry& geometry, bool showBars, const Observer& observer)
{
    const Projection view = geometry.projection();
    if (!m_layer || !view.camera.isOnMap())
        return;
    if (const QRect area = geometry.mapRect().toRect(); std::exchange(m_area, area) != area)
        m_layer.setPosition(area.topLeft()).setSize(area.size());
    const Millis now = geometry.now();
    ++m_frame;
    const bool shown = m_layer.isVisible();
    std::vector<MapSticker> stickers;
    for (const auto& [id, creature] : m_map.creatures()) {
        if (!hasTag(*creature, view.camera.z))
            continue;
        Tag& tag = m_tags[id];
        refresh(tag, *creature, showBars);
        const QPointF head = (view.corner(*creature, now) + tag.head * view.tileSize) / view.pixelRatio;
        const QPoint point(qFloor(head.x()), qFloor(head.y()) - HEAD_GAP - TagPainter::BarHeight);
        tag.item->setPosition(point - m_area.topLeft());
        if (shown) {
            for (const auto& [picture, top] : tag.item->lines())
                stickers.push_back(
                    {picture, point + QPoint(qFloor(-picture.deviceIndependentSize().width() / 2), top)});
        }
        if (observer)
            observer(*creature, point);
    }
    releaseStale();
    m_view.setStickers(StickerLayer, std::move(stickers));
}

void NameTags::hideAll()
{
    ++m_frame;
    releaseStale();
    m_view.setStickers(StickerLayer, {});
}

void NameTags::refresh(Tag& tag, const Creature& creature, bool showBar)
{
    tag.frame = m_frame;
    if (!tag.item) {
        tag.item = new TagItem(m_layer.item());
        tag.item->setObjectName(format("tag%d", creature.id()));
    }
    if (tag.name != creature.name || tag.health != creature.healthPercent || tag.hasBar != showBar) {
        tag.name = creature.name;
        tag.health = creature.healthPercent;
        tag.hasBar = showBar;
        buildTag(*tag.item, creature, showBar);
    }
    if (tag.outfit != creature.outfit) {
        tag.outfit = creature.outfit;
        tag.head = headOf(creature.outfit);
    }
}

void NameTags::buildTag(TagItem& item, const Creature& creature, bool showBar)
{
    const auto bar = [&](int width, Color color) {
        return TagItem::Line{showBar ? m_painter.bar(width, creature.healthPercent, color) : QImage()};
    };
    if (const auto info = m_known->info.find(creature.id()); info != m_known->info.end()) {
        const PokemonLook look = PokemonLook::of(creature.name, info->second);
        item.text = wordsOf(look);
        item.setLines({{m_painter.nameLine(look), -POKE_NAME_UP},
                       {m_painter.typeLine(look, info->second.genes), -POKE_CHIPS_UP},
                       bar(POKE_BAR_WIDTH, look.barColor)});
        return;
    }
    const Title title = m_known->titles.contains(creature.id()) ? m_known->titles.at(creature.id()) : Title();
    const Color color = lifeBarColor(creature.healthPercent);
    item.text = (title.text + u' ' + creature.name).trimmed();
    item.setLines({{m_painter.word(title.text, title.color), PLAYER_NAME_Y - TITLE_GAP},
                   {m_painter.nameplate(creature.name, color), PLAYER_NAME_Y},
                   bar(PLAYER_BAR_WIDTH, color)});
}

QPointF NameTags::headOf(const Outfit& outfit) const
{
    const QRectF body = m_pictures.outfit(outfit, Direction::South, 0).rect();
    return body.isEmpty() ? QPointF(0.5, 0) : QPointF(body.center().x(), body.top()) / m_pictures.tileSize();
}

void NameTags::releaseStale()
{
    std::erase_if(m_tags, [this](const auto& entry) {
        const bool stale = entry.second.frame != m_frame;
        if (stale && m_layer)
            delete entry.second.item;
        return stale;
    });
}

} // namespace velmo::pokeinfo
