#pragma once

#include "engine/ui/map_widget.h"

namespace velmo::interface {

/// The fixed widgets of the game screen.
struct Panels {
    Widget root;
    MapWidget map;
    Widget left;
    Widget right;
    Widget bottom;
    Widget splitter;
};

} // namespace velmo::interface
