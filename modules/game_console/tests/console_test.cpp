/*
 * Tests the parsing of typed commands and the ignore lists directly, and the rest of the console
 * through a staged client. The staged tests send messages by scenario commands, act with mouse and
 * keys, and then check labels, the clipboard, saved files or the lines themselves. Labels are
 * numbered from 1 among those in view, so their numbers are not those of the tab's lines.
 */
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "engine/world/map.h"
#include "game_console/console.h"
#include "game_console/speak_styles.h"
#include "game_console/typed_line.h"
#include "tools/scenario/finder.h"
#include "tools/scenario/hands.h"
#include "tools/testing/testing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace velmo::console {
namespace {

TEST(ConsoleCommands, AreTakenOffTheLineInTheirOrder)
{
    using enum MessageMode;
    // A case that names no mode or receiver expects none. Of two spoken commands the later one
    // wins, so "#Y #w hi" is a whisper, while "#c" ends the search and leaves "#y hi" as text.
    const struct {
        const char* typed;
        const char* text;
        MessageMode mode = None;
        const char* receiver = "";
    } cases[] = {
        {"  hi ", "hi "},
        {"#Y #w hi", "hi", Whisper},
        {"#c #y hi", "#y hi", GamemasterChannel},
        {"#yhi", "#yhi"},
        {"#b  ", "", GamemasterBroadcast},
        {"@Ann@  hi ", "hi", None, "Ann"},
        {"*Ann* 2*3", "3", None, "Ann* 2"},
        {"*Ann@ hi", "*Ann@ hi"},
        {"a*b* c", "a*b* c"},
        {"**hi", "**hi"},
        {"", ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.typed);
        const TypedLine line = TypedLine::parse(expected.typed);
        EXPECT_EQ(line.text, expected.text);
        // A line without a style is compared as a default one, whose mode is None.
        EXPECT_EQ(line.style.value_or(SpeakStyle()).speakType, expected.mode);
        EXPECT_EQ(line.receiver, expected.receiver);
    }
}

TEST(ConsoleFilter, TheWhiteListAndVipsOutrankTheIgnoreList)
{
    Settings store;
    IgnoreLists lists(store);
    CommunicationSettings settings{
        .privateMessages = true, .yelling = true, .ignoredPlayers = {"ann", "bob"}, .whitelistedPlayers = {"BOB"}};
    // Each check stores the settings and reads them back through a new IgnoreLists, so it covers
    // saving as well. The mode must be one that styleOf() knows.
    const auto drops = [&](const char* name, MessageMode mode = MessageMode::Say, bool isVip = false) {
        lists.set(settings);
        return IgnoreLists(store).drops(name, mode, *styleOf(mode), isVip);
    };
    // Being listed has no effect until the list is switched on.
    EXPECT_FALSE(drops("Ann"));

    settings.useIgnoreList = true;
    EXPECT_TRUE(drops("Bob"));
    EXPECT_FALSE(drops("Cy"));
    // Cy is on neither list; the settings for yelling and private messages drop these two.
    EXPECT_TRUE(drops("Cy", MessageMode::Yell));
    EXPECT_TRUE(drops("Cy", MessageMode::PrivateFrom));
    // NPC speech has a private style too, yet the setting for private messages must not drop it.
    EXPECT_FALSE(drops("Cy", MessageMode::NpcFrom));

    settings.useWhiteList = true;
    EXPECT_FALSE(drops("Bob", MessageMode::Yell));
    // A VIP gets through only once allowVIPs is set.
    EXPECT_TRUE(drops("Ann", MessageMode::Say, true));
    settings.allowVIPs = true;
    EXPECT_FALSE(drops("Ann", MessageMode::Say, true));
}

class ConsoleLines : public testing::Test {
protected:
    // Without timestamps a label's text is just the line, which the comparisons below rely on.
    ConsoleLines() { stage.run("call client_options.setOption showTimestampsInConsole false"); }

    void print(int from, int to)
    {
        for (int number = from; number <= to; ++number)
            console.addText(format("line %d", number), "white", "Padrão");
        // The labels must be up to date before a test looks for them.
        stage.settle();
    }

    Widget label(int number) { return scenario::visible(stage.ui(), format("consoleLabel#%d", number)); }
    // A point x pixels from the label's left edge and 7 below its top.
    QPoint on(int number, int x) { return label(number).rect().topLeft() + QPoint(x, 7); }

