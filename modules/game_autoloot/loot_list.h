#pragma once

#include "engine/core/color.h"
#include "engine/core/record.h"

#include <vector>

namespace velmo::autoloot {

inline constexpr int MODE_ALL = 0;
inline constexpr int MODE_LIST = 1;

/// One item, as the list and the search results give it.
struct AutoLootItem {
    /// The server's id, which "ADD" and "DEL" carry.
    qint64 id = 0;
    int clientId = 0;
    QString name = "?";

    static AutoLootItem read(const Record& record);
};

/// What the server loots, replaced by every "LIST".
struct AutoLootState {
    bool enabled = false;
    int mode = MODE_ALL;
    qint64 limit = 0;
    bool staff = false;
    std::vector<AutoLootItem> items;

    static AutoLootState read(const std::vector<Record>& records);

    bool lists(qint64 id) const;
    /// How full the list is, from 0 to 1; 0 without a limit.
    double usage() const;
    Color usageColor() const;
    QString hint() const;
    QString emptyText() const;
};

/// The last search and the page of it that the server sent.
struct Search {
    /// What the pager asks for again; the answer names its own query.
    QString query;
    QString mode = "name";
    qint64 page = 1;
    qint64 pages = 1;
    qint64 total = 0;
    std::vector<AutoLootItem> results;

    /// Takes the page and its items; the query and the mode stay as they were asked.
    void read(const std::vector<Record>& records);
    /// The line over the results, naming the query that the answer gives.
    QString summary(const QString& answered) const;
};

} // namespace velmo::autoloot
