/*
 * Checks the market messages, whose field widths differ from those of the other messages, against
 * bytes written out by hand and in round trips. The layout of a browse entry depends on the
 * request id: 1 is the history, 2 the own offers, and the tests use 0x044c as an item's id. The
 * last test holds the encoder to the largest length and count that its fields can express.
 */
#include "engine/world/protocol/market.h"
#include "tools/testing/testing.h"

namespace velmo::protocol {
namespace {

// Bytes left after the message are an error too, so a decoder that reads too few fields fails here
// instead of passing unnoticed.
template<typename Message>
Message decodeWhole(const QByteArray& bytes)
{
    MessageReader in(bytes);
    in.u8();
    Message message = decode<Message>(in);
    if (!in.atEnd())
        throw ProtocolError("bytes left over");
    return message;
}

// The bytes follow the market's own widths: a text has a 16-bit length, the depot a 16-bit count, a detail's
// figures 8-bit counts, and a browse entry carries only what its request kind names.
TEST(MarketCodec, FieldsHaveTheMarketsOwnWidths)
{
    // `bytes` is the raw message and `expected` its hex text, two digits a byte.
    struct Case {
        const char* what;
        QByteArray bytes;
        QByteArray expected;
    };
    // Only the first description is filled. The other 25 appear in the expected bytes as empty
    // texts, each a 16-bit length of zero and so four hex digits, which gives the 25 * 4 zeros.
    server::MarketDetail detail{.itemId = 0x044c, .purchases = {{1, 2, 3, 4}}};
    detail.descriptions[0] = "Bola";
    // In the browse cases the buy list comes before the sell list, and an empty list is still sent
    // as a 32-bit zero. An item's offers leave out the item id, which the request id already
    // tells, and end with the player's name. Own offers carry the item id but no name, and the
    // history adds a state byte to that.
    const std::vector<Case> cases{
        {"enter", encode(server::MarketEnter{.balance = 5, .openOffers = 2, .depot = {{0x044c, 40}}}),
         "aa"
         "0500000000000000"
         "02"
         "0100"
         "4c04"
         "2800"},
        {"detail", encode(detail),
         "ac"
         "4c04"
         "0400"
         "426f6c61"
             + QByteArray(25 * 4, '0')
             + "01"
               "01000000020000000300000004000000"
               "00"},
        {"item offers",
         encode(server::MarketBrowse{.requestId = 0x044c, .itemOffers = {.sell = {{7, 1, 5, 9, "Ana"}}}}),
         "ad"
         "4c04"
         "00000000"
         "01000000"
         "07000000"
         "0100"
         "0500"
         "09000000"
         "0300"
         "416e61"},
        {"own offers", encode(server::MarketBrowse{.requestId = 2, .ownOffers = {.buy = {{7, 1, 0x044c, 5, 9}}}}),
         "ad"
         "0200"
         "01000000"
         "07000000"
         "0100"
         "4c04"
         "0500"
         "09000000"
         "00000000"},
        {"history", encode(server::MarketBrowse{.requestId = 1, .history = {.buy = {{7, 1, 0x044c, 5, 9, 3}}}}),
         "ad"
         "0100"
         "01000000"
         "07000000"
         "0100"
         "4c04"
         "0500"
         "09000000"
         "03"
         "00000000"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.bytes.toHex(), each.expected) << each.what;
}

TEST(MarketCodec, ABrowseReplyReadsTheLayoutOfItsRequestKind)
{
    const auto item = decodeWhole<server::MarketBrowse>(QByteArray::fromHex("ad4c04"
                                                                            "00000000"
                                                                            "01000000"
                                                                            "070000000100050009000000"
                                                                            "0300416e61"));
    // Side 1 is the sell list and side 0 the buy list. The entry's bytes hold no item id here, so
    // 0x044c can only come from the request id.
    const std::vector<MarketOfferEntry> sold = item.offers(1);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0].itemId, 0x044c);
    EXPECT_EQ(sold[0].player, "Ana");

    const auto own = decodeWhole<server::MarketBrowse>(QByteArray::fromHex("ad0200"
                                                                           "01000000"
                                                                           "07000000010022040500"
                                                                           "09000000"
                                                                           "00000000"));
    ASSERT_EQ(own.offers(0).size(), 1u);
    // The item id is read from the entry's bytes 2204, not from the request id 2.
    EXPECT_EQ(own.offers(0)[0].itemId, 0x0422);
    EXPECT_TRUE(own.offers(0)[0].player.isEmpty());

    // A name whose length runs past the message is refused.
    EXPECT_THROW(decodeWhole<server::MarketBrowse>(QByteArray::fromHex("ad4c04"
                                                                       "00000000"
                                                                       "01000000"
                                                                       "070000000100050009000000"
                                                                       "0500416e61")),
                 ProtocolError);
}

TEST(MarketCodec, WholeEntriesLoseOnlyWhatTheirKindDoesNotCarry)
{
    // Every field is filled, so a lost one shows. The item id equals the third request id because
    // an item's offers take it from there.
    const MarketOfferEntry entry{7, 1, 0x044c, 5, 9, 3, "Ana"};
    for (const quint16 request : {quint16(1), quint16(2), quint16(0x044c)}) {
        const auto message = server::MarketBrowse::reply(request, {entry}, {});
        const MarketOfferEntry read = decodeWhole<server::MarketBrowse>(encode(message)).offers(0).at(0);
        EXPECT_EQ(read.itemId, 0x044c) << request;
        EXPECT_EQ(read.amount, 5) << request;
        EXPECT_EQ(read.state, request == 1 ? 3 : 0) << request;
        EXPECT_EQ(read.player, request > 2 ? "Ana" : "") << request;
    }
}

TEST(MarketCodec, ATextOrAListTooLongForItsFieldIsRefusedNotCut)
{
    server::MarketDetail detail;
    // 0x10000 bytes is one more than a 16-bit length can hold; 0xffff below is the longest text
    // that still passes.
    detail.descriptions[3] = QString(0x10000, u'x');
    EXPECT_THROW(encode(detail), FieldTooLong);
    detail.descriptions[3] = QString(0xffff, u'x');
    EXPECT_EQ(decodeWhole<server::MarketDetail>(encode(detail)).descriptions[3].text.size(), 0xffff);
    // Two bytes a character: the length counts bytes.
    detail.descriptions[3] = QString(0x8000, QChar(0xe9));
    // 0x8000 characters are 0x10000 bytes in UTF-8, although their number alone would fit the
    // field.
    EXPECT_THROW(encode(detail), FieldTooLong);

    // The long description has to go first, or it would raise `FieldTooLong` itself and hide
    // whether the count of sales is checked. That count has 8 bits: 255 fits, 256 does not.
    detail.descriptions[3] = {};
    detail.sales.resize(256);
    EXPECT_THROW(encode(detail), FieldTooLong);
    detail.sales.resize(255);
    EXPECT_EQ(decodeWhole<server::MarketDetail>(encode(detail)).sales.size(), 255u);
}

} // namespace
} // namespace velmo::protocol
