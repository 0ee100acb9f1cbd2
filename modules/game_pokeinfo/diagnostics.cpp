#include "game_pokeinfo/diagnostics.h"

#include "engine/core/log.h"
#include "engine/render/looks.h"
#include "engine/render/map_geometry.h"

namespace velmo::pokeinfo {

void Diagnostics::draw(const MapGeometry& geometry, const std::vector<Anchor>& anchors)
{
    const bool logged = m_log.allow(geometry.now());
    m_layer.fill("DebugMark", anchors,
                 [&](const Widget& mark, const Anchor& anchor) { debugMark(mark, geometry, anchor, logged); });
}

void Diagnostics::debugMark(const Widget& mark, const MapGeometry& geometry, const Anchor& anchor, bool logged) const
{
    const Creature& creature = *anchor.creature;
    const Position tile = creature.position;
    const Position centre = geometry.cameraPosition();
    const QRect square = geometry.tileRect(centre).toRect().translated(m_layer.rect().topLeft());
    const QRect panel = m_layer.rect();
    const QPoint point = anchor.point + panel.topLeft();
    const QPoint shift = creature.type().displacement;
    const QPoint walk = (creature.walkOffset(geometry.now()) * TileSize).toPoint();
    const QSize visible = geometry.visibleDimension();
    const double scale = geometry.tileSize() / TileSize;

    mark.setPosition(anchor.point);
    mark.setText(format("d%d,%d k%.2f t%d,%d c%d,%d p%d,%d w%d,%d v%sx%s r%d,%d,%d", shift.x(), shift.y(), scale,
                        square.width(), square.height(), tile.x - centre.x, tile.y - centre.y, point.x(), point.y(),
                        walk.x(), walk.y(), visible.width(), visible.height(), panel.x(), panel.width(), square.x()));
    if (!logged)
        return;
    log::info("[nomes] %s pos=%d,%d cal=%d,%d x0=%d y0=%d tw=%d th=%d k=%.2f look=%s dx=%d dy=%d walk=%s dir=%s "
              "prog=%.2f wo=%d,%d p=%d,%d rect=%d,%d,%d,%d",
              creature.name, tile.x, tile.y, centre.x, centre.y, square.x(), square.y(), square.width(),
              square.height(), scale, creature.outfit.type, shift.x(), shift.y(),
              creature.isWalking(geometry.now()) ? "true" : "false", int(creature.direction),
              progress(creature.step, geometry.now()), walk.x(), walk.y(), point.x(), point.y(), panel.x(), panel.y(),
              panel.width(), panel.height());
}

} // namespace velmo::pokeinfo
