#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <bitset>
#include <chrono>
#include <vector>

namespace velmo {

/// A tile is 32 units wide; sprites hold two pixels for each unit, to stay sharp on an enlarged map.
inline constexpr int TileSize = 32;
inline constexpr int SpriteScale = 2;

enum class ThingCategory : quint8 { Item, Creature, Effect, Missile, Invalid, ExternalTexture };

enum class ThingAttr : quint8 {
    Ground,
    GroundBorder,
    OnBottom,
    OnTop,
    Container,
    Stackable,
    ForceUse,
    MultiUse,
    Writable,
    WritableOnce,
    FluidContainer,
    Splash,
    NotWalkable,
    NotMoveable,
    BlockProjectile,
    NotPathable,
    Pickupable,
    Hangable,
    HookSouth,
    HookEast,
    Rotateable,
    Light,
    DontHide,
    Translucent,
    Displacement,
    Elevation,
    LyingCorpse,
    AnimateAlways,
    MinimapColor,
    LensHelp,
    FullGround,
    Look,
    Cloth,
    Market,
    Usable,
    FloorChange,
    NoMoveAnimation = 253,
    Chargeable = 254,
};

struct Light {
    /// Tiles; 0 is no light.
    quint8 radius = 0;
    QRgb color = 0xffffffff;
};

struct MarketData {
    int category = 0;
    int tradeAs = 0;
    int showAs = 0;
    int restrictVocation = 0;
    int requiredLevel = 0;
};

/// Picks one picture of a thing type. Every index wraps around its count.
struct Frame {
    /// A creature's direction (north, east, south, west); a missile's (all eight); a stack's size class;
    /// otherwise the tile's x, so that grounds can vary.
    int x = 0;
    /// A creature's addon (0 is the body); otherwise the tile's y.
    int y = 0;
    /// For a creature that does not always animate, 0 stands and the others walk.
    int phase = 0;
    /// Layer 1 is the colour mask: yellow for the head, red the body, green the legs, blue the feet.
    int layer = 0;
};

using SpriteId = quint32;

/// What all things of one id share.
struct ThingType {
    ThingCategory category = ThingCategory::Invalid;
    int id = 0;
    QString name;
    std::bitset<256> attributes;

    /// In tiles. A picture larger than one tile grows up and to the left of the thing's own.
    int width = 1;
    int height = 1;
    int patternsX = 1;
    int patternsY = 1;
    int phases = 1;
    int layers = 1;
    std::chrono::milliseconds phaseDuration{150};
    /// Moves the picture up and to the left, in units.
    QPoint displacement;
    /// Lifts what lies on this thing, in units.
    int elevation = 0;
    /// A step on this ground takes this percentage of the usual time.
    int groundCost = 100;
    Light light;
    QRgb minimapColor = 0;
    int clothSlot = 0;
    MarketData market;
    /// In gold; 0 when it has none.
    qint64 meanPrice = 0;
    /// One whole picture for each frame; 0 is none.
    std::vector<SpriteId> sprites;

    bool isValid() const { return category != ThingCategory::Invalid; }
    bool has(ThingAttr attribute) const { return attributes.test(static_cast<size_t>(attribute)); }
    SpriteId sprite(Frame frame) const;
};

} // namespace velmo
