/*
 * These tests pin how an offer text is split into moves and a Pokémon part, how judge() words its
 * verdict, and how names and cooldowns are shown. The parsing tests feed raw channel text to
 * TmOffer::read(), while the verdict test builds its values by hand, so that a change in the
 * parser cannot upset it. The hints are compared letter by letter, so a new wording in judge() has
 * to be repeated here.
 */
#include "game_tmsystem/tm_offer.h"
#include "tools/testing/testing.h"

namespace velmo::tmsystem {
namespace {

using testing::ElementsAre;

QStringList names(const TmOffer& offer)
{
    QStringList names;
    for (const TmMove& move : offer.moves)
        names << move.name;
    return names;
}

TEST(TmOffer, MovesComeInWholeGroupsOfSevenSortedByTypeAndLevel)
{
    EXPECT_THAT(names(TmOffer::read("Surf|1000|2|0|0|40|WATER||Ember|1500|1|1|4|30|fire")),
                ElementsAre("Ember", "Surf"));
    // Nineteen fields make two groups of seven and five left over, so C is dropped. B comes before
    // A because both are fire and 5 is below 9.
    const TmOffer cut = TmOffer::read("A|1|1|1|1|9|fire|B|1|1|1|1|5|fire|C|1|1|1|1");
    EXPECT_THAT(names(cut), ElementsAre("B", "A"));
    EXPECT_EQ(cut.moves.front().type, "fire");
    // Without the "#VELMO#" mark the Pokémon keeps its defaults, and level 999 lets it reach
    // ordinary moves.
    EXPECT_EQ(cut.pokemon.level, 999);
    EXPECT_EQ(cut.pokemon.disks, 0);
}

TEST(TmOffer, ThePokemonPartKeepsItsEmptyFields)
{
    const TmOffer offer = TmOffer::read("A|1|1|1|1|9|fire#VELMO#Charizard||7|Ember;;-;Surf|39401");
    EXPECT_EQ(offer.pokemon.name, "Charizard");
    EXPECT_EQ(offer.pokemon.level, 999);
    EXPECT_EQ(offer.pokemon.disks, 7);
    EXPECT_EQ(offer.pokemon.slot(1), "Ember");
    // A lone "-" marks a free slot just as an empty entry does, and slot 12 lies past the four
    // entries sent.
    EXPECT_EQ(offer.pokemon.slot(3), "");
    EXPECT_EQ(offer.pokemon.slot(4), "Surf");
    EXPECT_EQ(offer.pokemon.slot(12), "");
    EXPECT_EQ(offer.pokemon.diskItem, 39401);
}

TEST(TmOffer, TheHintSpeaksOfTheFirstThingMissing)
{
    // Slot 1 is free by its "-", slot 2 is taken, and slot 3 lies beyond the list and so counts as
    // free.
    const TmPokemon pokemon{.name = "Abra", .level = 20, .disks = 2, .slots = {"-", "psybeam"}};
    const TmMove high{.name = "Psychic", .cost = "5", .level = 50};
    const TmMove cheap{.name = "Confusion", .cost = "1", .level = 10};
    const TmMove traded{.name = "Teleport", .cost = "dragon scale", .level = 10};
    struct Case {
        const TmMove* move;
        std::optional<int> slot;
        bool possible;
        QString hint;
    };
    const Case cases[] = {
        {nullptr, 1, false, ""},
        {&high, 1, false, "Clean Disk insuficiente (2/5)."},
        {&cheap, std::nullopt, false, "Escolha um slot acima."},
        {&cheap, 1, true, ""},
        {&cheap, 2, true, "Vai substituir Psybeam no M2."},
        {&traded, 3, true, ""},
    };
    for (const Case& one : cases) {
        const TmVerdict verdict = judge(pokemon, one.move, one.slot);
        EXPECT_EQ(verdict.possible, one.possible) << one.hint.toStdString();
        EXPECT_EQ(verdict.hint, one.hint);
    }
    // One disk is affordable here, so the level hint stays. In the case of the move that costs 5,
    // both checks fail and the disk hint replaces it.
    const TmMove costly{.name = "Psychic", .cost = "1", .level = 50};
    EXPECT_EQ(judge(pokemon, &costly, 1).hint, "Seu pokemon precisa do nivel 50.");
}

TEST(TmOffer, WordsAndSeconds)
{
    EXPECT_EQ(capitalWords("x-scissor"), "X-scissor");
    EXPECT_EQ(capitalWords("king's shield"), "King's Shield");
    EXPECT_EQ(capitalWords("u-turn  hit 2"), "U-turn  Hit 2");
    EXPECT_EQ(secondsText(1500), "1.5");
    EXPECT_EQ(secondsText(2000), "2");
    EXPECT_EQ(secondsText(0), "0");
}

} // namespace
} // namespace velmo::tmsystem
