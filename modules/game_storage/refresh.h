#pragma once

#include "game_storage/forge_state.h"
#include "gamelib/player_market_offer.h"
#include "gamelib/pokemon_genes.h"

namespace velmo::storage {

inline constexpr int PokemonTab = 0;
inline constexpr int MarketTab = -1;
inline constexpr int OwnOffersTab = -2;
inline constexpr int EventTab = -7;
inline constexpr int ForgeTab = -20;

enum class Section { Pokemon, Items, Market, Forge };

Section sectionOf(int tab);

struct Tab {
    int index = 0;
    QString name;
    int clientId = 0;
    qint64 count = 0;
};

struct StoredPokemon {
    QString name;
    qint64 level = 1;
    int ball = 0;
    qint64 health = 0;
    qint64 maxHealth = 0;
    /// Its gender is empty when the server sent none.
    PokemonGenes genes;
    bool hasStars = false;
    bool locked = false;

    static StoredPokemon read(const Record& record);

    int healthPercent() const;
    QString tooltip() const;
    /// Such as "Tera +5".
    QString tag() const;
};

struct StoredItem {
    qint64 id = 0;
    int clientId = 0;
    qint64 count = 0;
    QString name;
};

using Balances = std::array<qint64, MarketCurrencies.size()>;

/// All that the window shows of one tab.
struct Refresh {
    /// Without one the rest is not to be shown.
    bool hasHeader = false;
    QString summary;
    int tab = PokemonTab;
    int page = 1;
    int pages = 1;
    int box = 1;
    int boxes = 30;
    int slots = 20;

    std::vector<Tab> tabs;
    /// By slot.
    std::map<int, StoredPokemon> pokemon;
    std::vector<StoredItem> items;
    std::vector<PlayerMarketOffer> offers;
    std::vector<Tab> filters;
    ForgeState forge;
    std::optional<Balances> balances;

    static Refresh read(const Message& message);

    Section section() const { return sectionOf(tab); }
    /// The market's tab is also active while one of its filters is.
    bool isActive(int index) const;
    bool tabIsOthers() const;
    /// Each is null when there is none.
    const StoredPokemon* pokemonAt(int slot) const;
    const StoredItem* item(qint64 id) const;
    /// One step away, wrapping at both ends.
    int boxBeside(int step) const;
    int pageBeside(int step) const;
};

} // namespace velmo::storage
