#pragma once

#include "engine/core/color.h"
#include "engine/core/record.h"

namespace velmo::trade {

/// One line of an offer.
struct OfferEntry {
    qint64 index = 0;
    /// "T" for a Pokémon of the team, "B" for a stack from the bag.
    QString kind;
    int clientId = 0;
    QString name;
    qint64 count = 1;
    qint64 level = 0;
    int iv = -1;
    qint64 ref = 0;

    bool isPokemon() const { return kind == u"T"; }
};

/// Something that the player could offer.
struct PickerCard {
    bool isPokemon = false;
    qint64 ref = 0;
    int clientId = 0;
    QString name;
    QString level;
    int iv = -1;
    /// Out of its ball.
    bool busy = false;
    qint64 held = 1;

    static std::vector<PickerCard> readAll(const Message& message);
};

struct Side {
    std::vector<OfferEntry> entries;
    bool ready = false;
    bool confirmed = false;
};

struct StageLine {
    QString text;
    Color color;
};

/// Both offers, as the server last reported them.
struct TradeState {
    QString otherName = "?";
    qint64 maxEntries = 20;
    Side mine;
    Side theirs;
    QString theirKey;
    /// The other's offer has changed since the player last had reason to trust it.
    bool changedNotice = false;

    /// A message headed "STATE", with a line for each entry of the offers.
    void apply(const Message& message);

    bool isEmpty() const { return mine.entries.empty() && theirs.entries.empty(); }
    /// The line of the own offer for that card; null when there is none.
    const OfferEntry* offered(const PickerCard& card) const;
    QString theirCount() const;
    StageLine stageLine() const;
};

/// The first number in what was typed, within 1 and `free`.
qint64 amountOf(const QString& typed, qint64 free);

} // namespace velmo::trade
