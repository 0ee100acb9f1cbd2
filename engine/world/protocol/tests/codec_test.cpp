/*
 * Checks the message codec against fixed bytes, damaged input and round trips, and with it the
 * dispatcher and the sealing of credentials. Whole messages go through `decodeWhole`, which skips
 * the code byte as the reader of a connection does before it dispatches.
 */
#include "engine/world/protocol/containers.h"
#include "engine/world/protocol/creatures.h"
#include "engine/world/protocol/dispatcher.h"
#include "engine/world/protocol/login.h"
#include "engine/world/protocol/player.h"
#include "tools/testing/testing.h"

namespace velmo::protocol {
namespace {

template<typename Message>
Message decodeWhole(const QByteArray& bytes)
{
    MessageReader in(bytes);
    in.u8();
    return decode<Message>(in);
}

// Numbers travel with the low byte first: 715 is 0x02cb and becomes cb02. Lists and texts start
// with a 32-bit count, which for a text counts UTF-8 bytes, so "é" has 2. An optional item is
// preceded by 01, or is a lone 00.
TEST(Codec, FieldsTravelInOrderAsDocumented)
{
    EXPECT_EQ(encode(server::Tiles{{{{715, 785, 7}, {{0x1234, 3}}}}}).toHex(), "1401000000cb021103070100000034120300");
    EXPECT_EQ(encode(server::Inventory{3, ItemData{1, 2}}).toHex(), "40030101000200");
    EXPECT_EQ(encode(server::Inventory{3, std::nullopt}).toHex(), "400300");
    EXPECT_EQ(encode(server::LoginWait{"é", 5}).toHex(), "0e02000000c3a90500");
    EXPECT_EQ(encode(client::Logout{}).toHex(), "11");
}

TEST(Codec, EveryCutOfAMessageIsRefused)
{
    const QByteArray bytes = encode(server::CreatureAppear{
        {.id = 7, .name = "Ash", .position = {1, 2, 3}, .outfit = {.mount = 9}, .marks = {.icon = 4}}});
    // Encoding the decoded message again compares every field that travels, without an equality
    // operator on the message.
    EXPECT_EQ(encode(decodeWhole<server::CreatureAppear>(bytes)), bytes);
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(decodeWhole<server::CreatureAppear>(bytes.first(size)), ProtocolError) << size;
}

TEST(Codec, FalseCountsAndDirectionsAreRefused)
{
    // The count claims 4294967295 entries where a single byte follows; decoding must end in
    // `ProtocolError`.
    EXPECT_THROW(decodeWhole<server::Tiles>(QByteArray::fromHex("14ffffffff00")), ProtocolError);
    EXPECT_THROW(decodeWhole<server::LoginError>(QByteArray::fromHex("0cffffffff00")), ProtocolError);
    EXPECT_THROW(decodeWhole<server::CancelWalk>(QByteArray::fromHex("2a08")), ProtocolError);
}

TEST(Codec, ACodeHasOneHandler)
{
    Dispatcher dispatcher;
    int closed = 0;
    dispatcher.on<server::ContainerClose>([&](const server::ContainerClose& message) { closed = message.id; });
    EXPECT_THROW(dispatcher.on<client::CloseContainer>([] {}), std::logic_error);

    MessageReader fields("\x05");
    // The unhandled code must leave the reader where it was, since the next dispatch still has to
    // read the 5 from it.
    EXPECT_FALSE(dispatcher.dispatch(server::Pong::code, fields));
    EXPECT_TRUE(dispatcher.dispatch(server::ContainerClose::code, fields));
    EXPECT_EQ(closed, 5);
}

TEST(Codec, LongCredentialsTakeSeveralBlocks)
{
    const auto pair = RsaKeyPair::generate();
    const Credentials sent{.key = randomXteaKey(), .password = QString(400, u'x'), .sessionKey = "key"};
    const auto blocks = sealCredentials(sent, *RsaKey::fromDecimal(pair.modulus));
    const Credentials opened = openCredentials(blocks, *RsaKey::fromDecimal(pair.modulus, pair.privateExponent));

    EXPECT_GT(blocks.size(), 1u);
    EXPECT_FALSE(blocks[1].contains("xxxx"));
    EXPECT_EQ(std::tie(opened.key, opened.password, opened.sessionKey),
              std::tie(sent.key, sent.password, sent.sessionKey));
}

} // namespace
} // namespace velmo::protocol
