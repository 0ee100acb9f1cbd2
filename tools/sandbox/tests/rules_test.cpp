/*
 * Loads small rule scripts from temporary files, fires triggers and compares what the `out` steps
 * collected. The scheduler is manual, so delayed steps wait until a test advances the time.
 */
#include "tools/sandbox/rules.h"
#include "tools/testing/testing.h"

#include <QTemporaryFile>

namespace velmo::sandbox {
namespace {

class SandboxRules : public testing::Test {
protected:
    // The words of a script must be registered before it is loaded; an unknown one stops the load.
    SandboxRules()
    {
        rules.trigger("said PATTERN");
        rules.step("out TEXT", [this](const Step& step) { out << step.text(0); });
    }

    void load(const QByteArray& text, Rules& into)
    {
        QTemporaryFile file;
        file.open();
        file.write(text);
        // Closed before loading, so that the text is on disk when the rules open the file by name.
        // The file goes away with `file` at the end of this method.
        file.close();
        into.load(file.fileName());
    }
    void load(const QByteArray& text) { load(text, rules); }

    Scheduler scheduler{Scheduler::Time::Manual};
    Variables variables;
    Rules rules{scheduler, variables};
    QStringList out;
};

TEST_F(SandboxRules, StarsMatchAnyText)
{
    // The first star stops at the first bar and the last takes the rest. In `A*A` the two letters
    // must be separate ones, so a single "A" does not match, and "xAA" fails because the pattern
    // starts at the first character.
    EXPECT_EQ(matchPattern("A|*|*", "A|1|2|3"), QStringList({"1", "2|3"}));
    EXPECT_EQ(matchPattern("*x", "xxx"), QStringList{"xx"});
    EXPECT_EQ(matchPattern("A*", "A"), QStringList{""});
    for (const char* text : {"A", "AB", "BA", "xAA"})
        EXPECT_EQ(matchPattern("A*A", text), std::nullopt) << text;
}

TEST_F(SandboxRules, RulesShareStepsAndLookValuesUp)
{
    load("set slot2 Mew|70\nset friend 50211\n"
         "on said \"show *\"\n  do describe $1\n  out done\n"
         "on do describe *\n  if slot$1 \"*|*\"\n  out \"$1: $2 at $3\"\n"
         "on said \"find ${friend}*\"\n  out \"found$1\"\n");
    // "show 2" hands 2 to `describe`, whose condition reads slot2 and appends Mew and 70 as `$2`
    // and `$3`. For "show 3" there is no slot3, so only "done" follows.
    rules.fire("said", {"show 2"});
    rules.fire("said", {"show 3"});
    EXPECT_FALSE(rules.fire("said", {"find 50212"}));
    rules.fire("said", {"find 50211!"});
    EXPECT_EQ(out, QStringList({"2: Mew at 70", "done", "done", "found!"}));
}

TEST_F(SandboxRules, AFlowKeepsItsStateAndItsDelays)
{
    load("set gold 10\n"
         "on said \"pay *\"\n  if gold 0\n  out broke\n"
         "on said \"pay *\"\n  subtract gold $1\n  out \"$1, R$ ${gold}k $2 $unset\"\n  after 500\n  out later\n"
         "on said \"echo *\"\n  out $1\n");
    EXPECT_FALSE(rules.fire("said", {"other"}));
    // "pay 10" fails the first rule's condition and brings gold to 0. "pay 1" then meets the first
    // rule, and the second does not run. The `$gold` that a player says is passed on as plain
    // text.
    for (const char* line : {"pay 10", "pay 1", "echo $gold"})
        EXPECT_TRUE(rules.fire("said", {line}));
    scheduler.advance(499ms);
    EXPECT_EQ(out, QStringList({"10, R$ 0k $2 $unset", "broke", "$gold"}));
    scheduler.advance(1ms);
    EXPECT_EQ(out.back(), "later");

    // Loading again does not reset a variable that already has a value.
    load("set gold 10\n");
    EXPECT_EQ(variables["gold"], "0");
}

TEST_F(SandboxRules, EveryRuleOfATriggerWithoutFieldsGetsWhatItsConditionsMatched)
{
    rules.trigger("start");
    load("set starter Squirtle|9\n"
         "on start\n  if starter \"*|*\"\n  out \"$1 at $2\"\n"
         "on start\n  if starter \"*\"\n  out \"and $1\"\n");
    rules.fireAll("start");
    EXPECT_EQ(out, QStringList({"Squirtle at 9", "and Squirtle|9"}));
}

TEST_F(SandboxRules, OnlyAWholeReferenceIsReplaced)
{
    // A number is one digit, so `$12` is `$1` followed by 2. An underscore belongs to a name, a
    // full stop ends it, and an unclosed brace leaves the text as it is.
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

TEST_F(SandboxRules, AReferenceToAVariableThatNoScriptSetsStopsTheLoad)
{
    // A null reason means that the check must pass. The order of rules does not matter: `later` is
    // set below its use. `row$1` accounts for `$row2`, as no single row is given a value.
    const std::pair<const char*, const char*> cases[]{
        {"set gold 5\nout \"R$ $gold $1 $$ ${gold}\"", nullptr},
        {"on said x\n  out $later\non said y\n  add later 1", nullptr},
        {"on said x\n  count a b\n  out \"$a $b $player\"", nullptr},
        {"on said *\n  set row$1 x\non said y\n  out $row2", nullptr},
        {"out $gold", ":1: out $gold: no script sets the variable \"gold\""},
        {"set gold 5\non said x\n  out \"${gold}|${silver}\"", ":3: out \"${gold}|${silver}\": no script sets the "
                                                               "variable \"silver\""},
        {"on said x\n  if $flag 1\n  out x", "variable \"flag\""},
        // A family whose names are given their first values one by one must give each that is used its own.
        {"set note1 a\non said *\n  set note$1 b\non said y\n  out $note2", ":5: out $note2: no script sets"},
    };
    for (const auto& [script, reason] : cases) {
        Rules fresh{scheduler, variables};
        fresh.trigger("said PATTERN");
        fresh.step("out TEXT", [](const Step&) {});
        fresh.step("count VARIABLE [VARIABLE]", [](const Step&) {});
        fresh.provide("player");
        load(script, fresh);
        if (reason)
            EXPECT_THAT([&] { fresh.checkReferences(); }, testing::ThrowsMessage<StepError>(testing::HasSubstr(reason)))
                << script;
        else
            EXPECT_NO_THROW(fresh.checkReferences()) << script;
        // The variables outlive `fresh`, so gold from one case would still be set in the next.
        variables.clear();
    }
}

} // namespace
} // namespace velmo::sandbox
