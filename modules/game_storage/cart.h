#pragma once

#include "game_storage/refresh.h"

namespace velmo::storage {

inline constexpr int CART_MAX = 10;

struct CartEntry {
    bool isPokemon = false;
    int box = 0;
    int slot = 0;
    qint64 id = 0;
    int clientId = 0;
    QString name;
    qint64 max = 1;
    qint64 count = 1;
    /// The digits typed.
    QString price;
    /// Its place in `MarketCurrencies`.
    size_t currency = 0;

    void setCount(qint64 wanted) { count = std::max<qint64>(1, std::min(wanted, max)); }
    qint64 priceNumber() const;
    QString sellCommand() const;
};

/// What the player is about to offer. The server knows a Pokémon only by its place, so an entry goes as soon as
/// that place may hold another.
struct Cart {
    std::vector<CartEntry> entries;

    bool isFull() const { return entries.size() >= CART_MAX; }
    /// Refuses what is there already, and anything once it is full.
    void add(const CartEntry& entry);
    void dropSlot(int box, int slot);
    void dropChanged(const Refresh& refresh);
    QString summary() const;
};

} // namespace velmo::storage
