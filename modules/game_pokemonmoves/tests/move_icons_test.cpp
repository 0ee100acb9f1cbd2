/*
 * Checks which type and glyph a move's name leads to, and how its icon is drawn on a plain
 * picture. Both tests run on an offline stage and reach the module through its client.
 */
#include "game_pokemonmoves/pokemonmoves.h"

#include "engine/core/resources.h"
#include "gamelib/pokemon_type.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

#include <QDir>
#include <QImage>

namespace velmo::pokemonmoves {
namespace {

class MoveIconsTest : public testing::Test {
protected:
    // The stage must come first, as the two references below point into its client.
    scenario::Stage stage{{.offline = true}};
    Resources& resources = stage.client().resources();
    PokemonMoves& moves = static_cast<PokemonMoves&>(*stage.client().modules().find("game_pokemonmoves"));
};

TEST_F(MoveIconsTest, TheTableGivesTheTypeAndTheFirstRuleTheGlyph)
{
    // A listed name takes its type from the table, whatever its case, while the glyph follows the
    // words: "Sucker Punch" is dark but has the fist. An unlisted "made-up punch" gets both from
    // its name, and one that fits nothing, even an empty one, ends at normal and burst.
    const char* const cases[][3] = {
        {"Charge Beam", "electric", "beam"},
        {"WEATHER BALL", "normal", "weather"},
        {"rest", "psychic", "sleep"},
        {"Sucker Punch", "dark", "fist"},
        {"made-up punch", "fighting", "fist"},
        {"psyzzz", "psychic", "eye"},
        {"haze", "ice", "snow"},
        {"zzz", "normal", "burst"},
        {"", "normal", "burst"},
    };
    for (const auto& [name, type, glyph] : cases) {
        EXPECT_EQ(moves.getMoveIcon(name).type, type) << name;
        EXPECT_EQ(moves.getMoveIcon(name).glyphName, glyph) << name;
    }
    // A table entry with an unknown type or without its pictures fails here under its own name.
    for (const QString& name : moves.MOVE_TYPES().keys()) {
        const MoveIcon& icon = moves.getMoveIcon(name);
        EXPECT_TRUE(PokemonType::find(icon.type) && resources.hasPicture(icon.background)
                    && resources.hasPicture(icon.glyph))
            << qPrintable(name);
    }
}

TEST_F(MoveIconsTest, AWidgetKeepsOneTintedGlyphWhichACustomPictureHides)
{
    const QTemporaryDir mods;
    const QString custom = "/game_pokemonmoves/moves_icon/custom";
    QDir().mkpath(mods.path() + custom);
    // The file bears the move's name in lower case, which is how "Razor Leaf" finds it.
    QImage(36, 36, QImage::Format_Mono).save(mods.path() + custom + "/razor leaf.png");
    resources.addSearchPath(mods.path());

    const Widget picture = stage.ui().overlay().add("Picture");
    moves.applyMoveIcon(picture, "Razor Leaf", 40);
    EXPECT_EQ(picture.get("image").toString(), custom + "/razor leaf.png");
    EXPECT_FALSE(picture["velmoGlyph"].isVisible());

    // Without a size the picture keeps the 40 by 40 of the first call.
    moves.applyMoveIcon(picture, "Thunderbolt");
    EXPECT_EQ(std::ranges::count(picture.children(), QString("velmoGlyph"), &Widget::id), 1);
    EXPECT_EQ(stage.ui().screenshot().pixelColor(20, 20).name(), "#0a1320");
}

} // namespace
} // namespace velmo::pokemonmoves
