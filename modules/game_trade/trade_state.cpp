/*
 * Turns the server's trade messages into the two offers and the cards to pick from, and words the
 * state of the trade for the player. Each apply rebuilds both sides and compares the other's offer
 * with the key kept from the message before, which is how stageLine comes to warn of a change. A
 * card and an entry of the own offer are matched by kind and ref together.
 */
#include "game_trade/trade_state.h"

#include "engine/core/text.h"
#include "engine/ui/palette.h"
#include "gamelib/digits.h"

namespace velmo::trade {

std::vector<PickerCard> PickerCard::readAll(const Message& message)
{
    std::vector<PickerCard> cards;
    readLines(message, {
                           {"P",
                            [&](const Record& record) {
                                // Fields not named here keep their defaults, so a Pokémon counts
                                // as 1 held and has clientId 0.
                                cards.push_back({.isPokemon = true,
                                                 .ref = record.number(2),
                                                 .name = record.text(4, "?"),
                                                 .level = record.text(5, "1"),
                                                 .iv = record.integer(6, -1),
                                                 .busy = record.flag(7)});
                            }},
                           {"I",
                            [&](const Record& record) {
                                cards.push_back({.ref = record.number(2),
                                                 .clientId = record.integer(3),
                                                 .name = record.text(4, "?"),
                                                 .held = record.number(5, 1)});
                            }},
                       });
    return cards;
}

void TradeState::apply(const Message& message)
{
    // Read before mine is replaced below: a player who was ready must be told even of the other's
    // first entry.
    const bool wasReady = mine.ready;
    const Record flags = message.head();
    // Assigning whole sides also empties their entries, so the lines read below never add to those
    // of an earlier message.
    mine = {.ready = flags.flag(2), .confirmed = flags.flag(4)};
    theirs = {.ready = flags.flag(3), .confirmed = flags.flag(5)};
    const auto offerOf = [](Side& side) {
        return [&side](const Record& record) {
            side.entries.push_back({record.number(2), record.text(3), record.integer(4), record.text(5, "?"),
                                    record.number(6, 1), record.number(7), record.integer(8, -1), record.number(9)});
        };
    };
    readLines(message, {{"M", offerOf(mine)}, {"O", offerOf(theirs)}});

    // A Pokémon with ref 5 and three of the stack with ref 12 give "T5x1,B12x3". A new order
    // changes the key too, while a new name or level does not.
    QStringList pieces;
    for (const OfferEntry& entry : theirs.entries)
        pieces << format("%s%dx%d", entry.kind, entry.ref, entry.count);
    if (const QString key = pieces.join(','); key != theirKey) {
        // Going from nothing to a first entry raises no notice unless the player was ready; going
        // from "B12x3" to "B12x5" does. An equal key leaves the notice as it stands.
        changedNotice = !theirKey.isEmpty() || wasReady;
        theirKey = key;
    }
}

const OfferEntry* TradeState::offered(const PickerCard& card) const
{
    const auto found = std::ranges::find_if(mine.entries, [&](const OfferEntry& entry) {
        return entry.ref == card.ref && entry.kind == (card.isPokemon ? u"T" : u"B");
    });
    // Points into mine.entries, which the next apply replaces, so callers must not keep it.
    return found == mine.entries.end() ? nullptr : &*found;
}

QString TradeState::theirCount() const
{
    if (theirs.entries.empty())
        return "Nada ainda.";
    const auto count = [this](const QString& kind) {
        // Counts entries, not pieces: one stack of 50 is one kind of item.
        return std::ranges::count(theirs.entries, kind, &OfferEntry::kind);
    };
    return format("%d pokemon(s)  |  %d tipo(s) de item", count("T"), count("B"));
}

StageLine TradeState::stageLine() const
{
    // The first test that holds decides, so each later one may rely on those above having failed.
    // Being ready silences the notice.
    if (changedNotice && !mine.ready)
        return {format("A oferta de %s mudou. Confira antes de aceitar.", otherName), palette::gold};
    if (isEmpty())
        return {"Escolha itens e pokemons a esquerda para montar sua oferta.", palette::text};
    if (!mine.ready)
        return {"Quando terminar, clique em Pronto.", palette::text};
    if (!theirs.ready)
        return {format("Aguardando %s ficar pronto...", otherName), palette::quiet};
    if (!mine.confirmed)
        return {"Os dois estao prontos. Confira tudo e clique em Confirmar troca.", palette::success};
    return {format("Aguardando %s confirmar...", otherName), palette::quiet};
}

qint64 amountOf(const QString& typed, qint64 free)
{
    // With 20 free, "50" gives 20 and text without a number gives 1. The lower bound is applied
    // last, so 0 free still gives 1.
    return std::max<qint64>(1, std::min(firstNumber(typed).value_or(1), free));
}

} // namespace velmo::trade
