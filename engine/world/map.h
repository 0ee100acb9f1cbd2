#pragma once

#include "engine/core/event.h"
#include "engine/world/creature.h"
#include "engine/world/tile.h"

#include <QSize>

#include <unordered_map>

namespace velmo {

struct Effect {
    int id = 0;
    Position position;
    Millis start{0};
    Millis duration{0};
};

struct Missile {
    int id = 0;
    Position from;
    Position to;
    Millis start{0};
    Millis duration{0};
};

/// A number or a word that rises from a tile and fades.
struct AnimatedText {
    QString text;
    QColor color;
    Position position;
    Millis start{0};
    Millis duration{0};
};

/// Speech over a tile. Further lines of the same speaker there join it.
struct StaticText {
    /// Such as "Ash says:"; may be empty.
    QString heading;
    QString text;
    QColor color;
    Position position;
    Millis end{0};
};

struct FloorRange {
    int highest = FloorGround;
    int lowest = FloorGround;
};

/// The part of the world that the server has shown the player. Floors lie above one another on a slant:
/// the tile (x, y, z - 1) is drawn where (x - 1, y - 1, z) is.
class Map {
public:
    Map(const Things& things, Scheduler& scheduler);

    /// Null where nothing is known. The pointer lasts until the next message from the server.
    const Tile* tile(Position position) const;
    const std::unordered_map<Position, Tile>& tiles() const { return m_tiles; }
    CreaturePtr creature(CreatureId id) const;
    const std::unordered_map<CreatureId, CreaturePtr>& creatures() const { return m_creatures; }
    /// The known creatures around a position, in the order of their ids.
    std::vector<CreaturePtr> spectators(Position center, bool multiFloor = false) const;

    /// The floors drawn for a camera: a roof over it is left out, and so is the surface from a cave.
    FloorRange visibleFloors(Position camera) const;
    /// The tiles across and down that the server keeps the client aware of.
    QSize awareRange() const { return m_awareRange; }
    /// The daylight: its radius is the brightness, 0 to 255.
    Light worldLight() const { return m_worldLight; }

    /// Each list drops an entry when its time is over.
    const std::vector<Effect>& effects() const { return m_effects; }
    const std::vector<Missile>& missiles() const { return m_missiles; }
    const std::vector<AnimatedText>& animatedTexts() const { return m_animatedTexts; }
    const std::vector<StaticText>& staticTexts() const { return m_staticTexts; }

    void addEffect(int id, Position position);
    void addMissile(int id, Position from, Position to);
    void addAnimatedText(const QString& text, QColor color, Position position);
    void addStaticText(const QString& heading, const QString& text, QColor color, Position position);
    void cleanTexts();

    /// The rest of the changes are the session's.
    void setItems(Position position, std::vector<ItemPtr> items);
    void forgetTile(Position position);
    void addCreature(const CreaturePtr& creature, Position position);
    /// Without a duration, or further than the next tile, the creature jumps.
    void moveCreature(const CreaturePtr& creature, Position to, Millis start = 0ms, Millis duration = 0ms);
    void removeCreature(CreatureId id);
    void setAwareRange(QSize tiles) { m_awareRange = tiles; }
    void setWorldLight(Light light) { m_worldLight = light; }
    void clear();

    Event<Position> tileChanged;
    Event<CreaturePtr> creatureAppeared;
    Event<CreaturePtr> creatureDisappeared;
    /// With the position that it left.
    Event<CreaturePtr, Position> creatureMoved;
    Event<CreaturePtr> healthChanged;
    Event<CreaturePtr> outfitChanged;
    Event<CreaturePtr> speedChanged;
    /// The mark events also follow `creatureAppeared`.
    Event<CreaturePtr> skullChanged;
    Event<CreaturePtr> shieldChanged;
    Event<CreaturePtr> emblemChanged;
    Event<CreaturePtr> typeChanged;
    Event<CreaturePtr> iconChanged;
    /// Icon, category, count.
    Event<CreaturePtr, int, int, int> iconsChanged;
    /// After anything that the map shows may have changed: a message from the server, a step or turn of one's own,
    /// an expiry. What draws the map listens to this one rather than to all of the above.
    Event<> changed;

private:
    Tile& tileAt(Position position);
    void leaveTile(const CreaturePtr& creature);
    /// Whether something at this place keeps the floors from there upwards out of view.
    bool isCover(Position position) const;
    void dropExpired();

    const Things& m_things;
    Scheduler& m_scheduler;
    std::unordered_map<Position, Tile> m_tiles;
    std::unordered_map<CreatureId, CreaturePtr> m_creatures;
    QSize m_awareRange{18, 14};
    Light m_worldLight{255};
    std::vector<Effect> m_effects;
    std::vector<Missile> m_missiles;
    std::vector<AnimatedText> m_animatedTexts;
    std::vector<StaticText> m_staticTexts;
    Timer m_expiry;
};

} // namespace velmo
