#pragma once

#include "engine/ui/pdf_pages.h"
#include "game_vivoruzo/account.h"

#include <array>

namespace velmo::vivoruzo {

/// What heads a statement.
struct StatementHeader {
    QString holder;
    QString account;
    /// "Todas as moedas", or the unit of the one shown.
    QString filter;
    /// Empty without a clock.
    QString issued;
    const Account* balances = nullptr;
};

struct Cell {
    QString text;
    /// Without one, the text's own colour.
    std::optional<QColor> color;
};

using StatementRow = std::array<Cell, 6>;

/// Where a row of the table lies.
struct RowPlace {
    int page = 0;
    /// Of its baseline.
    double y = 0;
    /// Every second row of the whole table, across pages.
    bool shaded = false;
};

/// The table's rows, one per entry that the filter lets through.
std::vector<StatementRow> statementRows(const std::vector<HistoryEntry>& history, const QString& filter);
/// The places of `count` rows; the first page holds 35 and every later one 39.
std::vector<RowPlace> placeRows(int count);
/// The pages, ready to paint.
std::vector<pdf::Page> statementPages(const StatementHeader& header, const std::vector<StatementRow>& rows);
/// The header of the filter's statement.
QString filterName(const QString& filter);

} // namespace velmo::vivoruzo
