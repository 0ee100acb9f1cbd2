/*
 * Builds one frame's scene from the map. It finds the highest opaque floor of each screen cell,
 * then goes from the lowest visible floor up, so that nearer floors are drawn over farther ones,
 * and skips much of what opaque floors hide. A painter appends quads to the scene's world and
 * gathers lights, which become the light map at the end. With a `worldMade` callback the world
 * leaves in two parts, and quads that were handed over must not change afterwards.
 */
#include "engine/render/scene_builder.h"

#include "engine/render/attached_effects.h"
#include "engine/render/looks.h"
#include "engine/render/overlay.h"
#include "engine/render/pictures.h"
#include "engine/render/shaders.h"
#include "engine/render/thing_painter.h"

#include <QtMath>

namespace velmo {
namespace {

/// Things this many tiles beyond the right and the lower edge may still reach into view.
constexpr int Overhang = 2;
constexpr int MaxElevation = 24;
constexpr QRgb White = 0xffffffff;
constexpr Light CaveLight{80, 0xffc8d2ff};
/// The player always sees a little.
constexpr Light OwnLight{3, 0xffd8cdb8};

/// Walks the screen as a grid of cells. Each cell shows one tile of every visible floor.
class SceneBuilder {
public:
    // Members are initialized in the order of their declaration: the floors and the first tile
    // need the view, and the painter needs the scene that it fills.
    explicit SceneBuilder(const SceneInput& input)
        : m_in(input), m_view(input.projection), m_floors(input.map.visibleFloors(m_view.camera)),
          m_first(m_view.positionAt(m_view.viewport.topLeft(), m_view.camera.z).translated(-1, -1)),
          m_painter(input.pictures, input.shaders, input.effects, input.now, m_scene.world)
    {
        // The grid has one tile of margin before the view and `Overhang` after it: with view
        // corners on x 10 and 24 it starts at 9 and is 24 - 9 + 1 + 2 = 18 wide.
        const Position last = m_view.positionAt(m_view.viewport.bottomRight(), m_view.camera.z);
        m_grid = QSize(last.x - m_first.x + 1 + Overhang, last.y - m_first.y + 1 + Overhang);
    }

    // Runs once per builder, since it moves the scene out. The floors read what the backdrop
    // finds, and the overlay needs the creatures that the floors note in `m_standing`.
    Scene build()
    {
        m_scene.world.reserve(size_t(cellCount()) * 3);
        addBackdrop();
        for (int z = m_floors.lowest; z >= m_floors.highest; --z)
            addFloor(z);
        handOver();
        addLight();
        const Millis overlayChange = addOverlay(m_in, m_standing, m_floors, m_scene.overlay);
        m_scene.nextChange = std::min(m_painter.nextChange(), overlayChange);
        dropOutOfView(m_scene.world, m_scene.drawnEarly);
        return std::move(m_scene);
    }

private:
    struct Walker {
        int cell;
        const Creature* creature;
        QPoint corner;
    };

    int cellCount() const { return m_grid.width() * m_grid.height(); }
    QRect cellRect(int cell) const
    {
        return {m_view.corner(positionOf(cell, m_view.camera.z)), QSize(1, 1) * m_view.tileSize};
    }

    Position positionOf(int cell, int z) const
    {
        // A higher floor is shown shifted up and left, so a cell holds a tile with larger x and y
        // there. In a grid 18 wide, cell 20 is column 2, row 1; one floor above the camera the
        // slant is -1, which gives first.x + 3 and first.y + 2.
        const int slant = z - m_first.z;
        return {m_first.x + cell % m_grid.width() - slant, m_first.y + cell / m_grid.width() - slant, z};
    }

