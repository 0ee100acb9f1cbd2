/*
 * Turns the records of a server message into the loot list with its settings, or into a page of
 * search results, and derives the texts, fill ratio and colour to show for them. In both readers
 * the first record is the head with the single values, and each later record is one item. They
 * take front() without a check, so a caller must pass at least one record.
 */
#include "game_autoloot/loot_list.h"

#include "engine/ui/palette.h"

namespace velmo::autoloot {
namespace {

std::vector<AutoLootItem> itemsAfterFirst(const std::vector<Record>& records)
{
    std::vector<AutoLootItem> items;
    // Starts at 1 to skip the head: three records give two items, and a head alone gives an empty
    // list.
    for (size_t index = 1; index < records.size(); ++index)
        items.push_back(AutoLootItem::read(records[index]));
    return items;
}

} // namespace

AutoLootItem AutoLootItem::read(const Record& record)
{
    return {.id = record.number(1), .clientId = record.integer(2), .name = record.text(3, "?")};
}

AutoLootState AutoLootState::read(const std::vector<Record>& records)
{
    const Record& head = records.front();
    return {.enabled = head.flag(2),
            .mode = head.integer(3, MODE_ALL),
            .limit = head.number(4),
            .staff = head.flag(5),
            .items = itemsAfterFirst(records)};
}

bool AutoLootState::lists(qint64 id) const
{
    return std::ranges::any_of(items, [id](const AutoLootItem& item) { return item.id == id; });
}

double AutoLootState::usage() const
{
    // The test keeps a limit of zero from being divided by. 45 items of 50 give 0.9, and 60 of 50
    // are capped at 1.
    return limit > 0 ? std::min(1.0, double(items.size()) / double(limit)) : 0.0;
}

Color AutoLootState::usageColor() const
{
    const double ratio = usage();
    // The higher step is tested first, since a full list passes both tests. A ratio of exactly 0.8
    // is already orange.
    return ratio >= 1 ? palette::failure : ratio >= 0.8 ? Color::rgb(0xff9a3c) : palette::gold;
}

QString AutoLootState::hint() const
{
    if (!enabled)
        return "Nenhum item sera coletado automaticamente.";
    return mode == MODE_LIST ? "Coletando somente os itens da sua lista." : "Coletando todos os itens dos corpos.";
}

QString AutoLootState::emptyText() const
{
    if (!items.empty())
        return {};
    return mode == MODE_LIST ? "Lista vazia: nada sera coletado." : "Lista vazia. No modo Tudo, coleta tudo.";
}

void Search::read(const std::vector<Record>& records)
{
    const Record& head = records.front();
    total = head.number(4);
    page = head.number(5, 1);
    pages = head.number(6, 1);
    results = itemsAfterFirst(records);
}

QString Search::summary(const QString& answered) const
{
    if (total == 0)
        return "Nenhum item encontrado para \"" + answered + "\".";
    if (total == 1)
        return "1 item encontrado.";
    return format("%d itens encontrados para \"%s\".", total, answered);
}

} // namespace velmo::autoloot
