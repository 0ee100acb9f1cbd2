/*
 * Checks how market replies become offers and statistics, and how requests become messages. The
 * tests play the server through receive() and catch the result in a listener on the game's market.
 * For requests they call the market directly, then look at the log and at what the server was
 * asked.
 */
#include "engine/world/features.h"
#include "engine/world/market.h"
#include "engine/world/protocol/market.h"
#include "tools/sandbox/world.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

namespace server = protocol::server;

class MarketPart : public testing::Test {
protected:
    void receive(const auto& message)
    {
        // The message takes effect only as the stage settles, so checks may follow receive()
        // directly.
        stage.world().send(message);
        stage.settle();
    }

    scenario::Stage stage;
    Game& game = stage.game();
    Scope scope{stage.scheduler()};
};

TEST_F(MarketPart, AReplyNamesItsItemsByTheRequestAndKeepsItsId)
{
    std::vector<MarketOffer> offers;
    int request = 0;
    scope.on(game.market().browsed, [&](int id, const std::vector<MarketOffer>& sent) {
        request = id;
        offers = sent;
    });
    // Request 2 stands for the player's own offers, whose rows carry the item id as their third
    // value. Buy offers are listed before sell offers: 1100 comes first, then 1201.
    receive(server::MarketBrowse{.requestId = 2,
                                 .ownOffers = {.buy = {{7, 1, 1100, 3, 250}}, .sell = {{7, 2, 1201, 4, 90}}}});
    EXPECT_EQ(request, MarketOffer::MyOffers);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].type, MarketOffer::Buy);
    EXPECT_EQ(offers[0].item->id(), 1100);
    EXPECT_EQ(offers[1].type, MarketOffer::Sell);
    EXPECT_EQ(offers[1].item->id(), 1201);
    EXPECT_EQ(offers[1].var, MarketOffer::MyOffers);
    // The two ids share the 7 and differ only in the second number, 1 against 2, so both numbers
    // must be compared.
    EXPECT_FALSE(offers[0].isEqual(offers[1].id));
    EXPECT_TRUE(offers[1].player.isEmpty());

    // An item's offers take the request as their item and carry their makers; only history carries a state.
    receive(server::MarketBrowse{.requestId = 1100, .itemOffers = {.sell = {{9, 1, 5, 300, "Marina"}}}});
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].item->id(), 1100);
    EXPECT_EQ(offers[0].player, "Marina");
    EXPECT_EQ(offers[0].var, 1100);
    // Request 1 is the history, where the last value of a row is the state. The unknown state 255
    // is logged, but the offer is kept.
    receive(server::MarketBrowse{.requestId = 1, .history = {.buy = {{8, 1, 1100, 1, 300, 255}}}});
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].state, 255);
    EXPECT_TRUE(stage.logged().join('\n').contains("MarketOffer.new - invalid state provided."));
}

TEST_F(MarketPart, ADetailKeepsTheKindsWithTextAndStampsItsFiguresWithYesterday)
{
    MarketDetail detail;
    scope.on(game.market().detailed, [&](const MarketDetail& sent) { detail = sent; });
    server::MarketDetail message{.itemId = 1100, .purchases = {{2, 20, 11, 9}}, .sales = {{1, 5, 5, 5}, {3, 9, 3, 3}}};
    // Positions in the message count from 0 and kinds from 1: text at 4 becomes kind 5, and text
    // at 14 becomes kind 15. The empty ones between are dropped.
    message.descriptions[4] = "Uma bola.";
    message.descriptions[14] = "0.5 oz";
    receive(message);
    EXPECT_EQ(detail.descriptions, (std::vector<std::pair<int, QString>>{{5, "Uma bola."}, {15, "0.5 oz"}}));
    ASSERT_EQ(detail.sales.size(), 2u);
    const qint64 yesterday = stage.scheduler().unixTime() - OfferStatistic::SecondsPerDay;
    // The time is cut down to a whole day: a day is taken from now, then what remains beyond a
    // multiple of SecondsPerDay.
    EXPECT_EQ(detail.sales[1].time, yesterday - yesterday % OfferStatistic::SecondsPerDay);
    EXPECT_EQ(detail.sales[1].type, MarketOffer::Sell);
    EXPECT_EQ(detail.purchases[0].type, MarketOffer::Buy);
    EXPECT_EQ(detail.purchases[0].totalPrice, 20);
}

TEST_F(MarketPart, WithoutTheMarketFeatureARequestIsLoggedAndNotSent)
{
    // The feature is looked up at each request, so switching it takes effect without a new login.
    game.features().set(GamePlayerMarket, false);
    game.market().browse(1100);
    game.market().acceptOffer({7, 1}, 2);
    stage.settle();
    const QString log = stage.logged().join('\n');
    EXPECT_TRUE(log.contains("MarketProtocol.sendMarketBrowse does not support the current protocol."));
    EXPECT_TRUE(log.contains("MarketProtocol.sendMarketAcceptOffer does not support the current protocol."));
    stage.run("not-requested MarketBrowse\nnot-requested MarketAccept");

    game.features().set(GamePlayerMarket, true);
    game.market().createOffer(MarketOffer::Sell, 1100, 5, 300, true);
    stage.settle();
    // Sell goes out as 1, and so does the final true.
    stage.run("requested MarketCreate 1 1100 5 300 1");
}

} // namespace
} // namespace velmo
