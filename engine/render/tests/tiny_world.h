/*
 * Sets up a complete little world for render tests: types and sprites are made in memory, written
 * to a temporary folder and read back through the normal loaders. The constructor then lays the
 * grass, puts the player in the middle and points the camera at it. Tests change tiles with `lay`,
 * add creatures with `spawn` and get the result from `scene`, which reads the map, options and
 * clock as they are at that moment.
 */
#pragma once

#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "engine/render/attached_effects.h"
#include "engine/render/pictures.h"
#include "engine/render/scene_builder.h"
#include "engine/render/shaders.h"
#include "engine/world/asset_format.h"
#include "engine/world/things.h"
#include "tools/testing/testing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTemporaryDir>

namespace velmo {

/// A meadow with a player in its middle, seen at 64 pixels to the tile, in sprites of one flat colour each.
class TinyWorld : public testing::Test {
protected:
    // Ids count within a category, so an item, a creature and an effect can all have the id 1.
    enum Id { Grass = 1, Roof, Box, Arch, Lamp, Unknown, Person = 1, Spark = 1 };
    static constexpr QRgb GrassColor = 0xff00c800, RoofColor = 0xffc80000, BoxColor = 0xff804000,
                          ArchColor = 0xff808080, UnknownColor = 0xffff00ff, SparkColor = 0xffffff00,
                          White = 0xffffffff;
    static constexpr Position Home{100, 100, FloorGround};
    /// What a person covers of its tile.
    static constexpr QRect Body{16, 16, 32, 32};

    TinyWorld()
    {
        // Has to come first, as items and creatures are made from the loaded types.
        loadThings();
        // The grass is 25 by 21 tiles and the view 15 by 11, so it reaches 5 tiles past each edge
        // of the view.
        for (int y = -10; y <= 10; ++y) {
            for (int x = -12; x <= 12; ++x)
                lay(Home.translated(x, y), {Grass});
        }
        player = spawn(1, Home);
        geometry.resize({15 * 64, 11 * 64});
        geometry.follow(player);
    }

    // Replaces the items of the tile, lowest first, and leaves its creatures; an empty list takes
    // the grass away too. Ids without a type are allowed.
    void lay(Position position, std::initializer_list<int> ids)
    {
        std::vector<ItemPtr> items;
        for (const int id : ids)
            items.push_back(std::make_shared<Item>(things, id));
        map.setItems(position, items);
    }

    // The id 1 is taken by the player, so tests pass others.
    CreaturePtr spawn(CreatureId id, Position position)
    {
        const auto creature = std::make_shared<Creature>(things, id);
        creature->outfit.type = Person;
        map.addCreature(creature, position);
        return creature;
    }

    // Without a callback the world comes only in the returned scene.
    Scene scene(WorldMade worldMade = {})
    {
        return buildScene(
            {map, pictures, shaders, effects, options, geometry.projection(), scheduler.now(), std::move(worldMade)});
    }
    QPoint middleOf(Position position) const { return geometry.tileRect(position).center().toPoint(); }

    // The clock stands still until a test advances it, which lets times be compared exactly. The
    // members below are built in this order and take references to earlier ones, so the order has
    // to stay.
    Scheduler scheduler{Scheduler::Time::Manual};
    Things things;
    Resources resources{QCoreApplication::applicationDirPath() + "/../share/velmo/data"};
    Map map{things, scheduler};
    MapGeometry geometry{map, scheduler};
    Pictures pictures{things, resources};
    Shaders shaders{resources};
    AttachedEffects effects{things, scheduler};
    MapOptions options{.names = false, .healthBars = false};
    CreaturePtr player;

private:
    void loadThings()
    {
        std::vector<assets::SpriteEntry> entries;
        QByteArray pixels;
        // Notes the offset before the pixels are appended: the first sprite starts at 0, the
        // second at the packed size of the first. The id is the count of entries so far, so ids
        // start at 1. The painter is a temporary and has finished before the image is packed.
        const auto sprite = [&](QRgb color, QRect area = {0, 0, 64, 64}) {
            QImage image = transparentImage({64, 64});
            QPainter(&image).fillRect(area, QColor(color));
            const QByteArray packed = assets::packPixels(image);
            entries.push_back({quint32(pixels.size()), quint32(packed.size()), 64, 64});
            pixels += packed;
            return SpriteId(entries.size());
        };
        const auto item = [](int id, SpriteId picture, std::initializer_list<ThingAttr> attributes = {}) {
            ThingType type{.category = ThingCategory::Item,
                           .id = id,
                           .name = id == Unknown ? "unknown" : QString::number(id),
                           .sprites = {picture}};
            for (const ThingAttr attribute : attributes)
                type.attributes.set(size_t(attribute));
            return type;
        };
        ThingType lamp = item(Lamp, sprite(White, {30, 0, 4, 4}), {ThingAttr::Light});
        lamp.light = {2, White};
        // The four sprites of the person run through the rows first and then the layers: body,
        // addon, mask of the body, mask of the addon. Yellow marks the head's colour and blue that
        // of the feet. Both phases of the spark look alike, so the tests can't tell them apart by
        // colour.
        const assets::TypeTable table{
            .types = {
                item(Grass, sprite(GrassColor), {ThingAttr::Ground, ThingAttr::FullGround}),
                item(Roof, sprite(RoofColor), {ThingAttr::Ground, ThingAttr::FullGround}),
                item(Box, sprite(BoxColor)),
                item(Arch, sprite(ArchColor), {ThingAttr::OnTop}),
                lamp,
                item(Unknown, sprite(UnknownColor)),
                // The upper half of the body takes the head's colour; the addon lies in the corner.
                {.category = ThingCategory::Creature,
                 .id = Person,
                 .name = "person",
                 .patternsY = 2,
                 .layers = 2,
                 .sprites = {sprite(White, Body), sprite(White, {0, 0, 8, 8}), sprite(0xffffff00, {16, 16, 32, 16}),
                             sprite(0xff0000ff, {0, 0, 8, 8})}},
                {.category = ThingCategory::Effect,
                 .id = Spark,
                 .name = "spark",
                 .phases = 2,
                 .phaseDuration = 100ms,
                 .sprites = {sprite(SparkColor), sprite(SparkColor)}},
            }};
        files::writeAtomically(m_folder.filePath("types"), assets::encodeTypes(table));
        // Offsets count from the start of the pixels, so the index goes in front without changing
        // them.
        files::writeAtomically(m_folder.filePath("sprites"), assets::encodeSpriteIndex(entries) + pixels);
        EXPECT_TRUE(things.loadTypes(m_folder.filePath("types")) && things.loadSprites(m_folder.filePath("sprites")));
    }

    // Exists before the constructor's body runs, so `loadThings` can already write to it.
    QTemporaryDir m_folder;
};

} // namespace velmo
