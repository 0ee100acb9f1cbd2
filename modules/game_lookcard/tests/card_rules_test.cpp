/*
 * Checks the look card's colour and row-height helpers against fixed results, one test for each
 * helper.
 */
#include "game_lookcard/card_rules.h"
#include "tools/testing/testing.h"

namespace velmo::lookcard {
namespace {

TEST(LookCardColors, OnlyHexadecimalFieldsThatNameAColourCount)
{
    const Color fallback("#f2c400");
    EXPECT_EQ(colorOr("#24415f", fallback), Color("#24415f"));
    for (const char* field : {"24415f", "#", "#1", "#zzzzzz", "red", ""})
        EXPECT_EQ(colorOr(field, fallback), fallback) << field;
}

TEST(LookCardColors, TagTextFollowsTheBrightnessOfItsBackground)
{
    EXPECT_EQ(tagTextColor("#ffffff"), Color("#0a1320"));
    EXPECT_EQ(tagTextColor("#24415f"), Color("#ffffff"));
    // Missing pairs count 0: "#ff" is only red, and dark.
    EXPECT_EQ(tagTextColor("#ff"), Color("#ffffff"));
    // Full green with a quarter of red already counts as bright, so the text is dark.
    EXPECT_EQ(tagTextColor("#40ff00"), Color("#0a1320"));
}

TEST(LookCardRows, AValueTakesALineForEachThirtyTwoBytes)
{
    EXPECT_EQ(valueHeight(""), 15);
    EXPECT_EQ(valueHeight(QString(32, u'a')), 15);
    // 70 bytes need three lines: 15 for the first and 14 for each further one make 43.
    EXPECT_EQ(valueHeight(QString(70, u'a')), 43);
    // Bytes, not characters.
    EXPECT_EQ(valueHeight(QString(17, u'é')), 29);
}

} // namespace
} // namespace velmo::lookcard
