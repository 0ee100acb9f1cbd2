#pragma once

#include "engine/ui/map_widget.h"
#include "engine/world/creature.h"
#include "game_pokeinfo/tag_painter.h"

#include <unordered_map>

namespace velmo {
class Map;
class MapGeometry;
class Pictures;
} // namespace velmo

namespace velmo::pokeinfo {

class TagItem;

/// What the server has said of the creatures in this game. It says it once, so the game keeps it through a reload.
struct KnownCreatures {
    std::unordered_map<CreatureId, PokemonInfo> info;
    std::unordered_map<CreatureId, Title> titles;
};

/// The tags over the creatures. Each is painted when what it shows changes; a frame usually only moves it.
class NameTags {
public:
    /// Told each creature that has a tag, with the top centre of its bar.
    using Observer = std::function<void(const Creature&, QPoint)>;

    /// `layer` is a child of the map view, which draws the tags' pictures.
    NameTags(const Widget& layer, const Map& map, Pictures& pictures, const TagPainter& painter,
             std::shared_ptr<KnownCreatures> known)
        : m_layer(layer), m_view(layer.parent()), m_map(map), m_pictures(pictures), m_painter(painter),
          m_known(std::move(known))
    {}
    NameTags(const NameTags&) = delete;
    NameTags& operator=(const NameTags&) = delete;
    ~NameTags();

    /// It shows from the next frame on, and also when the creature comes into view later.
    void read(const Message& message);
    void update(const MapGeometry& geometry, bool showBars, const Observer& observer);
    void hideAll();

private:
    struct Tag {
        /// A child of the layer.
        TagItem* item = nullptr;
        /// What it was last drawn from.
        std::optional<QString> name;
        std::optional<Outfit> outfit;
        int health = -1;
        bool hasBar = true;
        /// The top centre of the sprite, in tiles from the corner of the creature's square.
        QPointF head;
        quint64 frame = 0;
    };

    void refresh(Tag& tag, const Creature& creature, bool showBar);
    void buildTag(TagItem& item, const Creature& creature, bool showBar);
    QPointF headOf(const Outfit& outfit) const;
    void releaseStale();

    Widget m_layer;
    MapWidget m_view;
    const Map& m_map;
    Pictures& m_pictures;
    TagPainter m_painter;
    std::shared_ptr<KnownCreatures> m_known;
    std::unordered_map<CreatureId, Tag> m_tags;
    QRect m_area;
    quint64 m_frame = 0;
};

} // namespace velmo::pokeinfo
