/*
 * Checks how text messages are taken apart and put together: fields split at bars, lines read by
 * their tag, long messages joined from parts, and requests built from typed text. The tests feed
 * short literal strings in and compare the results, so they also fix what happens to absent,
 * empty, oversized and malformed fields. Only the joiner keeps state from one call to the next.
 */
#include "engine/core/record.h"
#include "engine/core/text.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

TEST(Record, TellsAnAbsentTextFromAnEmptyOne)
{
    const Record record("A||");
    EXPECT_EQ(record.size(), 3);
    // Fields count from 1 with the tag as the first, so field 3 of "A||" is there but empty, while
    // field 4 is absent and takes the fallback.
    EXPECT_EQ(record.text(3, "?"), "");
    EXPECT_EQ(record.filledText(3, "?"), "?");
    EXPECT_EQ(record.text(4, "?"), "?");
    EXPECT_TRUE(record.flag(2, true));
    EXPECT_FALSE(record.flag(2));
}

TEST(Record, NumbersFallBackOrSaturate)
{
    // 1e308 is still a finite double and saturates, whereas 1e999 is not and takes the fallback 7,
    // as text that is only partly a number does.
    const std::pair<const char*, qint64> cases[] = {
        {"12", 12}, {" -3 ", -3}, {"2.9", 2},   {"2147483648", 2147483648},           {"1e308", MaxNumber}, {"", 7},
        {"nan", 7}, {"inf", 7},   {"1e999", 7}, {"-9223372036854775809", -MaxNumber}, {"12x", 7},           {"1,5", 7}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Record(QString("N|") + text).number(2, 7), expected) << text;
    // 4294967297 is 2^32 + 1. Narrowed to an int before the range is applied, it would become 1
    // and pass as valid.
    EXPECT_EQ(Record("N|4294967297").bounded(2, 0, 6), 6);
}

TEST(Message, HeadIsTheFirstLineOnly)
{
    EXPECT_EQ(Message("LIST|2\nL|a|1").head().tag(), "LIST");
    EXPECT_EQ(Message("LIST|2\nL|a|1").head().size(), 2);
    EXPECT_EQ(Message("\nLIST|2").head().tag(), "");
    EXPECT_EQ(Message("OPEN").head().tag(), "OPEN");
}

TEST(Message, AnOldCommaListNeedsEachItemsComma)
{
    EXPECT_EQ(Message("x,y, z,").commaList(), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(Message(" 2025, 2026,").commaList(), (QStringList{"2025", "2026"}));
    EXPECT_EQ(Message("a ,\n b,").commaList(), (QStringList{"a ", "b"}));
    // The y has no comma after it and is no item; the empty place before it adds none either.
    EXPECT_EQ(Message("x,,y").commaList(), QStringList{"x"});
}

TEST(Message, ReadLinesHandsEachLineToTheReaderOfItsTag)
{
    QStringList seen;
    readLines(Message("STATE|3\nP|1|a\n\nX|skip\nP|2|b"),
              {{"STATE", [&](const Record& r) { seen << "state " + r.text(2); }},
               {"P", [&](const Record& r) { seen << r.text(3); }}});
    EXPECT_EQ(seen, QStringList({"state 3", "a", "b"}));
}

TEST(PartJoiner, HandsOnOnlyCompleteMessages)
{
    // A part out of turn or with another total yields nothing, and a new first part drops the
    // unfinished message before it. The twenty-digit numbers must not pass for a last part merely
    // because both saturate to the same value.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"@P|1|3\na", "plain", "@P|2|3\nb\nc", "@P|3|3\nd"}, {"plain", "a\nb\nc\nd"}},
        {{"@P|1|3\na", "@P|3|3\nc", "@P|2|2\nb"}, {}},
        {{"@P|1|3\nold", "@P|2|3\nold", "@P|1|2\na", "@P|2|2\nb"}, {"a\nb"}},
        {{"@P|1|99999999999999999999\na", "@P|99999999999999999999|99999999999999999999\nb"}, {}},
        {{"@P|x|2\na"}, {"@P|x|2\na"}},
    };
    for (const auto& [texts, expected] : cases) {
        PartJoiner joiner;
        QStringList handled;
        for (const QString& text : texts) {
            if (const auto whole = joiner.joinParts(text))
                handled << *whole;
        }
        EXPECT_EQ(handled, expected);
    }
}

TEST(Request, TypedTextCannotAddAFieldOrALine)
{
    EXPECT_EQ(request("NOTE", 5, "a|b\r\nDELETE"), "NOTE|5|a b  DELETE");
    // The limit counts what is left after the bar is dropped: cutting to two characters first
    // would leave only "a".
    EXPECT_EQ(searchText("a|b\nc", 2), "ab");
}

} // namespace
} // namespace velmo
