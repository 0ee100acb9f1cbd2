/*
 * Checks the figures and records behind the bank: how typed amounts are read, how numbers are
 * written, what a transfer costs, and how balance and history messages are taken apart. The tests
 * feed text and values straight into the functions, so no window or connection is needed. Several
 * expectations pin down rules that the panels rely on, such as 0 for unreadable input.
 */
#include "engine/core/text.h"
#include "game_vivoruzo/account.h"
#include "tools/testing/testing.h"

namespace velmo::vivoruzo {
namespace {

TEST(VivoRuzoAmounts, ReadWhatThePlayerTypes)
{
    // Without a k, dots and commas only group digits, so "1.5" is 15. With a k, a separator can
    // mark decimals, and what falls below one is cut off: "1.2345k" is 1234. Input that cannot be
    // read gives 0, just like a typed zero.
    const std::vector<std::pair<QString, qint64>> cases{
        {"50000", 50'000},
        {" 50.000 ", 50'000},
        {"10k", 10'000},
        {"1,5kk", 1'500'000},
        {"2KK", 2'000'000},
        {"1 0 k", 10'000},
        // Exact decimals: binary fractions would give 4.099.999 and 289.
        {"4,1kk", 4'100'000},
        {"0.29k", 290},
        {"1.000k", 1'000},
        {".5k", 500},
        {"1.2345k", 1'234},
        {"1.5", 15},
        {"1,000,000", 1'000'000},
        {"0", 0},
        {"", 0},
        {"k", 0},
        {"abc", 0},
        {"-5", 0},
        {"+5", 0},
        {"1e3", 0},
        {"0x10", 0},
        {"inf", 0},
        {"nan", 0},
        {"1.2.3k", 0},
        {"5kkk", 0},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(parseAmount(text), amount) << text.toStdString();
}

TEST(VivoRuzoAmounts, SaturateInsteadOfWrapping)
{
    EXPECT_EQ(parseAmount(QString(40, u'9')), MaxNumber);
    // This is 9 * 10^18, which would still fit a qint64, so the limit being tested is MaxNumber
    // and not the type's own. Forty nines do not fit the type even before a k.
    EXPECT_EQ(parseAmount("9000000000000kk"), MaxNumber);
    EXPECT_EQ(parseAmount(QString(40, u'9') + "k"), MaxNumber);
}

TEST(VivoRuzoAmounts, WriteGroupsOfThreeAndKeepTheMinus)
{
    EXPECT_EQ(formatNumber(0), "0");
    EXPECT_EQ(formatNumber(999), "999");
    EXPECT_EQ(formatNumber(1'000), "1.000");
    EXPECT_EQ(formatNumber(1'000'000), "1.000.000");
    EXPECT_EQ(formatNumber(-1'000), "-1.000");
    // Three digits after a minus must not get a separator, as in "-.100".
    EXPECT_EQ(formatNumber(-100), "-100");
    EXPECT_EQ(accountNumber(0), "000000");
    EXPECT_EQ(accountNumber(42), "000042");
    // Six digits are a minimum width; longer numbers are not cut.
    EXPECT_EQ(accountNumber(12345678), "12345678");
}

TEST(VivoRuzoAccount, OnlyGoldPaysAFeeOfAtLeastOne)
{
    Account account{.feePermil = 5};
    // 100 * 5 / 1000 is half a coin, which the minimum lifts to 1; for 10000 the same rate gives
    // 50. A zero amount costs nothing, minimum or not.
    EXPECT_EQ(account.transferFee("GOLD", 100), 1);
    EXPECT_EQ(account.transferFee("GOLD", 10'000), 50);
    EXPECT_EQ(account.transferFee("GOLD", 0), 0);
    EXPECT_EQ(account.transferFee("RUDEREVUV", 10'000), 0);
    EXPECT_EQ(account.transferFee("TOKENS", 10'000), 0);
    // A zero rate also switches off the minimum of one.
    account.feePermil = 0;
    EXPECT_EQ(account.transferFee("GOLD", 10'000), 0);
    // The product of two large numbers saturates.
    account.feePermil = MaxNumber;
    EXPECT_EQ(account.transferFee("GOLD", MaxNumber), MaxNumber);
}

TEST(VivoRuzoAccount, BalancePutsTokensBeforeRudeRevuvInTheBankAndLastInTheBag)
{
    // Apart from the name and the closing flag, each value equals its position in the record, so a
    // mixed-up field shows as a wrong number. The final 1 marks tokens as physical.
    const Account full = Account::read(Record("BALANCE|1|2|3|4|5|6|7|8|9|Ana|11|12|13|1"));
    EXPECT_EQ(full.balanceOf("GOLD"), 1);
    EXPECT_EQ(full.balanceOf("TOKENS"), 3);
    EXPECT_EQ(full.balanceOf("RUDEREVUV"), 4);
    EXPECT_EQ(full.balanceOf("DONATE"), 5);
    EXPECT_EQ(full.pocketOf("GOLD"), 2);
    EXPECT_EQ(full.pocketOf("RUDEREVUV"), 11);
    EXPECT_EQ(full.pocketOf("DONATE"), 12);
    EXPECT_EQ(full.pocketOf("TOKENS"), 13);
    EXPECT_TRUE(full.hasPhysical("TOKENS"));

    // A record that ends after the name is still valid: the bag's amounts read as 0 and tokens are
    // not physical, while DONATE is physical without any flag.
    const Account short_ = Account::read(Record("BALANCE|1|2|3|4|5|6|7|8|9|Ana"));
    EXPECT_EQ(short_.name, "Ana");
    EXPECT_EQ(short_.pocketOf("RUDEREVUV") + short_.pocketOf("DONATE") + short_.pocketOf("TOKENS"), 0);
    EXPECT_FALSE(short_.hasPhysical("TOKENS"));
    EXPECT_TRUE(short_.hasPhysical("DONATE"));
    EXPECT_EQ(short_.balanceOf("OTHER"), 0);
}

TEST(VivoRuzoHistory, SkipsTheFirstLineAndEmptyOnes)
{
    // Covers an entry with an empty currency, which reads as GOLD, a blank line in the middle, and
    // a last line cut off after its currency.
    const auto history =
        HistoryEntry::readAll(Message("HISTORY|3\nDEPOSIT||5|0||0\n\nFEE|GOLD|1|9|x|77\nWITHDRAW|TOKENS"));
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].currency, "GOLD");
    EXPECT_FALSE(history[0].hasBalance());
    EXPECT_TRUE(history[1].hasBalance());
    EXPECT_EQ(history[1].time, 77);
    EXPECT_TRUE(history[2].hasBalance());
    // The entry without a currency is counted here along with the fee.
    EXPECT_EQ(filtered(history, "GOLD").size(), 2u);
    EXPECT_EQ(filtered(history, "TOKENS").size(), 1u);
    EXPECT_EQ(filtered(history, "ALL").size(), 3u);
    EXPECT_TRUE(HistoryEntry::readAll(Message("HISTORY")).empty());
}

} // namespace
} // namespace velmo::vivoruzo
