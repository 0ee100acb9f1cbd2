/*
 * Checks how the cache, the held item bag, the evolution list and the hatchery take in records.
 * Each test builds its own objects and feeds them short literal records, so no test depends on
 * another. The order of records within a test matters, since most checks concern what a later
 * record does to earlier state. Fields count from 1, and the first is the record's name.
 */
#include "game_pokemonmanager/cache.h"
#include "game_pokemonmanager/evolution.h"
#include "game_pokemonmanager/hatchery.h"

#include "tools/testing/testing.h"

namespace velmo::manager {
namespace {

// Keeps the bag's own order, so comparing the lists checks positions as well as names.
QStringList heldNames(const HeldBag& bag)
{
    QStringList names;
    for (const HeldItem& item : bag.items())
        names << item.name;
    return names;
}

TEST(ManagerCache, TheBagListStartsAfreshAfterItsEnd)
{
    HeldBag bag;
    const auto add = [&](const char* record) { bag.add(HeldItem::read(Record(record))); };
    add("HELD_ITEM|7|Leftovers|2");
    add("HELD_ITEM|8|Magnet|1");
    add("HELD_ITEM|7|Leftovers|3");
    bag.end();
    // The second record for item 7 replaces the first and moves it to the back, behind Magnet.
    EXPECT_EQ(heldNames(bag), QStringList({"Magnet", "Leftovers"}));
    EXPECT_EQ(bag.items().back().count, 3);

    add("HELD_ITEM|9|Lucky Egg|1|held||0|Y");
    bag.end();
    EXPECT_EQ(heldNames(bag), QStringList({"Lucky Egg"}));

    // Ending a list with nothing added since the last end leaves the bag empty.
    bag.end();
    EXPECT_TRUE(bag.items().empty());

    // An item that is gone from the bag takes its old entry with it.
    add("HELD_ITEM|7|Leftovers|1");
    add("HELD_ITEM|7|Leftovers|0");
    EXPECT_TRUE(bag.items().empty());
}

TEST(ManagerCache, ASavedComboKeepsOnlyMoveNumbers)
{
    Cache cache;
    cache.add(Pokemon::read(Record("POKEMON|2|Pikachu|30")));
    cache.trainingOf(2)->combo.setSaved(Record("COMBO|2|3,,1,x,0").list(3));
    cache.select(2);
    // The blank, the x and the 0 are dropped, and the order of the rest is kept.
    EXPECT_EQ(cache.training().combo.draft(), Combo::Steps({3, 1}));

    cache.draft().add(5);
    EXPECT_TRUE(cache.training().combo.isDirty());
    // A saved combo replaces the unsaved step 5 as well, so the draft is no longer dirty. An empty
    // combo is written as "0".
    cache.trainingOf(2)->combo.setSaved(Record("COMBO|2|0").list(3));
    EXPECT_TRUE(cache.training().combo.draft().isEmpty());
    EXPECT_FALSE(cache.training().combo.isDirty());
    EXPECT_EQ(cache.training().combo.draftText(), "0");
    EXPECT_EQ(cache.trainingOf(7), nullptr);
}

TEST(ManagerCache, EvolutionRowsBelongToTheLastStart)
{
    Evolution evo = Evolution::start(Record("EVO_START|1|Pikachu|5|0|2"));
    EXPECT_TRUE(evo.loading);
    // Field 2 must match the 1 of the start record; this row carries 2 and is refused. The
    // accepted row ends the loading state.
    EXPECT_FALSE(evo.add(Record("EVO|2|1|Raichu")));
    EXPECT_TRUE(evo.add(Record("EVO|1|1|Raichu|0|0|9|1302|Thunder Stone|1|1|5")));
    ASSERT_EQ(evo.list.size(), 1u);
    EXPECT_EQ(evo.list[1].stoneName, "Thunder Stone");
    EXPECT_FALSE(evo.loading);
}

TEST(ManagerCache, AnIncubatorRecordSetsTheServersClock)
{
    Hatchery hatchery;
    hatchery.readSlot(Record("INCUBATOR_STATE|1|1|0|5|1000|1120|4|300|-"), 1000);
    const Incubator& slot = hatchery.incubators[0];
    // The offset is field 7 less the local time: 1120 - 1000 = 120.
    EXPECT_EQ(hatchery.incubatorServerOffset, 120);
    EXPECT_TRUE(slot.crecheName.isEmpty());
    EXPECT_STREQ(slot.kind()->name, "5 MIN");

    // This record stops before field 7, so the offset is expected to return to 0 and the duration
    // to its default.
    hatchery.readSlot(Record("INCUBATOR_STATE|2|1|0|5|1000"), 1000);
    hatchery.readSlot(Record("INCUBATOR_STATE|7|1"), 1000);
    EXPECT_EQ(hatchery.incubatorServerOffset, 0);
    EXPECT_EQ(hatchery.incubators[1].duration, incubatorDuration);

    hatchery.readSlot(Record("INCUBATOR_STATE|3|1|0|5|1000|1000|0|43200|charmander"), 1000);
    EXPECT_STREQ(hatchery.incubators[2].kind()->name, "12 Hrs");
    EXPECT_EQ(hatchery.incubators[2].crecheName, "charmander");
}

TEST(ManagerCache, AMegaFormKeepsItsSpeciesForTheStones)
{
    Cache cache;
    QString record = "POKEMON|1|Charizard|50";
    // Adds 54 empty fields, 5 to 58, so that the text appended next lands in field 59, where the
    // form's name is read.
    for (int field = 5; field < 59; ++field)
        record += "|";
    cache.add(Pokemon::read(Record(record + "|Mega Charizard X")));
    const Pokemon& member = cache.member();
    EXPECT_EQ(member.name, "Mega Charizard X");
    EXPECT_EQ(member.baseName, "Charizard");
    EXPECT_TRUE(HeldItem::read(Record("HELD_ITEM|3|Charizardite X|1|mega|charizard")).fits(member));

    // A dash there means no special form, so the species name is shown again.
    cache.add(Pokemon::read(Record(record + "|-")));
    EXPECT_EQ(cache.member().name, "Charizard");
}

} // namespace
} // namespace velmo::manager
