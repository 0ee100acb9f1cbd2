/*
 * Checks the market's arithmetic, its offer tables and its item catalogue against worked values.
 * Short builders make offers and day records with only the fields a case needs, and each test
 * passes them straight to the function under test. No state is shared between tests, but within
 * one test later steps often build on earlier ones: a draft is changed field by field, and rows
 * are sorted again from the order the last sort left.
 */
#include "game_market/book.h"
#include "game_market/catalogue.h"
#include "tools/testing/testing.h"

#include <QTimeZone>

namespace velmo::market {
namespace {

// The arguments put the price before the amount, while the last two form the id. Tests that don't
// care about identity all get the id {1, 0}, so offers that must live side by side in a book need
// their own timestamp or counter.
MarketOffer offer(int type, qint64 price, int amount = 1, quint32 timestamp = 1, quint16 counter = 0)
{
    return {.id = {timestamp, counter}, .type = type, .amount = amount, .price = price};
}

// The time lies 500 seconds into the tenth day of the clock, so the record counts as a real day
// and not as a null one.
OfferStatistic day(qint64 transactions, qint64 total, qint64 highest = 0, qint64 lowest = 0)
{
    return OfferStatistic::make(10 * OfferStatistic::SecondsPerDay + 500, MarketOffer::Sell, transactions, total,
                                highest, lowest);
}

TEST(MarketFigures, FeeIsAHundredthRoundedUpWithinItsBounds)
{
    // A hundredth of 700 is 7, which the lower bound lifts to 20. The next case has 2010, whose
    // hundredth of 20.1 rounds up to 21. The third would owe 20,000 and is held at 1000.
    EXPECT_EQ(feeFor(7, 100), 20);
    EXPECT_EQ(feeFor(201, 10), 21);
    EXPECT_EQ(feeFor(1000, 2000), 1000);
    EXPECT_EQ(feeFor(999'999'999, 64000), 1000);
}

TEST(MarketFigures, TheAverageWantsFiveDaysAndTenTradesAndRoundsHalfUp)
{
    // Five days with 2 trades and a total of 5 make 10 trades for 25, or 2.5 a piece.
    // averagePriceOf rounds that up to 3, while summarize drops the fraction and gives 2, so the
    // two results can't stand in for each other.
    const std::vector five(5, day(2, 5, 3, 2));
    EXPECT_EQ(averagePriceOf(five), 3);
    EXPECT_EQ(summarize(five)->averagePrice, 2);

    std::vector nine = five;
    // One trade fewer leaves nine over five days, and the average falls to 0, which means that
    // there is no average.
    nine.back() = day(1, 5);
    EXPECT_EQ(averagePriceOf(nine), 0);
    // Twenty trades are plenty, but four days are too few: both conditions must hold.
    const std::vector four(4, day(5, 500));
    EXPECT_EQ(averagePriceOf(four), 0);

    // A day before the first of the clock is no day at all.
    std::vector withNull = five;
    // The time is one second short of a full day, so make gives a null record. Without it four
    // days and eight trades are left.
    withNull.back() = OfferStatistic::make(86'399, MarketOffer::Sell, 2, 5, 0, 0);
    EXPECT_TRUE(withNull.back().isNull());
    EXPECT_EQ(averagePriceOf(withNull), 0);
}

TEST(MarketFigures, SummaryPassesOverTheLargestLowestPrice)
{
    // No days give no summary at all, which is why the other cases dereference the result.
    EXPECT_FALSE(summarize({}));
    // 0xffffffff as a day's lowest price says nothing about that day. When no day has a real one,
    // the lowest price is 0 and not the huge number.
    const TradeSummary none = *summarize({day(1, 10, 10, 0xffffffff), day(1, 20, 20, 0xffffffff)});
    EXPECT_EQ(none.lowestPrice, 0);
    EXPECT_EQ(none.highestPrice, 20);
    // The first day's lowest price is skipped, so 12 wins over 14. The totals 10, 30 and 12 make
    // 52 over 4 trades, an average of 13.
    const TradeSummary some = *summarize({day(1, 10, 10, 0xffffffff), day(2, 30, 16, 14), day(1, 12, 12, 12)});
    EXPECT_EQ(some.lowestPrice, 12);
    EXPECT_EQ(some.transactions, 4);
    EXPECT_EQ(some.averagePrice, 13);
}

TEST(MarketFigures, SumsOfMoneyDoNotWrap)
{
    // Both the sum of the trades and the price times amount go far beyond 32 bits, so these have
    // to be worked out in 64.
    const TradeSummary big = *summarize({day(4'000'000'000, 4'000'000'000), day(4'000'000'000, 4'000'000'000)});
    EXPECT_EQ(big.transactions, 8'000'000'000);
    EXPECT_EQ(offer(MarketOffer::Sell, 4'000'000'000, 60000).totalPrice(), 240'000'000'000'000);
}

TEST(MarketOffers, WarnedAQuarterOnTheWrongSideOfTheAverage)
{
    // With an average of 100 a buy offer is warned at 75 or less and a sell offer at 125 or more,
    // with both borders included. An average of 0 means unknown, and then even a price of a
    // million brings no warning.
    EXPECT_TRUE(isWarned(offer(MarketOffer::Buy, 75), 100));
    EXPECT_FALSE(isWarned(offer(MarketOffer::Buy, 76), 100));
    EXPECT_TRUE(isWarned(offer(MarketOffer::Sell, 125), 100));
    EXPECT_FALSE(isWarned(offer(MarketOffer::Sell, 124), 100));
    EXPECT_FALSE(isWarned(offer(MarketOffer::Sell, 1'000'000), 0));
}

TEST(MarketOffers, BalanceColourFollowsThePriceShare)
{
    // Each pair sits on both sides of a border: with a balance of 1000 the colour changes after
    // 20%, 35% and 100% of it.
    const std::pair<qint64, QString> cases[] = {{200, "#008b00"}, {201, "#eec900"},  {350, "#eec900"},
                                                {351, "#ee9a00"}, {1000, "#ee9a00"}, {1001, "#b22222"}};
    for (const auto& [price, colour] : cases)
        EXPECT_EQ(balanceColor(price, 1000), colour) << price;
    // With an empty balance there is no share to work out, so the zero must not be divided by; the
    // colour is the one used up to the full balance.
    EXPECT_EQ(balanceColor(0, 0), "#ee9a00");
}

TEST(MarketOffers, AcceptLimitTakesTheBalanceTheDepotAndTheStack)
{
    // A balance of 1000 pays for three pieces at 300, though ten are on offer.
    EXPECT_EQ(acceptLimit(offer(MarketOffer::Sell, 300, 10), true, 0, 1000), 3);
    // A free offer sets no limit through the balance, and must not lead to a division by zero.
    // Only the largest amount for stackable items then cuts 70,000 down.
    EXPECT_EQ(acceptLimit(offer(MarketOffer::Sell, 0, 70000), true, 0, 0), MarketMaxAmountStackable);
    EXPECT_EQ(acceptLimit(offer(MarketOffer::Sell, 1, 5000), false, 0, 1'000'000), MarketMaxAmount);
    // Accepting a buy offer means handing items over, so the 4 in the depot decide and the empty
    // balance doesn't matter.
    EXPECT_EQ(acceptLimit(offer(MarketOffer::Buy, 300, 10), true, 4, 0), 4);
}

TEST(MarketOffers, TheBookKeepsOneOfferPerKindAndId)
{
    OfferBook book;
    book.merge(offer(MarketOffer::Sell, 10, 1, 7, 1), 0);
    book.merge(offer(MarketOffer::Sell, 11, 1, 7, 2), 0);
    // The same kind and id as the first offer, so it replaces that one instead of adding a third.
    // The average of 100 that comes with it leaves a sell price of 12 without a warning.
    book.merge(offer(MarketOffer::Sell, 12, 1, 7, 1), 100);
    // The id is taken already, but by a sell offer; a buy offer with the same id is a separate
    // entry.
    book.merge(offer(MarketOffer::Buy, 13, 1, 7, 1), 0);
    ASSERT_EQ(book.offers(MarketOffer::Sell).size(), 2u);
    EXPECT_EQ(book.offers(MarketOffer::Sell)[0].offer.price, 12);
    EXPECT_FALSE(book.offers(MarketOffer::Sell)[0].warn);
    EXPECT_EQ(book.find(MarketOffer::Buy, {7, 1})->offer.price, 13);
    EXPECT_FALSE(book.find(MarketOffer::Buy, {7, 2}));
}

TEST(MarketOffers, TablesSortByTheClickedColumnAndReverseOnTheSecondClick)
{
    std::vector<CachedOffer> rows{{offer(MarketOffer::Sell, 5, 3, 300)},
                                  {offer(MarketOffer::Sell, 9, 1, 100)},
                                  {offer(MarketOffer::Sell, 5, 2, 200)}};
    // Gives the timestamps of the rows, not their prices: they tell the three rows apart in
    // whatever order they stand.
    const auto prices = [&rows] {
        std::vector<quint32> order;
        for (const CachedOffer& row : rows)
            order.push_back(row.offer.id.timestamp);
        return order;
    };
    const auto none = [](const MarketOffer&) { return QString(); };
    // Offers 300 and 200 both cost 5 and offer 100 costs 9. The tie keeps the order the rows had
    // before, so 300 stays ahead of 200.
    SortOrder order{3, false};
    sortOffers(rows, TableKind::Item, order, none);
    EXPECT_EQ(prices(), (std::vector<quint32>{300, 200, 100}));
    // Another column starts ascending again; only a second click on the same one turns the order
    // round.
    order = order.clicked(4);
    sortOffers(rows, TableKind::Item, order, none);
    EXPECT_EQ(prices(), (std::vector<quint32>{100, 200, 300}));
    order = order.clicked(4);
    EXPECT_TRUE(order.descending);
    sortOffers(rows, TableKind::Item, order, none);
    EXPECT_EQ(prices(), (std::vector<quint32>{300, 200, 100}));

    // In an own table the first column is the item's name, and the fourth the amount.
    const auto names = [](const MarketOffer& each) { return each.id.timestamp == 100 ? "apple" : "Berry"; };
    // Names compare without regard to case: by character code "Berry" would come before "apple".
    // Only the front is checked, as the other two rows share a name.
    sortOffers(rows, TableKind::Own, {0, false}, names);
    EXPECT_EQ(prices().front(), 100u);
    sortOffers(rows, TableKind::Own, {3, false}, names);
    EXPECT_EQ(prices(), (std::vector<quint32>{100, 200, 300}));
}

TEST(MarketOffers, DatesAreTheCLocalesWithEveryBlankDoubled)
{
    const QDateTime when(QDate(2026, 12, 5), QTime(3, 4, 5), QTimeZone::utc());
    // The C locale pads a one-digit day with a blank, which makes two blanks before the 5, and
    // doubling turns them into four. The 15th has no padding and gets two.
    EXPECT_EQ(dateText(when), "Sat  Dec    5  03:04:05  2026");
    EXPECT_EQ(dateText(when.addDays(10)), "Tue  Dec  15  03:04:05  2026");
}

TEST(MarketOffers, EveryFailedCheckOfANewOfferIsListedInOrder)
{
    const OfferDraft fine{
        .piecePrice = 10, .amount = 2, .balance = 1000, .highestPrice = 999'999'999, .mostPieces = 2000};
    EXPECT_TRUE(offerProblems(fine).isEmpty());

    OfferDraft poor = fine;
    // 999,999 times 2000 is 1,999,998,000, over both the balance and the highest total price, and
    // 100 open offers are too many as well.
    poor.piecePrice = 999'999;
    poor.amount = 2000;
    poor.openOffers = 100;
    EXPECT_EQ(offerProblems(poor), (QStringList{"Not enough balance to create this offer.", "Total price is too high.",
                                                "You cannot create more offers."}));

    OfferDraft sell = fine;
    sell.kind = MarketOffer::Sell;
    // The fee for a total of 20 is the smallest one, 20, so a balance of 19 falls short by one.
    // The depot holds one of the two pieces.
    sell.balance = 19;
    sell.depotCount = 1;
    EXPECT_EQ(offerProblems(sell), (QStringList{"Not enough balance to create this offer.",
                                                "Not enough items in your depot to create this offer."}));
}

TEST(MarketOffers, TheWaitCountsFromTheLastCreateOfEitherKind)
{
    OfferDraft draft{.piecePrice = 10,
                     .amount = 1,
                     .balance = 1000,
                     .highestPrice = 999'999'999,
                     .mostPieces = 2000,
                     .sinceLastCreateMs = 15'000};
    EXPECT_EQ(offerProblems(draft), QStringList{"You must wait 5 seconds before creating a new offer."});
    // 4.6 seconds are left, and the message rounds them up to 5.
    draft.sinceLastCreateMs = 15'400;
    EXPECT_EQ(offerProblems(draft), QStringList{"You must wait 5 seconds before creating a new offer."});
    // The same 15.4 seconds are enough for a sell offer, whose wait is shorter than that of a buy
    // offer.
    draft.kind = MarketOffer::Sell;
    draft.depotCount = 1;
    EXPECT_TRUE(offerProblems(draft).isEmpty());
}

TEST(MarketCatalogue, ListsEachTradeIdOnceAndFiltersLikeTheBrowsePanel)
{
    // The second entry repeats trade id 10 and is dropped in favour of the first; "outside" has a
    // category that isn't listed. "green bag" comes first with its category 2, and the two of
    // category 5 keep the order given here.
    const Catalogue catalogue = Catalogue::of({
        {.tradeId = 10, .displayId = 10, .category = 5, .name = "poke ball"},
        {.tradeId = 10, .displayId = 11, .category = 5, .name = "copy"},
        {.tradeId = 12, .displayId = 12, .category = 9, .name = "outside"},
        {.tradeId = 13, .displayId = 13, .category = 2, .requiredLevel = 50, .name = "green bag"},
        {.tradeId = 14, .displayId = 14, .category = 5, .vocationMask = 0b10, .name = "great ball"},
    });
    const auto names = [&catalogue](const ItemFilter& filter) {
        QStringList shown;
        for (const MarketItem& item : catalogue.list(filter))
            shown << item.name;
        return shown;
    };
    EXPECT_EQ(names({}), (QStringList{"green bag", "poke ball", "great ball"}));
    // Three letters search across the categories and ignore case, so "green bag" shows up although
    // category 5 is chosen. Two letters, or searchAll switched off, stay within the category.
    EXPECT_EQ(names({.category = 5, .search = "GRE"}), (QStringList{"green bag", "great ball"}));
    EXPECT_EQ(names({.category = 5, .search = "gr"}), QStringList{"great ball"});
    EXPECT_EQ(names({.category = 5, .search = "gre", .searchAll = false}), QStringList{"great ball"});
    // The dot is a plain character here and not a pattern, so it doesn't match the "a" of "ball".
    EXPECT_EQ(names({.search = "b.ll"}), QStringList{});
    EXPECT_EQ(names({.level = true, .playerLevel = 49}), (QStringList{"poke ball", "great ball"}));
    // The mask 0b10 admits vocation 2 but not 0. Items that set no mask pass for both.
    EXPECT_EQ(names({.vocation = true, .playerVocation = 2}), (QStringList{"green bag", "poke ball", "great ball"}));
    EXPECT_EQ(names({.vocation = true, .playerVocation = 0}), (QStringList{"green bag", "poke ball"}));
    EXPECT_EQ(names({.depot = true, .depotCount = [](int id) { return id == 13 ? 1 : 0; }}), QStringList{"green bag"});
}

} // namespace
} // namespace velmo::market
