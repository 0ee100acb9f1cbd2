/*
 * Keeps a short list of offers and turns each entry into a SELL request. A refresh of a box or an
 * emptied slot removes entries that may no longer match what lies there.
 */
#include "game_storage/cart.h"

#include "engine/core/text.h"

namespace velmo::storage {

qint64 CartEntry::priceNumber() const
{
    // Text that does not parse as a number counts as a price of 0.
    return parseNumber(price).value_or(0);
}

QString CartEntry::sellCommand() const
{
    return isPokemon ? request("SELL", "P", box, slot, priceNumber(), MarketCurrencies[currency])
                     : request("SELL", "I", id, count, priceNumber(), MarketCurrencies[currency]);
}

void Cart::add(const CartEntry& entry)
{
    // Price, count and currency are left out, so adding the same thing at another price changes
    // nothing.
    const auto identity = [](const CartEntry& each) {
        return std::tuple(each.isPokemon, each.box, each.slot, each.id);
    };
    if (!isFull() && std::ranges::find(entries, identity(entry), identity) == entries.end())
        entries.push_back(entry);
}

void Cart::dropSlot(int box, int slot)
{
    std::erase_if(entries,
                  [&](const CartEntry& entry) { return entry.isPokemon && entry.box == box && entry.slot == slot; });
}

void Cart::dropChanged(const Refresh& refresh)
{
    if (refresh.tab != PokemonTab)
        return;
    std::erase_if(entries, [&](const CartEntry& entry) {
        // Null when the slot is now empty. Entries from boxes other than the refreshed one stay.
        const StoredPokemon* there = refresh.pokemonAt(entry.slot);
        return entry.isPokemon && entry.box == refresh.box && (!there || there->name != entry.name);
    });
}

QString Cart::summary() const
{
    QStringList names;
    for (const CartEntry& entry : entries)
        names << (entry.count > 1 ? format("%dx %s", entry.count, entry.name) : entry.name);
    return names.isEmpty() ? "Vazio - selecione algo e clique em + Carrinho" : names.join(", ");
}

} // namespace velmo::storage
