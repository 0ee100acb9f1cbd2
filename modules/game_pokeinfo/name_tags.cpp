#include "game_pokeinfo/name_tags.h"

#include "engine/core/resources.h"
#include "engine/render/map_geometry.h"
#include "engine/render/pictures.h"

#include <QQuickItem>
#include <QtMath>

namespace velmo::pokeinfo {
namespace {

/// Screen pixels between the top of a sprite and the bottom of its bar.
constexpr int HEAD_GAP = 4;
constexpr int BarHeight = 5;

bool hasTag(const Creature& creature, int floor)
{
    const bool canBeSeen = creature.kind != CreatureType::Hidden && (creature.outfit.type || creature.outfit.itemId);
    return creature.position.z == floor && creature.healthPercent > 0 && canBeSeen;
}

void drawIcon(const Widget& icon, const QString& name)
{
    icon.setImage(picturePath("/modules/game_pokeinfo/images", name));
}

void drawPokemon(const Widget& tag, const QString& creatureName, const PokemonInfo& info)
{
    const PokemonLook look = PokemonLook::of(creatureName, info);
    drawIcon(tag["groupIcon"], look.groupIcon);
    drawIcon(tag["genderIcon"], look.genderIcon);
    drawIcon(tag["gem"], look.exclusive ? "exclusive" : "");
    tag["nameWord"].setText(look.name).setColor(look.nameColor);
    tag["levelChip"].setText(look.level);
    tag["boostWord"].setText(look.boost);
    tag["chips"].fill("TypeChip", look.chips, [](const Widget& widget, const TypeChip& chip) {
        widget.setText(chip.label()).setColor(chip.textColor()).setBackgroundColor(chip.color);
    });
    showStars(tag["stars"], info.genes);
    tag.set("barColor", look.barColor);
}

} // namespace

void NameTags::read(const Record& record)
{
    const qint64 number = record.number(2, -1);
    if (!std::in_range<CreatureId>(number))
        return;
    const auto id = CreatureId(number);
    if (record.tag() == u"S") {
        m_info[id] = PokemonInfo::read(record);
    } else if (record.tag() == u"T" && record.has(3)) {
        m_titles[id] = Title::read(record.text(3));
    } else if (record.tag() == u"T") {
        m_titles.erase(id);
    } else if (record.tag() == u"R") {
        m_info.erase(id);
        m_titles.erase(id);
    }
    if (const auto shown = m_tags.find(id); shown != m_tags.end())
        shown->second.name.reset();
}

void NameTags::update(const MapGeometry& geometry, bool showBars, const Observer& observer)
{
    const Projection view = geometry.projection();
    if (!view.camera.isOnMap())
        return;
    placeLayer(geometry.mapRect().toRect(), showBars);
    const Millis now = geometry.now();
    ++m_frame;
    for (const auto& [id, creature] : m_map.creatures()) {
        if (!hasTag(*creature, view.camera.z))
            continue;
        Tag& tag = m_tags[id];
        refresh(tag, *creature);
        const QPointF head = (view.corner(*creature, now) + tag.head * view.tileSize) / view.pixelRatio;
        const QPoint point(qFloor(head.x()), qFloor(head.y()) - HEAD_GAP - BarHeight);
        if (QQuickItem* item = tag.widget.item())
            item->setPosition(point - m_area.topLeft());
        if (observer)
            observer(*creature, point);
    }
    releaseStale();
}

void NameTags::hideAll()
{
    ++m_frame;
    releaseStale();
}

void NameTags::placeLayer(QRect area, bool showBars)
{
    if (std::exchange(m_area, area) != area)
        m_layer.setPosition(area.topLeft()).setSize(area.size());
    if (std::exchange(m_showBars, showBars) != showBars)
        m_layer.set("showBars", showBars);
}

void NameTags::refresh(Tag& tag, const Creature& creature)
{
    tag.frame = m_frame;
    if (tag.name != creature.name)
        buildTag(tag, creature);
    if (tag.outfit != creature.outfit) {
        tag.outfit = creature.outfit;
        tag.head = headOf(creature.outfit);
    }
    if (tag.health != creature.healthPercent) {
        tag.health = creature.healthPercent;
        tag.widget.set("health", tag.health);
        if (!tag.isPokemon)
            tag.widget.set("barColor", healthColor(tag.health));
    }
}

void NameTags::buildTag(Tag& tag, const Creature& creature)
{
    const auto info = m_info.find(creature.id());
    release(tag);
    tag.isPokemon = info != m_info.end();
    tag.widget = acquire(tag.isPokemon).setId(format("tag%d", creature.id()));
    tag.name = creature.name;
    tag.health = -1;
    if (tag.isPokemon) {
        drawPokemon(tag.widget, creature.name, info->second);
        return;
    }
    const Title title = m_titles.contains(creature.id()) ? m_titles.at(creature.id()) : Title();
    tag.widget["nameWord"].setText(creature.name);
    tag.widget["titleWord"].setText(title.text).setColor(title.color);
}

QPointF NameTags::headOf(const Outfit& outfit) const
{
    const QRectF body = m_pictures.outfit(outfit, Direction::South, 0).rect();
    return body.isEmpty() ? QPointF(0.5, 0) : QPointF(body.center().x(), body.top()) / m_pictures.tileSize();
}

Widget NameTags::acquire(bool isPokemon)
{
    std::vector<Widget>& spare = m_spare[isPokemon];
    if (spare.empty())
        return m_layer.add(isPokemon ? "PokemonTag" : "PlainTag");
    const Widget widget = spare.back().show();
    spare.pop_back();
    return widget;
}

void NameTags::release(const Tag& tag)
{
    if (tag.widget)
        m_spare[tag.isPokemon].push_back(tag.widget.hide());
}

void NameTags::releaseStale()
{
    std::erase_if(m_tags, [this](const auto& entry) {
        const bool stale = entry.second.frame != m_frame;
        if (stale)
            release(entry.second);
        return stale;
    });
}

} // namespace velmo::pokeinfo
