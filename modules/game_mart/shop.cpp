/*
 * Turns a shop message from the server into a Shop and derives the texts and sums shown from it.
 * Shop::read walks the message line by line: the line's tag picks a reader, and each reader takes
 * its fields by position, so those numbers must match what the server sends. The other methods
 * work on the filled Shop without changing it. Money sums are capped at MaxNumber.
 */
#include "game_mart/shop.h"

#include "engine/core/record.h"
#include "engine/core/text.h"
#include "gamelib/formatting.h"

namespace velmo::mart {
namespace {

constexpr std::array IvNames{"HP", "Atq", "Def", "Atq.Esp", "Def.Esp", "Vel"};

// An unknown or empty code counts as gold.
Currency currencyOf(const QString& code)
{
    if (code == u"TOKENS")
        return Currency::Tokens;
    return code == u"PTS" ? Currency::Points : Currency::Gold;
}

void readHeader(Shop& shop, const Record& record)
{
    shop.source = record.text(2);
    shop.vip = record.flag(3);
    shop.discount = record.number(4);
    shop.balance = record.number(5);
    shop.backpackClientId = record.integer(6);
    shop.backpackFee = record.number(7);
    shop.title = record.filledText(8, "MARK - LOJA");
    shop.merchant = record.filledText(9, "Zovi");
    shop.currency = currencyOf(record.text(10));
    shop.pokemonMode = record.filledText(11, "shop") == u"pokemon";
    // Anything other than "0" leaves the tab on, so an empty field does too.
    shop.vipTab = record.text(12) != u"0";
    shop.pointsLabel = record.text(13);
    shop.pointsUnit = record.filledText(14, "pts");
}

BuyEntry readBuy(const Record& record)
{
    return {.itemId = record.number(2),
            .clientId = record.integer(3),
            .name = record.text(4, "?"),
            .price = record.number(5),
            .vipPrice = record.number(6),
            .requirement = record.text(7),
            .requirementMet = record.text(8) != u"0",
            .random = record.flag(9)};
}

SellEntry readSell(const Record& record)
{
    return {.itemId = record.number(2),
            .clientId = record.integer(3),
            .name = record.text(4, "?"),
            .price = record.number(5),
            .owned = record.number(6)};
}

MartPokemon readPokemon(const Record& record)
{
    // Field 6 is read twice: as text, which goes back to the server unchanged in a sale, and as a
    // number for display.
    MartPokemon pokemon{.lookType = record.integer(3),
                        .clientId = record.integer(4),
                        .name = record.text(5, "?"),
                        .level = record.text(6, "1"),
                        .levelNumber = record.number(6, 1),
                        .price = record.number(8),
                        .block = record.text(9),
                        .nature = record.text(10, "-"),
                        .tera = record.text(11, "-"),
                        .ivs = record.text(12).split(u','),
                        .padlock = record.flag(18)};
    // Splitting an empty QString gives a list with one empty string, so the list is emptied to
    // mean that no values came.
    if (record.text(12).isEmpty())
        pokemon.ivs.clear();
    // A missing percentage becomes -1, which keeps it apart from a real 0.
    pokemon.genes = {
        .gender = record.text(13),
        .stars = record.integer(14),
        .ivPct = record.integer(15, -1),
        .boost = record.integer(7),
    };
    pokemon.tags = record.text(17).replace(u',', " / ");
    return pokemon;
}

} // namespace

// The header and the lists may come in any order, since each line writes to its own part of the
// shop. Entries keep the order of their lines, which matters for the Pokémon because commands name
// them by place.
std::optional<Shop> Shop::read(const Message& message)
{
    Shop shop;
    bool hasHeader = false;
    readLines(message, {{"MART",
                         [&](const Record& record) {
                             readHeader(shop, record);
                             hasHeader = true;
                         }},
                        {"B", [&](const Record& record) { shop.buying.push_back(readBuy(record)); }},
                        {"S", [&](const Record& record) { shop.selling.push_back(readSell(record)); }},
                        {"P", [&](const Record& record) { shop.pokemon.push_back(readPokemon(record)); }}});
    return hasHeader ? std::optional(std::move(shop)) : std::nullopt;
}

QString Shop::suffix() const
{
    switch (currency) {
    case Currency::Tokens:
        return " tokens";
    case Currency::Points:
        return " " + pointsUnit;
    case Currency::Gold:
        break;
    }
    return " gp";
}

QString Shop::balanceText() const
{
    switch (currency) {
    case Currency::Tokens:
        return "Tokens: " + amountText(balance);
    case Currency::Points:
        return (pointsLabel.isEmpty() ? QString("Pontos") : pointsLabel) + ": " + amountText(balance);
    case Currency::Gold:
        break;
    }
    return "Banco: " + amountText(balance) + " gp";
}

// The cap is applied after each entry. Three owned at 50 and two at 10 give 150, then 170.
qint64 Shop::sellTotal() const
{
    qint64 total = 0;
    for (const SellEntry& entry : selling)
        total = std::min(MaxNumber, total + timesNumber(entry.owned, entry.price));
    return total;
}

std::pair<int, qint64> Shop::sellAllPokemon() const
{
    int count = 0;
    qint64 total = 0;
    // The name after the colon is still the member list, because the loop variable comes into
    // scope in the body. Entries that are blocked or have no positive price are left out of both
    // the count and the total.
    for (const MartPokemon& pokemon : pokemon) {
        if (pokemon.isSellable() && pokemon.price > 0) {
            ++count;
            total = std::min(MaxNumber, total + pokemon.price);
        }
    }
    return {count, total};
}

QString MartPokemon::tooltip() const
{
    QStringList lines{format("%s - nivel %d", name, levelNumber)
                      + (genes.boost > 0 ? format("  +%d", genes.boost) : "")};
    if (genes.gender == u"M" || genes.gender == u"F")
        lines << QString("Sexo: ") + (genes.gender == u"M" ? "Macho" : "Femea");
    if (genes.isRated())
        lines << genes.ivLine();
    // The values are shown only as a full set of six non-empty ones, since names and values are
    // paired by index and a short list would be read past its end.
    if (ivs.size() == std::ssize(IvNames) && std::ranges::none_of(ivs, &QString::isEmpty)) {
        QStringList parts;
        for (int stat = 0; stat < std::ssize(IvNames); ++stat)
            parts << format("%s %s", IvNames[stat], ivs[stat]);
        lines << "IVs: " + parts.join("  ");
    }
    if (nature != u"-")
        lines << "Natureza: " + nature;
    if (tera != u"-")
        lines << "Tera: " + tera;
    if (!tags.isEmpty())
        lines << tags;
    return lines.join(u'\n');
}

qint64 typedCount(const QString& text)
{
    // Compares with ASCII digits, because QChar::isDigit also accepts the digits of other scripts.
    const auto isDigit = [](QChar character) { return character >= u'0' && character <= u'9'; };
    const auto first = std::ranges::find_if(text, isDigit);
    // Reading stops at the first character that is no digit: "x25 y3" gives 25, and "1.500" gives
    // 1.
    const auto end = std::find_if_not(first, text.end(), isDigit);
    if (first == end)
        return 0;
    return parseNumber(QStringView(first, end)).value_or(0);
}

} // namespace velmo::mart
