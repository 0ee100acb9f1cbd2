/*
 * Checks text cutting, number reading and the parcel's line rules, using list messages written out
 * as the server would send them.
 */
#include "game_mail/parcel.h"
#include "gamelib/digits.h"
#include "tools/testing/testing.h"

namespace velmo::mail {
namespace {

TEST(MailTexts, SearchAndNoteAreCutWithoutHalfACharacter)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(mailSearch("a|b\nc\rd"), "abcd");
    // The emoji takes two UTF-16 units, so unit 30 would be its first half; 29 letters remain.
    EXPECT_EQ(mailSearch(QString(29, 'x') + emoji), QString(29, 'x'));
    EXPECT_EQ(mailNote("a|b\nc"), "a b c");
    EXPECT_EQ(mailNote(QString(130, 'n')).size(), 120);
    EXPECT_EQ(mailNote(QString(119, 'n') + emoji), QString(119, 'n'));
    // Here 118 letters and the emoji fill the 120 exactly, and only the "z" is lost.
    EXPECT_EQ(mailNote(QString(118, 'n') + emoji + "z"), QString(118, 'n') + emoji);
}

TEST(MailTexts, TheFirstRunOfDigitsCounts)
{
    EXPECT_EQ(firstNumber("id 007x12"), 7);
    EXPECT_EQ(firstNumber("12 potions"), 12);
    EXPECT_EQ(firstNumber("none"), std::nullopt);
}

TEST(MailParcel, LinesAreKeptByKindAndReference)
{
    const ListPage team = ListPage::read(Message("LIST|TEAM\nP|7|0|Abra"), "BAG");
    const ListPage pc = ListPage::read(Message("LIST|PCP\nP|7|0|Abra"), "BAG");
    // There is no LIST line, so the tab passed in decides and the card gets kind "B".
    const ListPage bag = ListPage::read(Message("I|7|1200|Potion|4"), "BAG");
    Parcel parcel;
    EXPECT_EQ(parcel.add(team.cards[0].entry, 2), Parcel::Added::Yes);
    EXPECT_EQ(parcel.add(team.cards[0].entry, 2), Parcel::Added::Already);
    EXPECT_EQ(parcel.add(pc.cards[0].entry, 2), Parcel::Added::Yes);
    // Reference 7 is already there as "T:7" and "P:7", but "B:7" would be a third line.
    EXPECT_EQ(parcel.add(bag.cards[0].entry, 2), Parcel::Added::Full);
    EXPECT_EQ(parcel.lines()[1].requestLine(), "P|7");
    parcel.remove("T:7");
    MailBasketEntry potions = bag.cards[0].entry;
    potions.count = 3;
    parcel.add(potions, 2);
    // The parcel is full again, yet the line grows: 3 and 3 are capped at the 4 held.
    EXPECT_EQ(parcel.add(potions, 2), Parcel::Added::Yes);
    EXPECT_EQ(parcel.lines()[1].requestLine(), "B|7|4");
    EXPECT_EQ(parcel.left(bag.cards[0].entry), 0);
}

} // namespace
} // namespace velmo::mail
