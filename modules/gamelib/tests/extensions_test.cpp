/*
 * Checks small helpers of the interface at the values where their results change: pictures on
 * creatures, places of floating windows, numbers read from text and numbers written as text. The
 * creature test raises the map's signals by hand and reads the decoration that the handlers leave;
 * the others compare plain results.
 */
#include "engine/core/scope.h"
#include "engine/world/map.h"
#include "engine/world/things.h"
#include "gamelib/creature_marks.h"
#include "gamelib/digits.h"
#include "gamelib/floater.h"
#include "gamelib/formatting.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

TEST(CreatureMarks, PicturesFollowTheValuesThatHaveOne)
{
    Scheduler scheduler{Scheduler::Time::Manual};
    const Things things;
    Map map(things, scheduler);
    Scope scope(scheduler);
    decorateCreatures(scope, map);

    const auto creature = std::make_shared<Creature>(things, 1);
    const CreatureDecoration& shown = creature->decoration;
    creature->skull = 4;
    creature->shield = 7;
    creature->icon = 6;
    // The marks are set before the creature joins the map, so adding it must be enough to fill in
    // the pictures. Icon 6 has none and leaves its path empty.
    map.addCreature(creature, {1, 1, 7});
    EXPECT_EQ(shown.shieldPicture, "/images/game/shields/shield_blue_not_shared");
    EXPECT_TRUE(shown.shieldBlinks);
    EXPECT_EQ(shown.iconPicture, "");

    creature->skull = 12;
    map.skullChanged.raise(creature);
    EXPECT_EQ(shown.skullPicture, "/images/game/skulls/skull_red");

    map.iconsChanged.raise(creature, 5, 1, 0);
    EXPECT_EQ(shown.nameShader, "Text - Gold Outline");
    // Icon 5 is the fifth cell of 11 pixels: (5 - 1) * 11 = 44.
    EXPECT_EQ(shown.iconsClip, QRect(44, 0, 11, 11));
    map.iconsChanged.raise(creature, 5, 2, 0);
    EXPECT_EQ(shown.nameShader, "Text - Default");
    // The values that gave the gold outline above leave a player's name at the default.
    creature->kind = CreatureType::Player;
    map.iconsChanged.raise(creature, 5, 1, 0);
    EXPECT_EQ(shown.nameShader, "Text - Default");
}

TEST(Floater, KeptWithinTheMarginsOfItsRoom)
{
    // In a room of 100 by 100 this allows x from 10 to 90 and y from 10 to 92, as the bottom
    // margin is 8.
    const QMargins margins(10, 10, 10, 8);
    const std::pair<QPoint, QPoint> cases[] = {
        {{50, 50}, {50, 50}}, {{-5, 3}, {10, 10}}, {{500, 500}, {90, 92}}, {{90, 92}, {90, 92}}};
    for (const auto& [position, kept] : cases)
        EXPECT_EQ(keptWithin(position, {100, 100}, margins), kept) << position.x() << "," << position.y();
    // The right limit, 12 - 10 = 2, lies below the left one, 10; the left and top margins win.
    EXPECT_EQ(keptWithin({50, 50}, {12, 12}, margins), QPoint(10, 10)) << "too small a room";
}

TEST(Floater, APlaceInANodeNeedsBothNumbers)
{
    QJsonObject node{{"side", "vertical"}};
    writePlace(node, QPoint(-4, 30));
    EXPECT_EQ(readPlace(node), QPoint(-4, 30));
    EXPECT_EQ(node["side"], "vertical");
    // No place removes both numbers and leaves the node's other keys alone.
    writePlace(node, std::nullopt);
    EXPECT_EQ(node, (QJsonObject{{"side", "vertical"}}));
    EXPECT_EQ(readPlace({{"x", 5}}), std::nullopt);
    EXPECT_EQ(readPlace({{"x", "5"}, {"y", 6}}), std::nullopt);
}

TEST(Digits, TheFirstRunOfDigitsSaturates)
{
    // A sign is skipped, a separator ends the run, and a number too large for 64 bits becomes the
    // largest allowed.
    const std::pair<QString, std::optional<qint64>> cases[] = {
        {"x12 de 30", 12}, {"007", 7}, {"-5", 5}, {"1.500", 1}, {"99999999999999999999", MaxNumber},
        {"nada", {}},      {"", {}},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(firstNumber(text), number) << qPrintable(text);
}

TEST(Formatting, NumbersAndTextsAtTheirThresholds)
{
    // 3659 seconds are 1 hour and 59 seconds, and the short form drops the seconds. Hours do not
    // wrap at 24, and a negative time shows as zero. The limit of `short_text` includes the
    // ending: 9 leaves eight letters and the dot.
    const std::pair<QString, const char*> cases[]{
        {comma_value(-1000000.5), "-1,000,000.5"},
        {convertLongGold(9'999, false, true), "9,999"},
        {convertLongGold(1'000'000, true, true), "1 kk"},
        {convertLongGold(1'000'000, true), "1,000,000"},
        {convertLongGold(10'000'000, true), "10,000 k"},
        {convertLongGold(999'999'999), "999,999 k"},
        {formatTimeBySeconds(3659), "01:00"},
        {resetClockText(3661), "01:01:01"},
        {resetClockText(360'000), "100:00:00"},
        {resetClockText(-5), "00:00:00"},
        {dexNumberText(25), "#025"},
        {dexNumberText(1025), "#1025"},
        {short_text("abcdefghijklmnopé and more"), "abcdefghijklmnop..."},
        {short_text("Pocao grande", 9, "."), "Pocao gr."},
        {short_text("Pocao", 5, "."), "Pocao"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

} // namespace
} // namespace velmo
