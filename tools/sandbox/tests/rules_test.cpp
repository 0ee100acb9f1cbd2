#include "tools/sandbox/rules.h"
#include "tools/testing/testing.h"

#include <QTemporaryFile>

namespace velmo::sandbox {
namespace {

class SandboxRules : public testing::Test {
protected:
    SandboxRules()
    {
        rules.trigger("said PATTERN");
        rules.step("out TEXT", [this](const Step& step) { out << step.text(0); });
    }

    void load(const QByteArray& text)
    {
        QTemporaryFile file;
        file.open();
        file.write(text);
        file.close();
        rules.load(file.fileName());
    }

    Scheduler scheduler{Scheduler::Time::Manual};
    Variables variables;
    Rules rules{scheduler, variables};
    QStringList out;
};

TEST_F(SandboxRules, StarsMatchAnyText)
{
    EXPECT_EQ(matchPattern("A|*|*", "A|1|2|3"), QStringList({"1", "2|3"}));
    EXPECT_EQ(matchPattern("*x", "xxx"), QStringList{"xx"});
    EXPECT_EQ(matchPattern("A*", "A"), QStringList{""});
    for (const char* text : {"A", "AB", "BA", "xAA"})
        EXPECT_EQ(matchPattern("A*A", text), std::nullopt) << text;
}

TEST_F(SandboxRules, RulesShareStepsAndLookValuesUp)
{
    load("set slot2 Mew|70\n"
         "on said \"show *\"\n  do describe $1\n  out done\n"
         "on do describe *\n  if slot$1 \"*|*\"\n  out \"$1: $2 at $3\"\n");
    rules.fire("said", {"show 2"});
    rules.fire("said", {"show 3"});
    EXPECT_EQ(out, QStringList({"2: Mew at 70", "done", "done"}));
}

TEST_F(SandboxRules, AFlowKeepsItsStateAndItsDelays)
{
    load("set gold 10\n"
         "on said \"pay *\"\n  if gold 0\n  out broke\n"
         "on said \"pay *\"\n  subtract gold $1\n  out \"$1, R$ ${gold}k $2 $unset\"\n  after 500\n  out later\n"
         "on said \"echo *\"\n  out $1\n");
    EXPECT_FALSE(rules.fire("said", {"other"}));
    for (const char* line : {"pay 10", "pay 1", "echo $gold"})
        EXPECT_TRUE(rules.fire("said", {line}));
    scheduler.advance(499ms);
    EXPECT_EQ(out, QStringList({"10, R$ 0k $2 $unset", "broke", "$gold"}));
    scheduler.advance(1ms);
    EXPECT_EQ(out.back(), "later");

    load("set gold 10\n");
    EXPECT_EQ(variables["gold"], "0");
}

TEST_F(SandboxRules, OnlyAWholeReferenceIsReplaced)
{
    load("set gold 7\nset gold_2 8\n"
         "on said \"ref *\"\n  out \"$1|${1}|$12|$0|$|${gold|${}|$gold_2|$gold.|$$gold|${gold}${gold}\"\n");
    rules.fire("said", {"ref x"});
    EXPECT_EQ(out, QStringList({"x|x|x2|$0|$|${gold|${}|8|7.|$7|77"}));
}

TEST_F(SandboxRules, AWrongLineIsNamed)
{
    const std::pair<const char*, const char*> cases[]{
        {"on told x", ":1: on told x: unknown word \"told\""},
        {"on said x\n  oot y", ":2: oot y: unknown word \"oot\""},
        {"on said x\n  out two words", "expected: out TEXT"},
        {"on said x\n  after soon", "not a number"},
        {"on said x\n  out y\n  if a b", "before the steps"},
        {"out x\n  out y", "only the steps of a rule"},
    };
    for (const auto& [script, reason] : cases) {
        const QByteArray text = script;
        EXPECT_THAT([&] { load(text); }, testing::ThrowsMessage<StepError>(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace velmo::sandbox
