/*
 * Checks the roulette's geometry and its message reading: three tests feed scroll offsets to
 * placeCards, and the last reads rolls from message texts.
 */
#include "game_gacha/roulette.h"
#include "tools/testing/testing.h"

namespace velmo::gacha {
namespace {

TEST(GachaRoulette, ThePrizeCardComesToRestAtTheMarker)
{
    const double offset = finalOffset(30, 0, 600);
    // 29 steps of 90, an inset of 6 and half a card, 42, put the prize's centre at 2658; half the
    // frame, 300, comes off.
    EXPECT_EQ(offset, 2358);
    const auto cards = placeCards(offset, 600);
    const auto prize = std::ranges::find(cards, 30, &CardPlace::position);
    ASSERT_NE(prize, cards.end());
    EXPECT_EQ(prize->x + CardWidth / 2.0, 300);
    EXPECT_TRUE(prize->lit);
    EXPECT_EQ(std::ranges::count(cards, true, &CardPlace::lit), 1);
}

TEST(GachaRoulette, EveryJitterLeavesThePrizeLitAndAlone)
{
    // At the greatest jitter the prize is 28 pixels off the middle and its nearer neighbour 90 -
    // 28 = 62, on either side of the highlight distance of 45.
    for (const int jitter : {-MostJitter, -1, 0, 1, MostJitter}) {
        const auto cards = placeCards(finalOffset(37, jitter));
        const auto lit = std::ranges::find(cards, true, &CardPlace::lit);
        ASSERT_NE(lit, cards.end()) << jitter;
        EXPECT_EQ(lit->position, 37) << jitter;
        EXPECT_EQ(std::ranges::count(cards, true, &CardPlace::lit), 1) << jitter;
    }
}

TEST(GachaRoulette, NineCardsCoverTheFrameAtEveryShift)
{
    for (double offset = 0; offset < 2 * Step; offset += 7.5) {
        const auto cards = placeCards(offset);
        // Nine cards span 8 * 90 + 84 = 804 pixels, so both checks hold only while the first
        // card's x is from -84 to 6, one step's range.
        EXPECT_LE(cards.front().x, Inset) << offset;
        EXPECT_GE(cards.back().x + CardWidth, FrameWidth) << offset;
    }
}

TEST(GachaRoulette, ARollNeedsBothItsGachaAndItsPrize)
{
    EXPECT_FALSE(Roll::read(Message("GACHA|Comum\nS|1|Pidgey")));
    EXPECT_FALSE(Roll::read(Message("S|1|Pidgey\nPRIZE|Pidgey")));
    // The place `x` is no number, so that line is dropped, and a bare PRIZE leaves the prize at
    // its defaults.
    const std::optional<Roll> roll = Roll::read(Message("GACHA|Comum\nS|x|Zubat\nS|4|Abra\nS|9|Onix\nPRIZE"));
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->prizeAt, 9);
    EXPECT_EQ(roll->strip.size(), 2U);
    EXPECT_EQ(roll->color, colorOf(""));
    EXPECT_EQ(roll->prize.name, "?");
    EXPECT_EQ(roll->prize.extra(), "IV -   |   Amizade 0   |   Entrou na sua equipe");
    EXPECT_EQ(roll->prize.info(), "");
}

} // namespace
} // namespace velmo::gacha