    /// The last cell that a tile-sized square at `corner` overlaps; -1 outside the grid.
    int cellAt(QPoint corner) const
    {
        // With tiles of 64 pixels, a creature 16 pixels into column 3 ends at 16 + 63 = 79, and so
        // belongs to column 4.
        const Position last = m_view.positionAt(corner + QPoint(1, 1) * (m_view.tileSize - 1), m_first.z);
        const QPoint cell(last.x - m_first.x, last.y - m_first.y);
        return QRect({}, m_grid).contains(cell) ? cell.y() * m_grid.width() + cell.x() : -1;
    }

    // Smaller z is higher. An opaque tile does not cover its own floor, just those below it.
    bool isCovered(int cell, int z) const { return m_coveringFloor[size_t(cell)] < z; }

    /// Whether the cells that something large on this one reaches into are covered too.
    bool isBuried(int cell, int z) const
    {
        // Large things reach up and to the left. The first row has no cells above it and never
        // counts as buried.
        const int above = cell - m_grid.width();
        return above > 0 && isCovered(cell, z) && isCovered(cell - 1, z) && isCovered(above, z)
               && isCovered(above - 1, z);
    }

    /// Finds the highest opaque floor of each cell, and blacks out the cells that have none.
    void addBackdrop()
    {
        m_coveringFloor.resize(size_t(cellCount()));
        for (int cell = 0; cell < cellCount(); ++cell) {
            int z = m_floors.highest;
            // With floors 5 to 7 and an opaque tile on 6 the result is 6, which covers floor 7
            // alone. Without an opaque tile it is 8, which covers nothing.
            while (z <= m_floors.lowest && !isOpaque(m_in.map.tile(positionOf(cell, z))))
                ++z;
            m_coveringFloor[size_t(cell)] = z;
            if (z > m_floors.lowest)
                m_scene.world.push_back({&Pictures::solid(), cellRect(cell), qRgb(0, 0, 0), nullptr, true});
        }
    }

    /// Gives what the world has gained to be drawn at once.
    void handOver()
    {
        if (!m_in.worldMade)
            return;
        // Filters just the new quads: `drawnEarly` must keep matching the front part that was
        // already handed over. Without a callback it stays 0, and build() filters the whole world
        // at the end.
        dropOutOfView(m_scene.world, m_scene.drawnEarly);
        m_in.worldMade(std::span(m_scene.world).subspan(m_scene.drawnEarly), m_view.viewport);
        m_scene.drawnEarly = m_scene.world.size();
    }

    void dropOutOfView(Quads& quads, size_t from = 0) const
    {
        const auto outOfView = [this](const Quad& quad) { return !quad.rect.intersects(m_view.viewport); };
        quads.erase(std::remove_if(quads.begin() + ptrdiff_t(from), quads.end(), outOfView), quads.end());
    }

    static bool isOpaque(const Tile* tile) { return tile && tile->isOpaque(); }
    const ThingType& typeOf(const Item& item) const
    {
        return typeOrUnknown(m_in.pictures.things(), ThingCategory::Item, item.id());
    }

    void addFloor(int z)
    {
        std::vector<const Tile*> tiles(size_t(cellCount()), nullptr);
        for (int cell = 0; cell < cellCount(); ++cell) {
            // Buried cells keep a null tile. A cell that is merely covered keeps its tile, as
            // something large on it may show in a neighbouring cell.
            if (!isBuried(cell, z))
                tiles[size_t(cell)] = m_in.map.tile(positionOf(cell, z));
        }
        const size_t firstLight = m_painter.lights().size();

        // All grounds come first: they need no blending, and must not cut into a creature that leaves them.
        for (int cell = 0; cell < cellCount(); ++cell) {
            if (tiles[size_t(cell)] && !isCovered(cell, z))
                addGround(*tiles[size_t(cell)]);
        }
        if (z == m_floors.lowest)
            handOver();
        const std::vector<Walker> walkers = walkersOn(z);
        auto walker = walkers.begin();
        for (int cell = 0; cell < cellCount(); ++cell) {
            const Tile* tile = tiles[size_t(cell)];
            if (tile)
                addLyingItems(*tile);
            // Walkers are sorted by cell, so one iterator keeps pace with the loop. A creature is
            // drawn over the lying items of its cell and under the top ones, even where there is
            // no tile.
            for (; walker != walkers.end() && walker->cell == cell; ++walker)
                addCreature(*walker);
            if (tile)
                addTopItems(*tile);
        }
        addEffects(z);
        dropCoveredLights(firstLight, z);
    }

