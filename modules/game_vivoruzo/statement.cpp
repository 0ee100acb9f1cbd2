/*
 * Turns history entries into the pages of an account statement, each a list of marks for a painter
 * to draw. The caller first gets its rows from statementRows, which filters the entries and words
 * their cells, and then hands them to statementPages. That asks placeRows for the page and height
 * of each row, sets up banner, summary and table header, adds the rows, and closes with the
 * footers. No state is kept between calls.
 */
#include "game_vivoruzo/statement.h"

#include "gamelib/currency.h"
#include "gamelib/player_market_offer.h"

#include <QDateTime>

namespace velmo::vivoruzo {
namespace {

using pdf::Align;
using pdf::Face;
using pdf::Fill;
using pdf::Rule;
using pdf::Text;

// Heights count upwards from the foot of the page, so moving down the table means subtracting from
// y.
constexpr double Left = 36;
constexpr double Right = 559;
constexpr double TextWidth = Right - Left;
// The first page starts its rows 68 lower than later pages do, which leaves room for the summary.
constexpr double FirstRowY = 652;
constexpr double LaterRowY = 720;
constexpr double RowStep = 17;
// The lowest baseline a row may take, which keeps the table clear of the footer's rule at 40.
constexpr double LowestRow = 60;

struct Column {
    const char* title;
    double x;
    double width;
    Align align;
    bool mono;
};

// The order matches the cells of a StatementRow, because statementPages pairs the two by index.
// Moving a column here means moving its cell in statementRows as well.
constexpr std::array<Column, 6> Columns{{
    {"DATA", 42, 72, Align::Left, true},
    {"OPERACAO", 120, 80, Align::Left, false},
    {"MOEDA", 204, 60, Align::Left, false},
    {"VALOR", 262, 84, Align::Right, true},
    {"SALDO APOS", 356, 92, Align::Right, true},
    {"JOGADOR", 466, 88, Align::Left, false},
}};

const QColor TextColor = QColor::fromRgbF(0.12f, 0.14f, 0.18f);
const QColor Band = QColor::fromRgbF(0.043f, 0.086f, 0.149f);
const QColor Gold = QColor::fromRgbF(0.949f, 0.769f, 0);
const QColor Green = QColor::fromRgbF(0.11f, 0.52f, 0.25f);
const QColor Red = QColor::fromRgbF(0.75f, 0.2f, 0.2f);
const QColor Grey = QColor::fromRgbF(0.55f, 0.6f, 0.66f);

// Drops the trailing " de" or " para", which only makes sense with a name after it; here the name
// has a column of its own. The counts 3 and 5 include the space before the word.
QString operationName(const QString& type)
{
    QString label = transactionType(type).label;
    if (label.endsWith(" de"))
        label.chop(3);
    if (label.endsWith(" para"))
        label.chop(5);
    return label;
}

// A code that findCurrency does not know is printed as it stands, such as "XP". GOLD gets a name
// of its own here, since currencyLabel would give "gp".
QString currencyName(const QString& code)
{
    const CurrencyCode* currency = findCurrency(code);
    return !currency ? code : code == u"GOLD" ? "Gold" : currency->unit;
}

void addBanner(pdf::Page& page, const StatementHeader& header)
{
    page.marks.push_back(Fill{{0, 772, pdf::PageWidth, 70}, Band});
    page.marks.push_back(Fill{{0, 769, pdf::PageWidth, 3}, Gold});
    page.marks.push_back(Text{"VIVORUZO", {Left, 804}, Face::Bold, 20, Gold, 200});
    page.marks.push_back(
        Text{"Extrato de conta", {Left, 786}, Face::Regular, 10, QColor::fromRgbF(0.85f, 0.9f, 0.96f), 200});
    // Right-aligned texts are given a box and not an end point: 300 + 259 = 559, which is Right.
    page.marks.push_back(Text{header.holder, {300, 808}, Face::Bold, 11, Qt::white, 259, Align::Right});
    page.marks.push_back(Text{"Conta " + header.account + "   |   " + header.filter,
                              {300, 792},
                              Face::Regular,
                              9,
                              QColor::fromRgbF(0.8f, 0.86f, 0.94f),
                              259,
                              Align::Right});
}

void addSummary(pdf::Page& page, const StatementHeader& header)
{
    page.marks.push_back(Text{"SALDOS EM CONTA", {Left, 742}, Face::Bold, 9, QColor::fromRgbF(0.35f, 0.4f, 0.5f), 200});
    page.marks.push_back(Text{"Emitido em " + header.issued,
                              {300, 742},
                              Face::Regular,
                              8.5,
                              QColor::fromRgbF(0.45f, 0.5f, 0.58f),
                              259,
                              Align::Right});
    // Four cards and three gaps of 6 fill the text width: (523 - 18) / 4 = 126.25, so the cards
    // start 132.25 apart and the last one ends at 559. The 4 is fixed while the loop follows
    // CurrencyCodes, so a fifth currency would need a new sum.
    const double width = (TextWidth - 3 * 6) / 4;
    for (size_t index = 0; index < CurrencyCodes.size(); ++index) {
        const CurrencyCode& currency = CurrencyCodes[index];
        // Without balances the cards are still drawn, each with 0.
        const qint64 balance = header.balances ? header.balances->balanceOf(currency.code) : 0;
        // The unit is tied to the first position, so this relies on GOLD leading CurrencyCodes.
        const QString value = formatNumber(balance) + (index == 0 ? " gp" : "");
        const double x = Left + static_cast<double>(index) * (width + 6);
        page.marks.push_back(Fill{{x, 696, width, 34}, QColor::fromRgbF(0.953f, 0.961f, 0.973f)});
        page.marks.push_back(Fill{{x, 696, 3, 34}, currency.color.toQColor()});
        page.marks.push_back(
            Text{currency.label, {x + 10, 717}, Face::Regular, 8, QColor::fromRgbF(0.4f, 0.45f, 0.53f), width - 14});
        page.marks.push_back(
            Text{value, {x + 10, 703}, Face::Bold, 11, QColor::fromRgbF(0.1f, 0.12f, 0.16f), width - 14});
    }
}

// Here y is the baseline of the titles; the band behind them reaches from 6 below it to 14 above.
void addTableHeader(pdf::Page& page, double y)
{
    page.marks.push_back(Fill{{Left, y - 6, TextWidth, 20}, Band});
    for (const Column& column : Columns)
        page.marks.push_back(Text{column.title, {column.x, y}, Face::Bold, 8, Qt::white, column.width, column.align});
}

// The number is one-based, and the total must be known, so footers can only be made once the rows
// have been placed.
void addFooter(pdf::Page& page, int number, int pages)
{
    page.marks.push_back(Rule{{Left, 40}, {Right, 40}, 0.5, QColor::fromRgbF(0.8f, 0.83f, 0.88f)});
    page.marks.push_back(
        Text{"VivoRuzo Digital  -  documento gerado pelo cliente do jogo", {Left, 28}, Face::Regular, 7.5, Grey, 300});
    page.marks.push_back(Text{
        QString("Pagina %1 de %2").arg(number).arg(pages), {400, 28}, Face::Regular, 7.5, Grey, 159, Align::Right});
}

} // namespace

QString filterName(const QString& filter)
{
    // "ALL" is no currency, so it is worded before currencyLabel is asked.
    return filter == u"ALL" ? QString("Todas as moedas") : currencyLabel(filter);
}

std::vector<StatementRow> statementRows(const std::vector<HistoryEntry>& history, const QString& filter)
{
    std::vector<StatementRow> rows;
    for (const HistoryEntry& entry : filtered(history, filter)) {
        const TransactionType type = transactionType(entry.type);
        // The reference stays valid for the whole pass because nothing else is appended to the
        // vector until the next one.
        StatementRow& row = rows.emplace_back();
        row[0] = entry.time > 0 ? Cell{QDateTime::fromSecsSinceEpoch(entry.time).toString("dd/MM/yy HH:mm")}
                                : Cell{"-", Grey};
        row[1] = {operationName(entry.type)};
        row[2] = {currencyName(entry.currency)};
        // A type without a sign gets no colour of its own, and statementPages then uses TextColor.
        // A minus in the amount itself is kept by formatNumber, so -2 of such a type reads "-2"
        // uncoloured.
        row[3] = {type.sign + formatNumber(entry.amount), type.sign == u"+"   ? Green
                                                          : type.sign == u"-" ? Red
                                                                              : std::optional<QColor>()};
        // hasBalance decides here, not the figure alone: a TOKENS entry left at 0 prints "0",
        // while a GOLD entry with 0 prints the grey dash.
        row[4] = entry.hasBalance() ? Cell{formatNumber(entry.after)} : Cell{"-", Grey};
        row[5] = entry.target.isEmpty() ? Cell{"-", Grey} : Cell{entry.target};
    }
    return rows;
}

// Walks down from FirstRowY and turns the page when the next baseline would fall below LowestRow.
// The 35th row lies at 652 - 34 * 17 = 74; the next would be at 57, so it goes to the second page
// at 720. Testing before placing means that a table ending exactly at the foot opens no empty
// page.
std::vector<RowPlace> placeRows(int count)
{
    std::vector<RowPlace> places;
    RowPlace place{.page = 0, .y = FirstRowY};
    for (int index = 0; index < count; ++index) {
        if (place.y < LowestRow)
            place = {.page = place.page + 1, .y = LaterRowY};
        // Set after the page turn, which builds a whole new place and so resets the flag.
        place.shaded = index % 2 == 1;
        places.push_back(place);
        place.y -= RowStep;
    }
    return places;
}

std::vector<pdf::Page> statementPages(const StatementHeader& header, const std::vector<StatementRow>& rows)
{
    const std::vector<RowPlace> places = placeRows(static_cast<int>(rows.size()));
    // An empty table still yields one page, with banner, summary and column titles. Page indexes
    // start at zero, hence the + 1.
    const int pageCount = places.empty() ? 1 : places.back().page + 1;
    std::vector<pdf::Page> pages(pageCount);
    for (int index = 0; index < pageCount; ++index) {
        addBanner(pages[index], header);
        if (index == 0)
            addSummary(pages[index], header);
        addTableHeader(pages[index], index == 0 ? FirstRowY + 22 : LaterRowY + 22);
    }
    for (size_t index = 0; index < rows.size(); ++index) {
        const RowPlace& place = places[index];
        pdf::Page& page = pages[place.page];
        // The band is added before the cells, so a painter that takes the marks in order puts the
        // text on top. Its height equals RowStep.
        if (place.shaded)
            page.marks.push_back(Fill{{Left, place.y - 5, TextWidth, 17}, QColor::fromRgbF(0.965f, 0.972f, 0.982f)});
        for (size_t column = 0; column < Columns.size(); ++column) {
            const Column& at = Columns[column];
            const Cell& cell = rows[index][column];
            page.marks.push_back(Text{cell.text,
                                      {at.x, place.y},
                                      at.mono ? Face::Mono : Face::Regular,
                                      8.5,
                                      cell.color.value_or(TextColor),
                                      at.width,
                                      at.align});
        }
    }
    for (int index = 0; index < pageCount; ++index)
        addFooter(pages[index], index + 1, pageCount);
    return pages;
}

} // namespace velmo::vivoruzo
