/*
 * Checks how `parse` splits lines into values, and which lines it refuses.
 */
#include "tools/script/script_file.h"
#include "tools/testing/testing.h"

namespace velmo::script {
namespace {

TEST(ScriptFile, ReadsBareWordsAndJsonValues)
{
    const auto blocks = parse(R"(# A comment.
scenario "two  blanks" phone

  call a.b outer/inner  12 "say \"hi\"\n" [1, "] "] true
)",
                              "file");
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].head.text(0), "two  blanks");
    const Step& step = blocks[0].steps.at(0);
    EXPECT_EQ(step.line, 4);
    EXPECT_EQ(step.args,
              (std::vector<QJsonValue>{"a.b", "outer/inner", 12, "say \"hi\"\n", QJsonArray{1, "] "}, true}));
    EXPECT_EQ(step.text(2), "12");
    EXPECT_THROW(step.number(0), StepError);
    // The six arguments are numbered 0 to 5.
    EXPECT_THROW(step.text(6), StepError);
}

TEST(ScriptFile, RefusesMalformedLines)
{
    // The open quote takes the rest of the line, which is then no JSON value.
    EXPECT_THROW(parse("on \"unclosed", "file"), StepError);
    EXPECT_THROW(parse("  wait 1", "file"), StepError);
}

} // namespace
} // namespace velmo::script
