/*
 * Tests which picture path a name resolves to, and what a widget shows once that path is set on
 * it. `spriteFor` sets a picture on one shared widget and reads back both the sprite and the
 * widget's own image, so consecutive calls also test the change from one state to the next.
 */
#include "engine/core/resources.h"
#include "engine/ui/creature_widget.h"
#include "gamelib/portrait.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

class Portraits : public testing::Test {
protected:
    static QString path(const QString& name) { return PortraitFolder + u'/' + name + ".png"; }

    /// The look type of the sprite that the path gives; 0 when it gives none.
    int spriteFor(const QString& picture)
    {
        const CreatureWidget sprite(portrait.setImage(picture).find("velmoLook"));
        // The widget keeps its picture only when no sprite covers it and the file exists;
        // otherwise its image must be empty.
        const bool drawn = !sprite.isVisible() && stage.client().resources().hasPicture(picture);
        EXPECT_EQ(portrait.get("image").toString(), drawn ? picture : QString()) << picture.toStdString();
        return sprite.isVisible() ? sprite.outfit().type : 0;
    }

    // Must stay ahead of `portrait`, which is built from the stage's root widget.
    scenario::Stage stage;
    Widget portrait = stage.ui().root().add("Portrait");
};

TEST_F(Portraits, AFormWithoutAPictureBorrowsThatOfItsSpecies)
{
    using enum PortraitFallback;
    const Resources& resources = stage.client().resources();
    // A picture of the form's own is used first, and the fallback argument limits which prefixes
    // may be dropped: with `Shiny` alone, "Mega Pikachu" keeps its name.
    EXPECT_EQ(portraitPath(resources, "Mega Charizard X"), path("mega charizard x"));
    EXPECT_EQ(portraitPath(resources, "Mega Pikachu Y"), path("pikachu"));
    EXPECT_EQ(portraitPath(resources, "Mega Pikachu", Shiny), path("mega pikachu"));
    EXPECT_EQ(portraitPath(resources, "Shiny Lugia"), path("shiny lugia"));
    EXPECT_EQ(portraitPath(resources, "Shiny Lugia", ShinyThenMega), path("lugia"));
    EXPECT_EQ(portraitPath(resources, "Shiny Nobody", Shiny), path("shiny nobody"));
    EXPECT_EQ(portraitPath(resources, "../topbutton"), "");
    EXPECT_EQ(sanitizeIconName(resources, "Mega Type: Null|"), "type_ null_");
}

TEST_F(Portraits, ASpriteStandsInUntilAnotherPictureIsSet)
{
    EXPECT_EQ(spriteFor(path("abra")), 966);
    // The leg colour is the fixed 95 that the built-in list gives to its looks.
    EXPECT_EQ(CreatureWidget(portrait["velmoLook"]).outfit().legs, 95);
    EXPECT_EQ(spriteFor("/modules/game_pokemonbar/topbutton.png"), 0);
    EXPECT_EQ(spriteFor(path("mega arceus x")), 3101);
    EXPECT_EQ(spriteFor(path("mega arceus z")), 0);
    // Species names are matched with their case, so a capital finds no look.
    EXPECT_EQ(spriteFor(path("Abra")), 0);
    // Not a portrait at all, so it reaches the widget as it stands.
    portrait.setImage(path("nobody|else"));
    EXPECT_EQ(portrait.get("image").toString(), path("nobody|else"));
}

TEST_F(Portraits, TheServerAddsReplacesAndHidesLooks)
{
    // The "X" message is not a list of looks, so arceus keeps 3101. In the "L" message abra and
    // novo have five numbers and count as sprites. The empty pikachu, the four numbers of eevee
    // and the space in mew's make three without, and "junk" has no "=" and is not counted.
    stage.run(R"(server 127 "X|arceus="
                 server 127 "L|abra=7,1,2,3,4;pikachu=;junk;eevee=1,2,3,4;mew=1,2,3,4, 5;novo=9,0,0,0,0"
                 logged "[PokeLooks] servidor mandou 2 sprite(s), 3 sem sprite")");
    for (const auto& [name, type] : {std::pair{"abra", 7}, {"pikachu", 0}, {"mew", 0}, {"novo", 9}, {"arceus", 3101}})
        EXPECT_EQ(spriteFor(path(name)), type) << name;
}

} // namespace
} // namespace velmo
