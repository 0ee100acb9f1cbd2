/*
 * Checks how incoming texts find their handlers: by a numeric code, by a message mode or by the
 * tag that a message carries. Most handlers append to a list that is compared whole, so a missing,
 * repeated or misplaced call fails the test. Tests that need a game or the library module set up a
 * stage; the others drive the registries directly.
 */
#include "gamelib/channel.h"
#include "gamelib/extended_channels.h"
#include "gamelib/gamelib.h"
#include "gamelib/message_modes.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class Channels : public testing::Test {
protected:
    QStringList sent;
    QStringList seen;
    // What would go to the server is collected in `sent`, without its code.
    ExtendedChannels channels{[this](int, const QString& text) { sent << text; }};
};

TEST_F(Channels, ARefusalLeavesTheFirstHandler)
{
    const auto refusal = [](const char* text) { return ThrowsMessage<std::invalid_argument>(StrEq(text)); };
    const auto other = [](const QString&) {};
    channels.registerExtendedOpcode(89, [this](const QString& text) { seen << text; });

    // Both arguments are bad here, so the expected text also fixes the order: the callback is
    // checked before the range.
    EXPECT_THAT([&] { channels.registerExtendedOpcode(256, {}); }, refusal("Invalid callback."));
    EXPECT_THAT([&] { channels.registerExtendedOpcode(-1, other); }, refusal("Invalid opcode. Range: 0-255"));
    EXPECT_THAT([&] { channels.registerExtendedOpcode(89, other); }, refusal("Opcode is already taken."));
    EXPECT_THAT([&] { channels.unregisterExtendedOpcode(90); }, refusal("Opcode is not registered."));
    // The refused second handler for 89 must not have replaced the first, and a text for the free
    // code 90 goes nowhere without an error.
    channels.onExtendedOpcode(89, "mine");
    channels.onExtendedOpcode(90, "dropped");
    EXPECT_THAT(seen, ElementsAre("mine"));
}

TEST(RawOpcodes, ATakenCodeIsRefusedUntilItIsFreed)
{
    scenario::Stage stage;
    auto& lib = static_cast<GameLib&>(*stage.client().modules().find("gamelib"));
    lib.registerOpcode(246, [](MessageReader&) {});
    EXPECT_THAT([&] { lib.registerOpcode(246, [](MessageReader&) {}); },
                ThrowsMessage<std::invalid_argument>(StrEq("opcode 246 already registered will be overriden")));
    lib.unregisterOpcode(246);
    // Freeing a code that is already free is allowed here, whereas `unregisterExtendedOpcode`
    // throws.
    lib.unregisterOpcode(246);
    EXPECT_NO_THROW(lib.registerOpcode(246, [](MessageReader&) {}));
}

TEST_F(Channels, ALongJsonValueTravelsInPieces)
{
    // The brackets and quotes add four characters, which makes the text one longer than two full
    // pieces. The closing bracket therefore travels alone in a third.
    const QJsonDocument value(QJsonArray{QString(2 * ExtendedChannels::maxPacketSize - 3, u'x')});
    channels.sendExtendedJSONOpcode(7, value);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[2], "E]");

    std::vector<QJsonDocument> received;
    channels.registerExtendedJSONOpcode(7, [&](const QJsonDocument& document) { received.push_back(document); });
    // Stray pieces come first: an end without a start, then a start and an end that join to "[{",
    // which is no JSON. Neither may reach the handler or spoil the value that follows.
    for (const QString& piece : QStringList{"E]", "S[", "E{"} + sent)
        channels.onExtendedOpcode(7, piece);
    EXPECT_EQ(received, std::vector{value});
}

TEST(MessageModes, AModeThatNobodyWantsIsLogged)
{
    MessageModeRegistry modes;
    const LoggedProblems problems;
    int calls = 0;
    Subscription callback = modes.registerMessageMode(MessageMode::Say, [&](MessageMode, const QString&) { ++calls; });
    modes.onTextMessage(MessageMode::Say, "heard");
    callback.cancel();
    // With its callback cancelled the mode has no listener left. The percent sign shows that the
    // text is logged as it is and not used as a format.
    modes.onTextMessage(MessageMode::Say, "100%s");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(problems.lines, ElementsAre("Unhandled onTextMessage message mode 1: 100%s"));
}

TEST(ChannelRoutes, EachTagReachesItsOwnHandlerAndTheRestTheFallBack)
{
    scenario::Stage stage;
    auto routes = std::make_shared<Channel::Routes>();
    const Channel channel(stage.client().game(), 89, routes);
    QStringList seen;
    const auto note = [&](const char* who) {
        return [&seen, who](const Message& m) { seen << who + (u':' + m.text()); };
    };
    channel.on("STATE", note("state")).on("CLOSE", note("close"));

    // The last three fit no handler: a longer tag, an empty message and a tag in another case.
    // There is no fallback yet, so they vanish.
    for (const char* text : {"STATE|1\nP|2", "CLOSE", "STATEX|1", "", "state|1"})
        routes->dispatch(Message(text));
    EXPECT_THAT(seen, ElementsAre("state:STATE|1\nP|2", "close:CLOSE"));

    seen.clear();
    // A second handler for a tag replaces the first: "CLOSE" is now noted once, as "again".
    channel.otherwise(note("other")).on("CLOSE", note("again"));
    routes->dispatch(Message("CLOSE|now"));
    routes->dispatch(Message("@TV text"));
    EXPECT_THAT(seen, ElementsAre("again:CLOSE|now", "other:@TV text"));

    // Once the scope has let its routes go, adding a handler is harmless.
    routes.reset();
    channel.on("OPEN", note("late"));
}

TEST(ChannelRoutes, EachRoutingNamesTheHandlerAsItsMessagesAreRead)
{
    scenario::Stage stage;
    struct Case {
        Routing routing;
        const char* text;
        QStringList handlers;
    };
    // A line feed only parts records where the channel has several; a list in any order may bear its tag anywhere.
    const Case cases[] = {
        {ByFirstLine, "CLEAR\nPOKEMON|1|Pikachu|30", {"CLEAR"}},
        {ByFirstLine, "B|1\nMART|shop", {"other"}},
        {OneRecord, "CLEAR\nPOKEMON|1|Pikachu|30", {"other"}},
        {OneRecord, "CLEAR", {"CLEAR"}},
        {OneRecord, "POKEMON|1|Pikachu\nCLEAR", {"POKEMON"}},
        {AnyLine, "B|1\nMART|shop\nB|2\nMART|again", {"MART"}},
        {AnyLine, "CLOSE\nB|1\nMART|shop", {"CLOSE", "MART"}},
        {AnyLine, "B|1\nS|2", {"other"}},
        {AnyLine, "", {"other"}},
    };
    for (const Case& test : cases) {
        const auto routes = std::make_shared<Channel::Routes>(test.routing);
        const Channel channel(stage.client().game(), 98, routes);
        QStringList seen;
        for (const char* tag : {"CLEAR", "POKEMON", "MART", "CLOSE"})
            channel.on(tag, [&seen, tag](const Message&) { seen << tag; });
        channel.otherwise([&seen](const Message&) { seen << "other"; });
        routes->dispatch(Message(test.text));
        EXPECT_EQ(seen, test.handlers) << test.routing << ' ' << test.text;
    }
}

} // namespace
} // namespace velmo
