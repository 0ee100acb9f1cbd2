/*
 * Turns a map file into piles of items keyed by position, and afterwards answers what lies where.
 * The lines are read in order, so a `tile` line must stand before the rows that use its mark. Edge
 * pieces are laid once the last line is read, because they depend on the neighbours of a tile. The
 * places marked `@` are then sorted, and the two `takeSpot` methods hand them out from opposite
 * ends of that list. Looking up a missing position on the ground floor creates its tile.
 */
#include "tools/sandbox/terrain.h"

#include "engine/core/format.h"
#include "tools/sandbox/step.h"

namespace velmo::sandbox {
namespace {

constexpr QChar SpotMark = u'@';

// "grass, flower" gives the two names without the blank. An empty text gives one empty name, not
// an empty list.
QStringList itemNames(const QString& list)
{
    QStringList names = list.split(u',');
    for (QString& name : names)
        name = name.trimmed();
    return names;
}

} // namespace

Terrain::Terrain(const Catalog& catalog, const QString& path) : m_catalog(catalog)
{
    int number = 0;
    for (const QString& line : readText(path).split(u'\n')) {
        try {
            // Counted before the line is read, so that the first line is reported as 1.
            ++number;
            readLine(line);
        } catch (const StepError& error) {
            throw StepError(format("%s:%d: %s", path, number, error.what()));
        }
    }
    // Runs parallel to `m_edges`: the same index stands for the same ground in both.
    std::vector<int> grounds;
    for (const QString& name : m_edges)
        grounds.push_back(catalog.id(ThingCategory::Item, name));
    // `addEdges` puts its pieces behind the front item and adds no tile, so the grounds that later
    // tiles compare with stay the same and the order of this loop does not matter.
    for (auto& [position, pile] : m_tiles)
        addEdges(position, pile, grounds);
    // Objects take the spots from the back: the nearest first, and those north of the start before those south of it,
    // where the bars along the bottom of the screen would cover them.
    std::ranges::stable_sort(m_spots, std::greater(), [this](Position spot) {
        // With the start at y 10, a spot at y 11 still counts as north and one at y 12 as south.
        // The order is descending, so the southern and far spots come to the front.
        return std::pair(spot.y > m_start.y + 1, spot.distance(m_start));
    });
}

// A line with `|` is a row only once `rows` has given a valid place. In "tile @ grass, flower" the
// mark is `@`, the character after it is skipped, and the names begin at the third. A later line
// for the same mark replaces the names for the rows below it.
void Terrain::readLine(const QString& line)
{
    const QString word = line.section(u' ', 0, 0);
    const QString rest = line.section(u' ', 1);
    if (line.startsWith(u'|') && m_row.isValid())
        readRow(line.sliced(1));
    else if (word == u"start")
        m_start = parsePlace(rest);
    else if (word == u"outside")
        m_outside = itemNames(rest);
    else if (word == u"edges")
        m_edges = itemNames(rest);
    else if (word == u"tile" && rest.size() > 2)
        m_legend[rest[0]] = itemNames(rest.sliced(2));
    else if (word == u"rows")
        m_row = parsePlace(rest);
    else if (!line.isEmpty() && !line.startsWith(u'#'))
        throw StepError("expected start, outside, edges, tile, rows or a row");
}

void Terrain::readRow(const QString& row)
{
    for (int column = 0; column < row.size(); ++column) {
        const QChar mark = row[column];
        // A blank leaves no tile here but still counts as a column.
        if (mark == u' ')
            continue;
        if (!m_legend.contains(mark))
            throw StepError(format("no tile is written \"%s\"", mark));
        lay(m_row.translated(column, 0), m_legend[mark]);
        if (mark == SpotMark)
            m_spots.push_back(m_row.translated(column, 0));
    }
    // The next row continues one tile to the south without a new `rows` line.
    ++m_row.y;
}

// Lays pieces of the grounds that come later in `m_edges` than the tile's own and lie next to it.
// A tile whose bottom item is not in that list gets none.
void Terrain::addEdges(Position position, Pile& pile, const std::vector<int>& grounds)
{
    const auto own = std::ranges::find(grounds, pile.front()->id);
    if (own == grounds.end())
        return;
    // Clockwise from the north: sides at the even places, corners between them.
    static const std::array<QString, 8> names{"north", "northeast", "east", "southeast",
                                              "south", "southwest", "west", "northwest"};
    constexpr std::array<QPoint, 8> offsets{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
    std::array<int, 8> around{};
    for (size_t index = 0; index < around.size(); ++index) {
        const auto neighbour = m_tiles.find(position.translated(offsets[index].x(), offsets[index].y()));
        // Zero stands for a neighbour without a tile.
        around[index] = neighbour == m_tiles.end() ? 0 : neighbour->second.front()->id;
    }

    // The pieces go directly above the ground and below the other items, those of later grounds on
    // top. `insert` may invalidate iterators, so `end` is renewed from its result.
    auto end = pile.begin() + 1;
    for (auto ground = own + 1; ground != grounds.end(); ++ground) {
        const auto at = [&](size_t index) { return around[index % around.size()] == *ground; };
        for (size_t index = 0; index < around.size(); ++index) {
            const char* kind = nullptr;
            // Ground to the north and the east gives one "border northeast" and neither of the two
            // sides. Ground to the northeast alone gives "corner northeast". The wrap in `at`
            // makes the place after northwest north again.
            if (index % 2 == 0)
                kind = at(index) && !at(index + 2) && !at(index + 6) ? " border " : nullptr;
            else if (at(index - 1) && at(index + 1))
                kind = " border ";
            else if (at(index) && !at(index - 1) && !at(index + 1))
                kind = " corner ";
            if (!kind)
                continue;
            const WorldItemPtr edge = m_catalog.item(m_edges[ground - grounds.begin()] + kind + names[index]);
            edge->position = position;
            end = pile.insert(end, edge) + 1;
        }
    }
}

Pile& Terrain::lay(Position position, const QStringList& names)
{
    Pile& pile = m_tiles[position];
    for (const QString& name : names)
        pile.emplace_back(m_catalog.item(name))->position = position;
    return pile;
}

Position Terrain::takeSpot(bool farthest)
{
    if (m_spots.empty())
        throw StepError("this world has no free place in a square: give a PLACE");
    if (!farthest) {
        const Position spot = m_spots.back();
        m_spots.pop_back();
        // Remembered so that the other `takeSpot` does not cover this object with a large one.
        m_objectSpots.push_back(spot);
        return spot;
    }
    // Apart from one another, so that a greeting reaches only the one that the player stands by.
    const auto apart = [this](Position spot) {
        return std::ranges::none_of(m_peopleSpots, [&](Position taken) { return spot.isInRange(taken, 2, 2); });
    };
    const auto found = std::ranges::find_if(m_spots, apart);
    // When no spot is apart from the people already placed, the front one is taken all the same.
    const auto taken = found == m_spots.end() ? m_spots.begin() : found;
    m_peopleSpots.push_back(*taken);
    const Position spot = *taken;
    m_spots.erase(taken);
    return spot;
}

Position Terrain::takeSpot(QSize size)
{
    // An object of 2 by 2 at 10,10 covers 9,10 and 10,9 and 9,9. Its own tile does not count.
    const auto covers = [&](Position spot, Position other) {
        const int dx = spot.x - other.x;
        const int dy = spot.y - other.y;
        return spot.z == other.z && dx >= 0 && dy >= 0 && dx < size.width() && dy < size.height() && (dx || dy);
    };
    const auto clear = [&](Position spot) {
        const auto hides = [&](Position other) { return covers(spot, other); };
        return std::ranges::none_of(m_spots, hides) && std::ranges::none_of(m_objectSpots, hides);
    };
    // The nearest are at the back.
    const auto found = std::ranges::find_if(m_spots.rbegin(), m_spots.rend(), clear);
    if (found == m_spots.rend())
        return takeSpot();
    const Position spot = *found;
    // The base of a reverse iterator is one element further on, hence the step before converting.
    m_spots.erase(std::next(found).base());
    m_objectSpots.push_back(spot);
    return spot;
}

// On the ground floor a missing tile is laid with the outside's items, so null comes back for
// other floors only. The pointer survives later additions to the map.
Pile* Terrain::find(Position position)
{
    if (const auto found = m_tiles.find(position); found != m_tiles.end())
        return &found->second;
    return position.z == FloorGround ? &lay(position, m_outside) : nullptr;
}

Pile& Terrain::ensure(Position position)
{
    Pile* pile = find(position);
    return pile ? *pile : lay(position, m_outside);
}

WorldItemPtr Terrain::itemWith(Position position, ThingAttr attribute)
{
    if (const Pile* pile = find(position)) {
        for (auto item = pile->rbegin(); item != pile->rend(); ++item) {
            if ((*item)->has(attribute))
                return *item;
        }
    }
    return nullptr;
}

bool Terrain::isWalkable(Position position)
{
    return itemWith(position, ThingAttr::Ground) && !itemWith(position, ThingAttr::NotWalkable);
}

Position parsePlace(const QString& text, Position origin)
{
    const QStringList parts = text.split(u',');
    // The clamp keeps the cast to int in range: 70000 becomes 65534.
    const auto part = [&](int index) { return int(std::clamp<qint64>(toNumber(parts[index]), -65534, 65534)); };
    if (parts.size() == 3)
        return {part(0), part(1), part(2)};
    if (parts.size() == 2 && origin.isValid())
        return origin.translated(part(0), part(1));
    throw StepError(format("\"%s\" is no place: write x,y,z or, from the player, dx,dy", text));
}

} // namespace velmo::sandbox
