#pragma once

#include "engine/world/protocol/codec.h"
#include "engine/world/thing_type.h"

namespace velmo::protocol {

struct ItemData {
    quint16 id = 0;
    quint16 countOrSubType = 1;

    bool operator==(const ItemData&) const = default;
};

struct TileData {
    Position position;
    /// From the ground up.
    std::vector<ItemData> items;
};

namespace server {

/// Tiles that come into view or have changed. Each replaces the items there; creatures stay.
struct Tiles {
    static constexpr Code code = 20;
    std::vector<TileData> tiles;
};

/// Tiles that have left the view. Their creatures have been removed before.
struct ForgetTiles {
    static constexpr Code code = 21;
    std::vector<Position> positions;
};

struct AwareRange {
    static constexpr Code code = 22;
    quint8 width = 0;
    quint8 height = 0;
};

struct WorldLight {
    static constexpr Code code = 23;
    Light light;
};

struct Effect {
    static constexpr Code code = 24;
    Position position;
    quint16 id = 0;
};

struct Missile {
    static constexpr Code code = 25;
    Position from;
    Position to;
    quint16 id = 0;
};

struct AnimatedText {
    static constexpr Code code = 26;
    Position position;
    QRgb color = 0;
    QString text;
};

} // namespace server

namespace client {

struct ChangeAwareRange {
    static constexpr Code code = 22;
    quint8 width = 0;
    quint8 height = 0;
};

} // namespace client

} // namespace velmo::protocol