    void addGround(const Tile& tile)
    {
        if (tile.items.empty())
            return;
        const Item& ground = *tile.items.front();
        const ThingType& type = typeOf(ground);
        if (!type.has(ThingAttr::Ground))
            return;
        const size_t first = m_scene.world.size();
        m_painter.item(ground, type, m_view.corner(tile.position));
        // The item may have added several quads or none. A tint or a shader could let what lies
        // below show through, so such a quad is blended.
        for (Quad& quad : std::span(m_scene.world).subspan(first))
            quad.opaque = quad.picture->opaque && quad.color == White && !quad.shader;
    }

    void addLyingItems(const Tile& tile)
    {
        const QPoint corner = m_view.corner(tile.position);
        m_painter.effects(m_in.effects.on(tile.position), false, corner);
        int elevation = 0;
        for (const ItemPtr& item : tile.items) {
            const ThingType& type = typeOf(*item);
            if (type.has(ThingAttr::OnTop))
                continue;
            if (item != tile.items.front() || !type.has(ThingAttr::Ground))
                m_painter.item(*item, type, corner - lift(elevation));
            // Added after drawing, so that an item lifts just those that follow: elevations of 0,
            // 8 and 8 are drawn at 0, 0 and 8. The ground counts too, though it was drawn earlier.
            elevation += type.elevation;
        }
    }

    void addTopItems(const Tile& tile)
    {
        const QPoint corner = m_view.corner(tile.position);
        for (const ItemPtr& item : tile.items) {
            if (const ThingType& type = typeOf(*item); type.has(ThingAttr::OnTop))
                m_painter.item(*item, type, corner);
        }
        m_painter.effects(m_in.effects.on(tile.position), true, corner);
    }

    // Moves up and left by the same amount; a stack stops rising at `MaxElevation`.
    QPoint lift(int elevation) const { return QPoint(1, 1) * m_view.pixels(std::min(elevation, MaxElevation)); }

    /// In drawing order: each comes after the last of the tiles that it stands between.
    std::vector<Walker> walkersOn(int z) const
    {
        std::vector<Walker> walkers;
        for (const auto& [id, creature] : m_in.map.creatures()) {
            if (creature->position.z != z || creature->kind == CreatureType::Hidden)
                continue;
            const QPoint corner = m_view.corner(*creature, m_in.now);
            if (const int cell = cellAt(corner); cell >= 0 && !isBuried(cell, z))
                walkers.push_back({cell, creature.get(), corner});
        }
        // Within a cell, whoever is lower on the screen comes later, and the local player after
        // others at the same height. The id settles the rest, so that creatures on one spot do not
        // swap between frames.
        std::ranges::sort(walkers, {}, [](const Walker& walker) {
            return std::tuple(walker.cell, walker.corner.y(), walker.creature->isLocalPlayer(), walker.creature->id());
        });
        return walkers;
    }

    void addCreature(const Walker& walker)
    {
        const Creature& creature = *walker.creature;
        const Tile* tile = m_in.map.tile(creature.position);
        const QPoint corner = walker.corner - lift(tile ? tile->elevation() : 0);
        const QRect body = m_painter.creature(creature, corner);
        const QPoint center = corner + QPoint(1, 1) * (m_view.tileSize / 2);
        if (creature.isLocalPlayer())
            m_painter.lights().push_back({center, OwnLight});
        // Creatures hidden by a higher floor, or on another floor than the camera, get no anchor.
        // It lies at the top middle of the body, or at the centre of the tile square when the body
        // is empty.
        if (creature.position.z == m_view.camera.z && !isCovered(walker.cell, creature.position.z)
            && m_view.viewport.contains(center))
            m_standing.push_back({&creature, body.isEmpty() ? center : QPoint(body.center().x(), body.top())});
    }

