#include "game_pokemonmanager/cache.h"

#include "tools/testing/testing.h"

namespace velmo::manager {
namespace {

void feed(Cache& cache, std::initializer_list<const char*> records, qint64 now = 1000)
{
    for (const char* text : records)
        cache.apply(Record(text), now);
}

QStringList heldNames(const Cache& cache)
{
    QStringList names;
    for (const HeldItem& item : cache.heldItems)
        names << item.name;
    return names;
}

TEST(ManagerCache, TheBagListStartsAfreshAfterItsEnd)
{
    Cache cache;
    feed(cache, {"HELD_ITEM|7|Leftovers|2", "HELD_ITEM|8|Magnet|1", "HELD_ITEM|7|Leftovers|3", "HELD_END"});
    EXPECT_EQ(heldNames(cache), QStringList({"Magnet", "Leftovers"}));
    EXPECT_EQ(cache.heldItems.back().count, 3);

    feed(cache, {"HELD_ITEM|9|Lucky Egg|1|held||0|Y", "HELD_END"});
    EXPECT_EQ(heldNames(cache), QStringList({"Lucky Egg"}));

    feed(cache, {"HELD_END"});
    EXPECT_TRUE(cache.heldItems.empty());

    // An item that is gone from the bag takes its old entry with it.
    feed(cache, {"HELD_ITEM|7|Leftovers|1", "HELD_ITEM|7|Leftovers|0"});
    EXPECT_TRUE(cache.heldItems.empty());
}

TEST(ManagerCache, ASavedComboKeepsOnlyMoveNumbers)
{
    Cache cache;
    feed(cache, {"POKEMON|2|Pikachu|30", "COMBO|2|3,,1,x,0"});
    cache.select(2);
    EXPECT_EQ(cache.training().combo.draft(), Combo::Steps({3, 1}));

    cache.training().combo.add(5);
    EXPECT_TRUE(cache.training().combo.isDirty());
    feed(cache, {"COMBO|2|0"});
    EXPECT_TRUE(cache.training().combo.draft().isEmpty());
    EXPECT_FALSE(cache.training().combo.isDirty());
    EXPECT_EQ(cache.training().combo.draftText(), "0");
}

TEST(ManagerCache, EvolutionRowsBelongToTheLastStart)
{
    Cache cache;
    feed(cache, {"EVO|1|1|Raichu"});
    EXPECT_FALSE(cache.evo);

    feed(cache, {"EVO_START|1|Pikachu|5|0|2", "EVO|2|1|Raichu", "EVO|1|1|Raichu|0|0|9|1302|Thunder Stone|1|1|5"});
    ASSERT_TRUE(cache.evo);
    ASSERT_EQ(cache.evo->list.size(), 1u);
    EXPECT_EQ(cache.evo->list[1].stoneName, "Thunder Stone");
    EXPECT_FALSE(cache.evo->loading);
}

TEST(ManagerCache, AnIncubatorRecordSetsTheServersClock)
{
    Cache cache;
    feed(cache, {"INCUBATOR_STATE|1|1|0|5|1000|1120|4|300|-"}, 1000);
    const Incubator& slot = cache.hatchery.incubators[0];
    EXPECT_EQ(cache.hatchery.incubatorServerOffset, 120);
    EXPECT_TRUE(slot.crecheName.isEmpty());
    EXPECT_STREQ(slot.kind()->name, "5 MIN");

    feed(cache, {"INCUBATOR_STATE|2|1|0|5|1000", "INCUBATOR_STATE|7|1"}, 1000);
    EXPECT_EQ(cache.hatchery.incubatorServerOffset, 0);
    EXPECT_EQ(cache.hatchery.incubators[1].duration, incubatorDuration);

    feed(cache, {"INCUBATOR_STATE|3|1|0|5|1000|1000|0|43200|charmander"}, 1000);
    EXPECT_STREQ(cache.hatchery.incubators[2].kind()->name, "12 Hrs");
    EXPECT_EQ(cache.hatchery.incubators[2].crecheName, "charmander");
}

TEST(ManagerCache, AMegaFormKeepsItsSpeciesForTheStones)
{
    Cache cache;
    QString record = "POKEMON|1|Charizard|50";
    for (int field = 5; field < 59; ++field)
        record += "|";
    feed(cache, {qPrintable(record + "|Mega Charizard X"), "HELD_ITEM|3|Charizardite X|1|mega|charizard"});
    const Pokemon& member = cache.member();
    EXPECT_EQ(member.name, "Mega Charizard X");
    EXPECT_EQ(member.baseName, "Charizard");
    EXPECT_TRUE(cache.heldItems.front().fits(member));

    feed(cache, {qPrintable(record + "|-")});
    EXPECT_EQ(cache.member().name, "Charizard");
}

} // namespace
} // namespace velmo::manager
