/*
 * Server messages that add a map mark, or remove one that is named by its position alone.
 */
#pragma once

#include "engine/world/protocol/codec.h"

namespace velmo::protocol::server {

struct AddMapMark {
    static constexpr Code code = 160;
    Position position;
    quint8 icon = 0;
    QString description;
};

struct RemoveMapMark {
    static constexpr Code code = 161;
    Position position;
};

} // namespace velmo::protocol::server
