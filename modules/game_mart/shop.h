#pragma once

#include "gamelib/pokemon_genes.h"

#include <vector>

namespace velmo {
class Message;
}

namespace velmo::mart {

enum class Currency { Gold, Tokens, Points };

struct BuyEntry {
    qint64 itemId = 0;
    int clientId = 0;
    QString name;
    qint64 price = 0;
    qint64 vipPrice = 0;
    /// Empty when there is none.
    QString requirement;
    bool requirementMet = true;
    bool random = false;
};

struct SellEntry {
    qint64 itemId = 0;
    int clientId = 0;
    QString name;
    qint64 price = 0;
    qint64 owned = 0;
};

/// A Pokémon of the team that the collector would buy. Commands name it by its place in the list, from 1.
struct MartPokemon {
    int lookType = 0;
    int clientId = 0;
    QString name;
    /// As received, for the sale; `levelNumber` is what is shown.
    QString level;
    qint64 levelNumber = 1;
    qint64 price = 0;
    /// Why it cannot be sold; empty when it can.
    QString block;
    QString nature;
    QString tera;
    QStringList ivs;
    PokemonGenes genes;
    /// With " / " between them.
    QString tags;
    bool padlock = false;

    bool isSellable() const { return block.isEmpty(); }
    /// Line by line, for the card's tooltip.
    QString tooltip() const;
};

/// The last shop that the server sent, replaced whole by the next.
struct Shop {
    QString source;
    bool vip = false;
    qint64 discount = 0;
    qint64 balance = 0;
    int backpackClientId = 0;
    qint64 backpackFee = 0;
    QString title = "MARK - LOJA";
    QString merchant = "Zovi";
    Currency currency = Currency::Gold;
    QString pointsLabel;
    QString pointsUnit = "pts";
    bool pokemonMode = false;
    bool vipTab = true;

    std::vector<BuyEntry> buying;
    std::vector<SellEntry> selling;
    std::vector<MartPokemon> pokemon;

    /// Nothing when the message holds no shop header.
    static std::optional<Shop> read(const Message& message);

    /// After every price and total of the item lists: " gp", " tokens" or the points unit.
    QString suffix() const;
    QString balanceText() const;
    /// What all that the player owns of the sell list is worth, whatever is shown.
    qint64 sellTotal() const;
    /// The Pokémon that a sale of all would take, and what they bring.
    std::pair<int, qint64> sellAllPokemon() const;
};

/// The count in a typed amount: its first run of digits, 0 when it has none. It saturates.
qint64 typedCount(const QString& text);

} // namespace velmo::mart
