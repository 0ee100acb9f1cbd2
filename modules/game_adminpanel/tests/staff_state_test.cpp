/*
 * Pins down the text formats that the staff code reads and writes: favourites, attribute rows,
 * editor stats, and the STAFF and STATE records that set rank and role. Good and malformed entries
 * stand side by side in one input, so a case shows what is dropped, what falls back on a default
 * and what stays as it was. The record test reuses one StaffState from step to step, so its later
 * expectations depend on the earlier ones.
 */
#include "game_adminpanel/staff_state.h"
#include "tools/testing/testing.h"

namespace velmo::adminpanel {
namespace {

TEST(StaffFavourites, CoordinatesAreTakenFromTheEndAndBadEntriesSkipped)
{
    // The last three commas split off the coordinates, so "a,b,1,2,3" keeps "a,b" as its name. A
    // negative, missing, overflowing or space-led number drops the entry, while an empty name does
    // not.
    const auto favourites =
        readFavourites("a,b,1,2,3;,4,5,6;neg,-1,2,3;short,1,2;;big,99999999999999999999,1,1;sp, 1,2,3;x,7,8,9");
    ASSERT_EQ(favourites.size(), 3u);
    EXPECT_EQ(favourites[0].name, "a,b");
    EXPECT_EQ(favourites[0].z, 3);
    EXPECT_EQ(favourites[1].name, "");
    EXPECT_EQ(favourites[2].name, "x");
    // Separators inside a name become spaces, since "a;b,c" would otherwise read back as two
    // entries.
    EXPECT_EQ(writeFavourites({{"a;b,c", 1, 2, 3}, {"", 4, 5, 6}}), "a b c,1,2,3;,4,5,6");
    EXPECT_TRUE(readFavourites("").empty());
}

TEST(StaffAttributes, RowsAreTestedInOrderAndEmptyPlacesKept)
{
    AttributeRows rows{};
    StatError error;
    EXPECT_EQ(attributeText(rows, error), ",,,,,;,,,,,;,,,,,");
    rows[0] = {" 4 0", "", "-3"};
    rows[5][0] = "40";
    // Rows are stats and columns are fields, but the text runs field by field: rows[5][0] is the
    // sixth value of the first group, and rows[0][2] opens the third. Spaces inside a number are
    // removed.
    EXPECT_EQ(attributeText(rows, error), "40,,,,,40;,,,,,;-3,,,,,");
    rows[5][0] = "1.5";
    rows[1][2] = "x";
    EXPECT_FALSE(attributeText(rows, error));
    // Both cells are bad, and the one in row 1 is reported before the one in row 5, so the check
    // goes row by row.
    EXPECT_EQ(StatLabels[error.stat] + QString(" ") + error.field, "Ataque BONUS");
    rows[1][2] = "-";
    EXPECT_FALSE(attributeText(rows, error));
}

TEST(StaffEditor, StatsGoGroupByGroupWithEmptyAsZero)
{
    EditRows rows{};
    rows[5][0] = "31";
    rows[0][1] = "252";
    StatError error;
    const auto stats = editStats(rows, error);
    ASSERT_TRUE(stats);
    // The index is column * 6 + row: rows[5][0] lands at 5 and rows[0][1] at 6.
    EXPECT_EQ(stats->join(u','), "0,0,0,0,0,31,252,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    rows[5][0] = "3.1";
    rows[0][1] = "x";
    EXPECT_FALSE(editStats(rows, error));
    // Unlike the attribute rows, the check follows the groups here, so column 0 of row 5 is
    // reported before column 1 of row 0.
    EXPECT_EQ(StatLabels[error.stat] + QString(" ") + error.field, "Velocidade iv");
}

TEST(StaffState, RankAndRoleKeepOrChangeAsTheRecordSays)
{
    StaffState staff;
    // Without a readable rank the god flag decides, 4 or 3. The long numbers would wrap to 5 and 1
    // in 32 bits; they must be clamped to 1000 and -1000 instead.
    for (const auto& [record, god, rank] : {std::tuple("STAFF|1", true, 4),
                                            {"STAFF|0", false, 3},
                                            {"STAFF|1|2", true, 2},
                                            {"STAFF||x", false, 3},
                                            {"STAFF|1|4294967301", true, 1000},
                                            {"STAFF|0|-4294967295", false, -1000},
                                            {"STAFF", false, 3}}) {
        staff.readStaff(Record(record));
        EXPECT_EQ(staff.god, god) << record;
        EXPECT_EQ(staff.rank, rank) << record;
    }
    staff.role = "Dono";
    SelfState self;
    // The rank field is empty and the role field is absent, so both keep their values. The blank
    // town and the rate without a semicolon are skipped.
    self.read(Record("STATE|Gm|x|1|1|2||0|1|1;Praca;5;6;7,,x|a;b;c,nokey,;empty|"), staff);
    EXPECT_EQ(staff.rank, 3);
    EXPECT_EQ(staff.role, "Dono");
    EXPECT_EQ(self.z, 7);
    ASSERT_EQ(self.towns.size(), 2u);
    EXPECT_EQ(self.towns[1].name, "?");
    EXPECT_EQ(self.towns[1].x, "0");
    ASSERT_EQ(self.rates.size(), 2u);
    EXPECT_EQ(self.rates[0].value, "b;c");
    EXPECT_EQ(self.rates[1].key, "");
    // Here the role field is present but empty, which clears the role, unlike an absent one.
    self.read(Record("STATE|Gm|x|0|1|2|3|0|0|||5|"), staff);
    EXPECT_EQ(staff.rank, 5);
    EXPECT_EQ(staff.role, "");
    EXPECT_FALSE(staff.god);
}

TEST(StaffState, OnlyDigitsRightAfterTheTagGiveARank)
{
    EXPECT_EQ(leadingRank("4x"), 4);
    EXPECT_EQ(leadingRank("x4"), std::nullopt);
    EXPECT_EQ(leadingRank(""), std::nullopt);
    EXPECT_EQ(withShiny("Shiny Mew", true), "Shiny Mew");
    // The prefix is matched with its case, so a lower-case "shiny" counts as part of the name.
    EXPECT_EQ(withShiny("shiny Mew", true), "Shiny shiny Mew");
    EXPECT_EQ(toggledShiny("Shiny Mew"), "Mew");
}

} // namespace
} // namespace velmo::adminpanel
