#pragma once

#include "engine/ui/widget.h"
#include "engine/world/creature.h"
#include "game_pokeinfo/tag_looks.h"

#include <unordered_map>

namespace velmo {
class Map;
class MapGeometry;
class Pictures;
} // namespace velmo

namespace velmo::pokeinfo {

/// The tags over the creatures. A frame usually only moves them; those that leave are kept for the next to come.
class NameTags {
public:
    /// Told each creature that has a tag, with the top centre of its bar.
    using Observer = std::function<void(const Creature&, QPoint)>;

    NameTags(const Widget& layer, const Map& map, Pictures& pictures) : m_layer(layer), m_map(map), m_pictures(pictures)
    {}

    /// It shows from the next frame on, and also when the creature comes into view later.
    void read(const Record& record);
    void update(const MapGeometry& geometry, bool showBars, const Observer& observer);
    void hideAll();

private:
    struct Tag {
        Widget widget;
        bool isPokemon = false;
        /// What it was last drawn from.
        std::optional<QString> name;
        std::optional<Outfit> outfit;
        int health = -1;
        /// The top centre of the sprite, in tiles from the corner of the creature's square.
        QPointF head;
        quint64 frame = 0;
    };

    void placeLayer(QRect area, bool showBars);
    void refresh(Tag& tag, const Creature& creature);
    void buildTag(Tag& tag, const Creature& creature);
    QPointF headOf(const Outfit& outfit) const;
    Widget acquire(bool isPokemon);
    void release(const Tag& tag);
    void releaseStale();

    Widget m_layer;
    const Map& m_map;
    Pictures& m_pictures;
    std::unordered_map<CreatureId, PokemonInfo> m_info;
    std::unordered_map<CreatureId, Title> m_titles;
    std::unordered_map<CreatureId, Tag> m_tags;
    /// Hidden widgets: plain ones, and those for Pokémon.
    std::array<std::vector<Widget>, 2> m_spare;
    QRect m_area;
    bool m_showBars = true;
    quint64 m_frame = 0;
};

} // namespace velmo::pokeinfo