    scenario::Stage stage;
    scenario::Hands hands{stage};
    Console& console = static_cast<Console&>(*stage.client().modules().find("game_console"));
};

TEST_F(ConsoleLines, OnlyTheNewestLinesKeywordsAnswerAClick)
{
    // Empty braces and an unclosed one are no keywords and stay in the text as they are.
    stage.run("talk N NpcFrom \"{old keyword}\"\ntalk N NpcFrom \"{new keyword} or {} and {more\"");
    EXPECT_EQ(label(2).text(), "N: new keyword or {} and {more");
    EXPECT_TRUE(stage.game().map().staticTexts().back().text.startsWith("old keyword\nnew keyword"));
    // In turn: a keyword in the older line, the speaker's name, and the text after the keyword.
    // None of them may send anything.
    for (const QPoint beside : {on(1, 50), on(2, 3), on(2, 130)})
        hands.click(beside);
    stage.run("not-said");
    hands.click(on(2, 50));
    // Braces in the player's own line are left as typed.
    stage.run("requested Talk 10 \"new keyword\" 0 NPCs\ncall game_console.sendMessage \"{mine}\"");
    EXPECT_EQ(label(4).text(), "Aurora [42]: {mine}");
}

TEST_F(ConsoleLines, AFullTabKeepsItsReadersPlaceAndSelectsWhatIsInView)
{
    print(1, 120);
    EXPECT_EQ(console.getCurrentTab()->lines.front().text, "line 21");
    const auto labels = console.consolePanel()["consoleLines"].children();
    // The tab holds 100 lines, but labels exist just for those in view.
    EXPECT_LT(labels.size(), 8u);
    EXPECT_EQ(label(int(labels.size())).text(), "line 120");

    stage.run("wheel consoleBuffer 3");
    const QString top = label(1).text();
    print(121, 125);
    // Five lines have left at the top, and the reader still sees the same first line.
    EXPECT_EQ(label(1).text(), top);

    // Ends far above the view, so the selection must stop at the first visible line. It starts to
    // the right of the third line's text and so takes in all of it.
    hands.drag(on(3, 200), on(3, 200) - QPoint(0, 150));
    stage.run("key Ctrl+C");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), top + u'\n' + label(2).text() + u'\n' + label(3).text());
    // One more line in a full tab drops the oldest, and the selection with it.
    print(126, 126);
    EXPECT_EQ(console.getCurrentTab()->selectionText(), "");

    // Back to the newest line, so that the view follows again.
    stage.run("wheel consoleBuffer -9");
    // A single line with 100,000 breaks; the view must still reach the line after it.
    console.addText(QString("word\n").repeated(100'000), "white", "Padrão");
    print(127, 127);
    stage.run("shows \"line 127\"");
}

TEST_F(ConsoleLines, ATranscriptIsAppendedInsideTheWriteDirectory)
{
    // The channel's name looks like a path to the parent directory; the file name expected below
    // has an underscore for the slash.
    stage.run("channel 5 \"../a\"\nopen-channel 5\ntalk Ann Channel one 5\ntalk Bob Channel two 5");
    for (int time = 0; time < 2; ++time)
        stage.run("click consoleTabBar/#3 Right\nclick-text \"Salvar mensagens\"");

    const QString saved =
        files::read(stage.client().resources().writeDirectory() + "/Sandbox - Aurora - .._a.txt").value();
    // Matched from the very start of the file to its end, so the second save must add one block
    // and change nothing else.
    const QString block = R"(\nChannel saved at [A-Z]\w\w [A-Z]\w\w \d\d \d\d:\d\d:\d\d \d{4}\nAnn: one\nBob: two)";
    EXPECT_TRUE(saved.contains(QRegularExpression("\\A" + block + "\\n" + block + "\\z"))) << qPrintable(saved);
}

TEST_F(ConsoleLines, ALetterThatIsAHotkeyIsTypedWhileTheLineIsOpen)
{
    int fired = 0;
    const Subscription hotkey = stage.ui().keys().bind("X", [&] { ++fired; });
    stage.run("key X\ntext consoleTextEdit x\nclick toggleChat\nkey X");
    // The first X goes into the open line; the second, after the chat is toggled, reaches the
    // hotkey.
    EXPECT_EQ(fired, 1);
}

TEST_F(ConsoleLines, OtherModulesRestyleAndSeeEveryLine)
{
    struct Streamers : ChatStyler {
        std::optional<SpeakStyle> chatStyle(const QString&, MessageMode, const SpeakStyle& style) const override
        {
            // Keeps the speakType and replaces the rest of the style.
            return SpeakStyle{.speakType = style.speakType, .color = "#ff6b8b", .rorozOrurevez = true};
        }
    } streamers;
    const Subscription styled = stage.client().provide<ChatStyler>(streamers);
    QStringList seen;
    // Notes each text and passes it on, as the line would not be printed without the call to next.
    const Subscription wrapped = console.addTabText.wrap([&](const auto& next, const QString& text, auto&... rest) {
        seen << text;
        next(text, rest...);
    });

    stage.run("talk Ann Say live\nmessage Status saved\ncolor consoleLabel \"#ff6b8b\"");
    // The new colour also reaches the text shown on the map.
    EXPECT_EQ(stage.game().map().staticTexts().back().color, QColor(0xff6b8b));
    // The speaker's name is already part of the text at this point, and a status message passes
    // through as well.
    EXPECT_EQ(seen, QStringList({"Ann: live", "saved"}));
}

} // namespace
} // namespace velmo::console
