/*
 * Checks how a Pokémon's name and server record become a tag's icon and bar colour, and how tags
 * move over the map. The first test is pure data, while the second drives a staged game through
 * script lines and compares widget positions between them.
 */
#include "engine/ui/map_widget.h"
#include "engine/ui/mouse.h"
#include "engine/world/game.h"
#include "game_pokeinfo/tag_looks.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo::pokeinfo {
namespace {

TEST(NameTags, TakeTheFirstGroupThatAPokemonHas)
{
    // The columns are the name, the record, the expected icon and the expected bar colour. The
    // first two rows differ at 100 against 99: the full value wins the "perfect" icon, while 99
    // falls through to "crown", though Shiny is listed before Lendario.
    const char* const cases[][4] = {
        {"Mew", "S|1|N|psychic||5|100|0|W|Lendario", "perfect", "#f2c400"},
        {"Mew", "S|1|N|psychic||5|99|0|W|Shiny,Lendario", "crown", "#f2c400"},
        {"Mega Onix [5]", "S|1|M|rock||1|0|0|W|Shiny", "", "#a35cff"},
        {"Onix", "S|1|M|rock||1|0|0|W|x, Shiny", "", "#a8903a"},
        {"Onix", "S|1|M|Rock", "", "#5fd35f"},
    };
    for (const auto& [name, record, icon, bar] : cases) {
        const PokemonLook look = PokemonLook::of(name, PokemonInfo::read(Record(record)));
        EXPECT_EQ(look.groupIcon, icon) << record;
        EXPECT_EQ(look.barColor.name(), bar) << record;
    }
    // The part after "~" is read as a colour. With nothing after it, the text stays whole, "~"
    // included.
    EXPECT_EQ(Title::read("Lider~#00ffff").color.name(), "#00ffff");
    EXPECT_EQ(Title::read("Lider~").text, "Lider~");
}

TEST(NameTags, SlideWithAStepWhileThePlayersStaysAndLetClicksThrough)
{
    // 100 ms into the step the tag must lie strictly between its two tiles, so a tag that jumps
    // would fail.
    scenario::Stage stage;
    stage.run("creature Rattata rattata 2,0 id=500 speed=100\n wait 20");
    const MapWidget map(stage.ui().root()["gameMapPanel"]);
    const Widget wild = map["tag500"];
    const Widget own = map[format("tag%d", stage.game().localPlayer()->id())];
    const QPoint start = wild.position();
    const QPoint steady = own.position();
    const int tile = int(map.geometry()->tileSize());
    EXPECT_EQ(stage.ui().mouse().widgetAt(wild.rect().topLeft()), map);

    stage.run("move-creature Rattata 3,0\n wait 100");
    EXPECT_THAT(wild.position().x() - start.x(), testing::AllOf(testing::Gt(0), testing::Lt(tile)));
    stage.run("wait 3000");
    EXPECT_EQ(wild.position(), start + QPoint(tile, 0));

    // The player's own step moves the map beneath the tag, so the wild one drifts left while the
    // player's keeps its exact place.
    stage.run("key Right\n wait 100");
    EXPECT_LT(wild.position().x(), start.x() + tile);
    EXPECT_EQ(own.position(), steady);
}

} // namespace
} // namespace velmo::pokeinfo
