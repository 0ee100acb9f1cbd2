#pragma once

#include "engine/core/scope.h"
#include "engine/ui/widget.h"

namespace velmo {
class Creature;
class MapGeometry;
} // namespace velmo

namespace velmo::pokeinfo {

/// Marks where each tag is placed, and logs the values behind that once a second.
class Diagnostics {
public:
    struct Anchor {
        const Creature* creature;
        /// In the map panel.
        QPoint point;
    };

    /// It owns `layer`, which fills the map panel.
    explicit Diagnostics(const Widget& layer) : m_layer(layer), m_ownership(layer.ownership()) {}

    void draw(const MapGeometry& geometry, const std::vector<Anchor>& anchors);

private:
    void debugMark(const Widget& mark, const MapGeometry& geometry, const Anchor& anchor, bool logged) const;

    Widget m_layer;
    Subscription m_ownership;
    Throttle m_log{1s};
};

} // namespace velmo::pokeinfo
