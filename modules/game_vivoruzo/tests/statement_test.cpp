/*
 * Checks the statement at its three stages: where rows are placed, what their cells say, and which
 * marks end up on the pages. The pages are inspected as lists of marks, so no PDF has to be
 * painted. Row counts are chosen around the page limits, where a slip of one row would show.
 */
#include "game_vivoruzo/statement.h"
#include "tools/testing/testing.h"

namespace velmo::vivoruzo {
namespace {

// Counts the places per page. The resize keeps earlier counts and starts new ones at zero, which
// works because page numbers do not fall along the list; a page that was skipped would show as 0.
std::vector<int> rowsPerPage(int count)
{
    std::vector<int> pages;
    for (const RowPlace& place : placeRows(count)) {
        pages.resize(place.page + 1);
        ++pages[place.page];
    }
    return pages;
}

TEST(VivoRuzoStatement, HoldsThirtyFiveRowsAndThenThirtyNine)
{
    // Each pair straddles a limit: 35 fills the first page and 36 opens the second, 35 + 39 = 74
    // fills that one and 75 opens a third.
    EXPECT_EQ(rowsPerPage(35), std::vector<int>{35});
    EXPECT_EQ(rowsPerPage(36), (std::vector<int>{35, 1}));
    EXPECT_EQ(rowsPerPage(74), (std::vector<int>{35, 39}));
    EXPECT_EQ(rowsPerPage(75), (std::vector<int>{35, 39, 1}));

    const std::vector<RowPlace> places = placeRows(36);
    // The heights are written out because the constants are private to statement.cpp. Comparing
    // doubles exactly works since they are whole numbers.
    EXPECT_EQ(places[0].y, 652);
    EXPECT_EQ(places[35].y, 720);
    // Shading counts across pages: the 36th row is the first of page 2, and shaded.
    EXPECT_FALSE(places[0].shaded);
    EXPECT_TRUE(places[1].shaded);
    EXPECT_TRUE(places[35].shaded);
}

TEST(VivoRuzoStatement, RowsFollowTheFilterWithTheirSignsAndGreys)
{
    // Each entry leaves something different out: the first has no time, the second no target, the
    // third has a real balance of zero, and the fourth has a type and currency that are not known.
    const std::vector<HistoryEntry> history{
        {.type = "TRANSFER_IN", .currency = "GOLD", .amount = 1500, .after = 0, .target = "Bia (a)"},
        {.type = "FEE", .currency = "GOLD", .amount = 8, .after = 1492, .time = 1},
        {.type = "TRANSFER_OUT", .currency = "TOKENS", .amount = 3, .after = 0, .target = "Caio"},
        {.type = "BONUS", .currency = "XP", .amount = -2, .after = 4},
    };
    const std::vector<StatementRow> rows = statementRows(history, "ALL");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][0].text, "-");
    EXPECT_TRUE(rows[0][0].color.has_value());
    EXPECT_EQ(rows[0][1].text, "Recebido");
    EXPECT_EQ(rows[0][3].text, "+1.500");
    EXPECT_EQ(rows[0][4].text, "-");
    EXPECT_EQ(rows[0][5].text, "Bia (a)");
    EXPECT_EQ(rows[1][1].text, "Taxa de transferencia");
    EXPECT_EQ(rows[1][5].text, "-");
    EXPECT_EQ(rows[2][1].text, "Enviado");
    EXPECT_EQ(rows[2][2].text, "Tokens");
    // Here an after of 0 is a real balance and is printed, unlike the GOLD entry above with the
    // same value.
    EXPECT_EQ(rows[2][4].text, "0");
    EXPECT_EQ(rows[3][1].text, "BONUS");
    EXPECT_EQ(rows[3][2].text, "XP");
    EXPECT_EQ(rows[3][3].text, "-2");
    // The minus comes from the amount and not from the type's sign, so the cell is not painted
    // red.
    EXPECT_FALSE(rows[3][3].color.has_value());
    EXPECT_EQ(statementRows(history, "GOLD").size(), 2u);
    EXPECT_EQ(statementRows(history, "DONATE").size(), 0u);
    EXPECT_EQ(filterName("GOLD"), "gp");
    EXPECT_EQ(filterName("ALL"), "Todas as moedas");
}

TEST(VivoRuzoStatement, EveryPageHasItsBannerHeaderAndFooter)
{
    const Account account{.bank = 1000, .ruderevuv = 7};
    const StatementHeader header{
        .holder = "ANA", .account = "000042", .filter = "gp", .issued = "x", .balances = &account};
    // One row more than the first page holds, the smallest table with two pages. The cells are
    // left empty, so the texts found below come from the page's frame.
    const std::vector<pdf::Page> pages = statementPages(header, std::vector<StatementRow>(36));
    ASSERT_EQ(pages.size(), 2u);
    const auto texts = [](const pdf::Page& page) {
        QStringList found;
        for (const pdf::Mark& mark : page.marks) {
            // Fills and rules are marks too; get_if gives null for them and they are passed over.
            if (const auto* text = std::get_if<pdf::Text>(&mark))
                found << text->text;
        }
        return found;
    };
    const QStringList first = texts(pages[0]);
    const QStringList second = texts(pages[1]);
    EXPECT_TRUE(first.contains("Conta 000042   |   gp"));
    EXPECT_TRUE(first.contains("1.000 gp"));
    // contains compares whole texts, so the balance must stand alone: unlike GOLD, this currency
    // is shown without a unit.
    EXPECT_TRUE(first.contains("7"));
    EXPECT_TRUE(first.contains("Pagina 1 de 2"));
    EXPECT_TRUE(second.contains("Pagina 2 de 2"));
    EXPECT_FALSE(second.contains("SALDOS EM CONTA"));
    EXPECT_EQ(first.count("VIVORUZO") + second.count("VIVORUZO"), 2);
    EXPECT_EQ(first.count("SALDO APOS") + second.count("SALDO APOS"), 2);
}

} // namespace
} // namespace velmo::vivoruzo
