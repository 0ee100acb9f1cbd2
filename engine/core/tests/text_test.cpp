/*
 * Pins down the text helpers by example: printf-like formatting, cutting by bytes, cycling,
 * saturating products, capitals, digit groups and colours. The functions are called on literals
 * and share no state, so the tests stand alone, and the tables put ordinary cases beside those at
 * the limits.
 */
#include "engine/core/color.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "tools/testing/testing.h"

#include <array>

namespace velmo {
namespace {

TEST(Format, FollowsPrintf)
{
    EXPECT_EQ(format("%s has %d (%i%%)", "Ash", 6, 50), "Ash has 6 (50%)");
    // The sign counts towards the width, so -7 in three places is "-07".
    EXPECT_EQ(format("%d:%02d %03d|%-4s|%4s", 1, 5, -7, "a", "b"), "1:05 -07|a   |   b");
    // Unlike in C, the argument need not match the conversion: `%s` takes the number 2.5, and `%d`
    // cuts 2.9 to 2.
    EXPECT_EQ(format("%.1f MB %+d %X %s %d", 5.04, 3, 255, 2.5, 2.9), "5.0 MB +3 FF 2.5 2");
}

TEST(Format, LeavesWhatItCannotFillAsWritten)
{
    EXPECT_EQ(format("%s%n %d 100%"), "%s%n %d 100%");
    // A conversion that cannot show its argument still uses it up, so "fits" goes to the `%s`.
    EXPECT_EQ(format("%d then %s", "text", "fits"), "%d then fits");
    EXPECT_EQ(format("%999999999d", 1), "%999999999d");
    // Text that was filled in is not searched for conversions again.
    EXPECT_EQ(format("%s %s", "%s", "b"), "%s b");
}

TEST(Text, CutsByBytesWithoutSplittingACharacter)
{
    // The é takes bytes 4 and 5, so a limit of 4 falls inside it and drops it whole.
    EXPECT_EQ(cutBytes("Pokémon", 4), "Pok");
    EXPECT_EQ(cutBytes("Pokémon", 5), "Poké");
    EXPECT_EQ(cutBytes("😀", 3), "");
}

TEST(Text, CyclesRoundBothEnds)
{
    // Index, step, count and the expected place. The last two start outside the range or have
    // nothing to cycle through.
    const std::array<std::array<int, 4>, 6> cases{
        {{0, -1, 3, 2}, {2, 1, 3, 0}, {1, 1, 3, 2}, {0, 7, 3, 1}, {-4, 0, 3, 2}, {5, 1, 0, 0}}};
    for (const auto& [index, step, count, expected] : cases)
        EXPECT_EQ(cycled(index, step, count), expected) << index << " " << step << " " << count;
}

TEST(Text, ProductsSaturateEitherWay)
{
    const std::array<std::array<qint64, 3>, 5> cases{{{3, 7, 21},
                                                      {0, MaxNumber, 0},
                                                      {MaxNumber, 2, MaxNumber},
                                                      {-MaxNumber, 3, -MaxNumber},
                                                      {qint64{1} << 40, qint64{1} << 40, MaxNumber}}};
    for (const auto& [count, each, expected] : cases)
        EXPECT_EQ(timesNumber(count, each), expected) << count << " " << each;
}

TEST(Text, TitleCasesEachWord)
{
    // A digit does not begin a word, so the d of "3d" counts as a first letter, while the 2 of
    // "porygon2" carries its word on.
    const std::pair<const char*, const char*> cases[] = {{"farfetch'd", "Farfetch'd"},     {"mr. mime", "Mr. Mime"},
                                                         {"3d shot", "3D Shot"},           {"porygon2 z", "Porygon2 Z"},
                                                         {"ÉCLAIR d'eau", "ÉCLAIR D'eau"}, {"", ""}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(titleCased(text), expected) << text;
}

TEST(Text, GroupsOnlyTheLeadingDigits)
{
    EXPECT_EQ(groupDigits("-1000000.5000", ","), "-1,000,000.5000");
    EXPECT_EQ(groupDigits("999999", "."), "999.999");
    EXPECT_EQ(groupDigits("none", "."), "none");
}

TEST(Color, ReadsAlphaLast)
{
    // The text has its alpha at the end, but `rgba()` has it in the top byte.
    EXPECT_EQ(Color("#ff000080").toQColor().rgba(), 0x80ff0000);
    EXPECT_EQ(Color("#f5c51855").name(), "#f5c51855");
    EXPECT_FALSE(Color::parse(u"#12"));
}

} // namespace
} // namespace velmo
