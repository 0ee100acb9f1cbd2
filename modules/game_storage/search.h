#pragma once

#include "engine/core/record.h"

#include <variant>

namespace velmo::storage {

struct PokemonHit {
    qint64 key = 0;
    int box = 1;
    int slot = 1;
    QString name;
    qint64 level = 0;
    int ivPct = -1;
    bool locked = false;
};

struct ItemHit {
    qint64 id = 0;
    int clientId = 0;
    qint64 count = 1;
    QString name;
    int tab = 1;
    QString tabName;
};

/// What a search across all boxes and item tabs found.
struct SearchResult {
    QString text;
    /// The Pokémon come first.
    std::vector<std::variant<PokemonHit, ItemHit>> hits;
    /// Says that the server left hits out; empty when it did not.
    QString note;

    static SearchResult read(const Message& message);
};

/// Lights the Pokémon of one name in the box grid.
struct NameFilter {
    /// In lower case; empty is off.
    QString text;
    QString hint;
    std::vector<int> boxes;

    static NameFilter read(const Record& record);

    /// The hint's box after `box`, starting over after the last.
    std::optional<int> nextBox(int box) const;
};

} // namespace velmo::storage