    void addEffects(int z)
    {
        const Things& things = m_in.pictures.things();
        for (const Effect& effect : m_in.map.effects()) {
            if (effect.position.z != z)
                continue;
            m_painter.changesIn(0ms);
            const ThingType& type = typeOrUnknown(things, ThingCategory::Effect, effect.id);
            // With 4 phases, a progress of 0.6 gives phase 2. A progress of 1 would give 4, so the
            // next line holds it at 3.
            const int phase = int(progress(effect, m_in.now) * type.phases);
            m_painter.frame(type, {effect.position.x, effect.position.y, std::min(phase, type.phases - 1)},
                            m_view.corner(effect.position));
        }
        for (const Missile& missile : m_in.map.missiles()) {
            if (missile.from.z != z)
                continue;
            m_painter.changesIn(0ms);
            const ThingType& type = typeOrUnknown(things, ThingCategory::Missile, missile.id);
            const QPoint from = m_view.corner(missile.from);
            const Frame frame{.x = int(missile.from.directionTo(missile.to)), .phase = loopPhase(type, m_in.now)};
            // A quarter of the way to a tile 64 pixels off, it is drawn 16 pixels from its start.
            m_painter.frame(type, frame, from + (m_view.corner(missile.to) - from) * progress(missile, m_in.now));
        }
    }

    /// A lamp does not shine through the floor above it.
    void dropCoveredLights(size_t first, int z)
    {
        std::vector<LightSource>& lights = m_painter.lights();
        const auto covered = [&](const LightSource& source) {
            // cellAt() adds the same offset again, so this finds the cell of the centre itself: 96
            // - 63 + 63.
            const int cell = cellAt(source.center - QPoint(1, 1) * (m_view.tileSize - 1));
            return cell < 0 || isCovered(cell, z);
        };
        lights.erase(std::remove_if(lights.begin() + ptrdiff_t(first), lights.end(), covered), lights.end());
    }

    void addLight()
    {
        const Light daylight = m_view.camera.z > FloorGround ? CaveLight : m_in.map.worldLight();
        const QRgb ambient = ambientLight(daylight, m_in.options.minimumAmbientLight);
        // Multiplying by white changes nothing, so the light stays null.
        if (!m_in.options.lights || ambient == White)
            return;
        m_scene.lightRect = QRect(m_view.corner(m_first), m_grid * m_view.tileSize);
        m_scene.light = lightMap(m_scene.lightRect, m_view.tileSize, ambient, m_painter.lights());
    }

    const SceneInput& m_in;
    const Projection& m_view;
    FloorRange m_floors;
    /// The tile of the camera's floor in the first cell.
    Position m_first;
    QSize m_grid;
    // For each cell the z of its highest opaque floor, or one more than the lowest visible floor
    // if it has none.
    std::vector<int> m_coveringFloor;
    std::vector<NameAnchor> m_standing;
    Scene m_scene;
    ThingPainter m_painter;
};

} // namespace

Scene buildScene(const SceneInput& input)
{
    const Projection& view = input.projection;
    if (!view.camera.isOnMap() || view.viewport.isEmpty())
        return {};
    input.pictures.prepare(view.tileSize, view.pixelRatio);
    Scene scene = SceneBuilder(input).build();
    scene.viewport = view.viewport;
    scene.shader = input.shaders.find(input.options.shader);
    // A shader that reads the time can look different in each frame, so the scene is due again at
    // once.
    if (scene.shader && scene.shader->source.contains("u_time"))
        scene.nextChange = input.now;
    scene.seconds = shaderSeconds(input.now);
    return scene;
}

} // namespace velmo
