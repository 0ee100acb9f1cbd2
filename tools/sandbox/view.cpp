/*
 * Sends the client what has come into view and takes back what has left it. Two sets record the
 * tiles and creatures already sent, so a repeated refresh sends no tile or creature twice.
 * Whatever changes a position calls in here afterwards, since the area is worked out from where
 * the player stands.
 */
#include "tools/sandbox/view.h"

#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

protocol::TileData tileData(Position position, const Pile& pile)
{
    protocol::TileData tile{position};
    for (const WorldItemPtr& item : pile)
        tile.items.push_back(item->data());
    return tile;
}

} // namespace

QRect View::area(int floor) const
{
    const Position eye = m_world.player().position;
    const bool seen = eye.z <= FloorGround ? floor <= FloorGround : floor > FloorGround && std::abs(floor - eye.z) <= 2;
    if (!seen)
        return {};
    // Floors are drawn shifted against one another: from floor 7, floor 5 is centred two tiles
    // further east and south.
    const QPoint center(eye.x + eye.z - floor, eye.y + eye.z - floor);
    // A range of 18 by 14 reaches 10 and 8 tiles each way, so 21 by 17 with the middle.
    const QPoint reach(m_range.width() / 2 + 1, m_range.height() / 2 + 1);
    return {center - reach, center + reach};
}

bool View::covers(Position position) const
{
    return m_world.isOnline() && area(position.z).contains(position.x, position.y);
}

void View::refresh(const Action& betweenTilesAndCreatures)
{
    if (!m_world.isOnline())
        return;
    showTiles();
    if (betweenTilesAndCreatures)
        betweenTilesAndCreatures();
    for (const auto& [id, actor] : m_world.actors())
        refreshActor(actor);
    forgetTiles();
}

void View::showTiles()
{
    server::Tiles message;
    for (int floor = FloorHigher; floor <= FloorLower; ++floor) {
        const QRect tiles = area(floor);
        for (int y = tiles.top(); y <= tiles.bottom(); ++y) {
            for (int x = tiles.left(); x <= tiles.right(); ++x) {
                const Position position{x, y, floor};
                const Pile* pile = m_world.terrain().find(position);
                // A position without a tile is not recorded, so one made there later is still
                // sent.
                if (pile && m_tiles.insert(position).second)
                    message.tiles.push_back(tileData(position, *pile));
            }
        }
    }
    if (!message.tiles.empty())
        m_world.send(message);
}

void View::forgetTiles()
{
    server::ForgetTiles message;
    std::erase_if(m_tiles, [&](Position position) {
        const bool gone = !covers(position);
        if (gone)
            message.positions.push_back(position);
        return gone;
    });
    if (!message.positions.empty())
        m_world.send(message);
}

void View::refreshTile(Position position)
{
    if (!covers(position))
        return;
    // A known tile is sent again in full, since its items may have changed.
    m_tiles.insert(position);
    m_world.send(server::Tiles{{tileData(position, m_world.terrain().ensure(position))}});
}

void View::refreshActor(const Actor& actor)
{
    if (!covers(actor.position))
        forgetActor(actor);
    else if (m_actors.insert(actor.id).second)
        m_world.send(server::CreatureAppear{actor});
}

void View::forgetActor(const Actor& actor)
{
    if (m_actors.erase(actor.id))
        m_world.send(server::CreatureRemove{actor.id});
}

} // namespace velmo::sandbox
