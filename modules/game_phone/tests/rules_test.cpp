/*
 * Checks the phone's text, colour and size rules on fixed inputs, without a window or a server.
 * Times use a fixed `now` in UTC, so results do not depend on the machine's clock or zone. Byte
 * limits are tried with two-byte letters as well as plain ones, because a count of characters
 * would pass the plain cases alone.
 */
#include "game_phone/rules.h"
#include "gamelib/digits.h"
#include "tools/testing/testing.h"

#include <QTimeZone>

namespace velmo::phone {
namespace {

TEST(PhoneRules, AvatarsAndInitials)
{
    EXPECT_EQ(avatarColor(0), Color::rgb(0x2e7d4a));
    // Nine wraps round the eight colours to the second.
    EXPECT_EQ(avatarColor(9), Color::rgb(0x3478dc));
    EXPECT_EQ(avatarColor(-1), Color::rgb(0x4a6b8a));
    EXPECT_EQ(initialOf("  _9marina"), "M");
    // The accented capital lies outside A-Z, so the next letter is taken.
    EXPECT_EQ(initialOf("Élio 2"), "L");
    EXPECT_EQ(initialOf("123"), "?");
}

TEST(PhoneRules, TimesCompareDayAndMonthOnly)
{
    const QTimeZone utc = QTimeZone::utc();
    const QDateTime now(QDate(2026, 12, 29), QTime(15, 0), utc);
    const auto at = [&](int year, int month, int day, int hour, int minute) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), utc).toSecsSinceEpoch();
    };
    EXPECT_EQ(timeText(at(2026, 12, 29, 9, 5), now), "09:05");
    // Two years earlier but on the same day and month, so the hour is shown.
    EXPECT_EQ(timeText(at(2024, 12, 29, 23, 59), now), "23:59");
    EXPECT_EQ(timeText(at(2026, 12, 28, 9, 5), now), "28/12");
    EXPECT_EQ(timeText(0, now), "");
    EXPECT_EQ(timeText(-5, now), "");
}

TEST(PhoneRules, LinesAreEstimatedByWords)
{
    struct Case {
        QString text;
        double width;
        int lines;
        int longest;
    };
    const std::vector<Case> cases{
        {"", 100, 1, 0},
        {"oi", 100, 1, 2},
        // 16 characters a line.
        {"uma frase que quebra em duas", 100, 2, 14},
        {"linha\n\noutra", 100, 3, 5},
        // A word longer than a line is split, and the rest goes on the last line.
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 100, 3, 16},
        // Never fewer than 8 characters a line.
        {"abcdefghij", 10, 2, 8},
    };
    for (const Case& test : cases) {
        const Wrap wrap = wrapLines(test.text, test.width);
        // The text is printed on failure, as the cases share these two lines.
        EXPECT_EQ(wrap.lines, test.lines) << test.text.toStdString();
        EXPECT_EQ(wrap.longest, test.longest) << test.text.toStdString();
    }
}

TEST(PhoneRules, BubblesFitTheirText)
{
    const Bubble small = bubbleFor("oi", "Ana", false, false, "", 300);
    // Text and author need only about 30 and 34 pixels, so the minimum of 70 decides.
    EXPECT_EQ(small.width, 70);
    EXPECT_EQ(small.textHeight, 14);

    // The second line of the body is the longest with 26 characters: 161.2 + 28 + 10 gives a width
    // of 199.
    const Bubble location = bubbleFor("", "Aurora", true, true, "702, 790, 7", 0);
    EXPECT_EQ(location.body, "Localizacao 702, 790, 7\nClique para marcar no mapa");
    EXPECT_EQ(location.inset, 28);
    // An unlaid list counts as 262 wide, and a bubble is at most 0.78 of it.
    EXPECT_LE(location.width, 204);

    const Bubble longOne = bubbleFor(QString(500, u'x'), "Ana", false, false, "", 300);
    EXPECT_EQ(longOne.width, 234);
    // This is a lower bound: whole-number division gives 36 characters a line and 13 lines, or 182
    // pixels, while the estimate is 15 lines and 210.
    EXPECT_GE(longOne.textHeight, 14 * (500 / ((234 - 16) / 6)));
}

TEST(PhoneRules, OutgoingTexts)
{
    EXPECT_EQ(outgoingMessage("a|b\nc"), "a b c");
    // The separator and the line end turn into blanks, so nothing but blanks is left and the
    // message is empty.
    EXPECT_EQ(outgoingMessage(" \n | "), "");
    EXPECT_EQ(outgoingMessage(QString(250, u'a')).size(), 200);
    // 150 letters of two bytes make 300 bytes, and the limit of 200 leaves 100 letters.
    EXPECT_EQ(outgoingMessage(QString(150, QChar(0xe9))).size(), 100);
    EXPECT_EQ(outgoingGroupName("a|"), "");
    // One letter is enough here, since its two bytes reach the minimum.
    EXPECT_EQ(outgoingGroupName("é"), "é");
    EXPECT_EQ(outgoingGroupName(QString(30, u'g')), QString(24, u'g'));
    EXPECT_EQ(outgoingGroupName("Gr|u\npo"), "Grupo");
}

// The field for adding a group member reads its ID with firstNumber.
TEST(PhoneRules, TypedIdsAreTheFirstRunOfDigits)
{
    EXPECT_EQ(firstNumber("ID 1042, ou 77"), 1042);
    EXPECT_EQ(firstNumber("#007"), 7);
    EXPECT_EQ(firstNumber("sem numero"), std::nullopt);
    // Forty nines do not fit in 64 bits, so the result stops at MaxNumber.
    EXPECT_EQ(firstNumber(QString(40, u'9')), MaxNumber);
}

TEST(PhoneRules, SearchesAliasesAndNotesAreCleanedAndCutByBytes)
{
    EXPECT_EQ(outgoingSearch("ultra|ball\r\n"), "ultraball");
    EXPECT_EQ(outgoingSearch(QString(40, u'a')), QString(30, u'a'));
    // A character of two bytes is never split.
    EXPECT_EQ(outgoingSearch(QString(29, u'a') + "é"), QString(29, u'a'));
    EXPECT_EQ(outgoingAlias("Ma|ri\nna"), "Marina");
    EXPECT_EQ(outgoingAlias(QString(40, u'b')), QString(32, u'b'));
    // The final line end also becomes a blank, and that blank is kept.
    EXPECT_EQ(outgoingNote("troca|de\nshiny\r"), "troca de shiny ");
    EXPECT_EQ(outgoingNote(QString(70, u'c')), QString(64, u'c'));
}

TEST(PhoneRules, SellTabsHaveShortCaptionsOrTheirFirstEightBytes)
{
    EXPECT_EQ(sellTabCaption("Pokebolas"), "Balls");
    // Cutting to eight bytes would give "Vitamina", so this shows that the table comes first.
    EXPECT_EQ(sellTabCaption("Vitaminas"), "Vitamin.");
    EXPECT_EQ(sellTabCaption("Mega Stones"), "Megas");
    EXPECT_EQ(sellTabCaption("Cristais Raros"), "Cristais");
    EXPECT_EQ(sellTabCaption("Ovos"), "Ovos");
}

} // namespace
} // namespace velmo::phone
