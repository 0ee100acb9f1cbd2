#pragma once

#include "engine/core/scheduler.h"
#include "engine/world/outfit.h"
#include "engine/world/thing.h"

#include <QPointF>
#include <QRect>

#include <optional>

namespace velmo {

using CreatureId = quint32;

enum class CreatureType : quint8 { Player, Monster, Npc, SummonOwn, SummonOther, Hidden };

/// What the client's modules chose to draw on a creature. Pictures are resource paths.
struct CreatureDecoration {
    QString skullPicture;
    QString shieldPicture;
    bool shieldBlinks = false;
    QString emblemPicture;
    QString typePicture;
    QString iconPicture;
    QString iconsPicture;
    QRect iconsClip;
    int iconsCount = 0;
    QString nameShader;
    QString shader;
    std::optional<QColor> staticSquare;
    /// A module draws this creature's name and bars itself.
    bool informationHidden = false;
};

/// The session writes a creature's state and raises the map's events for it; modules read it.
class Creature : public Thing {
public:
    /// The latest step. `position` is already its end.
    struct Step {
        Position from;
        Millis start{0};
        Millis duration{0};
    };

    Creature(const Things& things, CreatureId id);

    const ThingType& type() const override;

    CreatureId id() const { return m_id; }
    virtual bool isLocalPlayer() const { return false; }
    bool isPlayer() const { return kind == CreatureType::Player; }
    bool isNpc() const { return kind == CreatureType::Npc; }
    /// Summons included.
    bool isMonster() const { return !isPlayer() && !isNpc(); }

    bool isWalking(Millis now) const;
    /// Where it is drawn, relative to `position`, in tiles: from the step's start down to nothing.
    QPointF walkOffset(Millis now) const;

    QString name;
    CreatureType kind = CreatureType::Monster;
    Outfit outfit;
    Direction direction = Direction::South;
    int healthPercent = 100;
    int speed = 0;
    Light light;
    bool passable = false;
    int skull = 0;
    int shield = 0;
    int emblem = 0;
    int icon = 0;
    Step step;
    /// A square that the server flashes around it.
    QColor timedSquare;
    Millis timedSquareEnd{0};

    CreatureDecoration decoration;

private:
    CreatureId m_id;
};

} // namespace velmo
