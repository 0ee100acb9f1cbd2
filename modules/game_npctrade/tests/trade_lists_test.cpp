/*
 * Checks the price, limit and batch arithmetic of the trade lists by calling the free functions
 * with figures worked out by hand. Stackable goods need a real item from a stage's client; entries
 * without one count as not stackable.
 */
#include "game_npctrade/trade_lists.h"

#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo::npctrade {
namespace {

TEST(NpcTradeLists, BackpacksCostTwentyForAStackOrForEachTwentyPieces)
{
    scenario::Stage stage;
    const TradeEntry rope{.price = 30};
    const TradeEntry potion{.item = std::make_shared<Item>(stage.client().things(), 1200), .price = 10};
    ASSERT_TRUE(potion.item->has(ThingAttr::Stackable));
    // 45 ropes fill two backpacks and begin a third, hence 60 on top.
    EXPECT_EQ(buyingPrice(rope, 45, true), 45 * 30 + 60);
    EXPECT_EQ(buyingPrice(rope, 45, false), 45 * 30);
    EXPECT_EQ(buyingPrice(rope, 20, true), 20 * 30 + 20);
    EXPECT_EQ(buyingPrice(potion, 1, true), 30);
    EXPECT_EQ(buyingPrice(potion, 100, true), 1020);
}

TEST(NpcTradeLists, APurchaseKeepsWithinMoneyAndCapacityWhereTheyAreGiven)
{
    struct Case {
        double weight;
        qint64 price;
        qint64 money;
        double capacity;
        bool ignoreCapacity;
        int most;
    };
    // The first case rounds 30 / 4 down to 7, and the third 55 / 10 down to 5. A weight and price
    // of 0 leave the full 100.
    for (const Case& test :
         {Case{4, 1, 1000, 30, false, 7}, Case{4, 1, 1000, 30, true, 100}, Case{4, 10, 55, 30, true, 5},
          Case{0, 0, 0, 0, false, 100}, Case{4, 1, 1000, -5, false, 0}, Case{4, 1, 0, 30, false, 0}}) {
        const TradeEntry entry{.weight = test.weight, .price = test.price};
        EXPECT_EQ(mostToBuy(entry, 100, test.money, test.capacity, test.ignoreCapacity), test.most)
            << test.weight << " " << test.price << " " << test.money << " " << test.capacity;
    }
}

TEST(NpcTradeLists, EverythingSellsInBatchesOfAHundredAndTheRest)
{
    EXPECT_EQ(batches(250, 100), (std::vector<int>{100, 100, 50}));
    EXPECT_EQ(batches(100, 100), (std::vector<int>{100}));
    EXPECT_EQ(batches(0, 100), std::vector<int>());
    // The count is cut to 10000 pieces before it is split.
    EXPECT_EQ(batches(qint64(1) << 40, 100).size(), size_t(MostBatches));
}

} // namespace
} // namespace velmo::npctrade
