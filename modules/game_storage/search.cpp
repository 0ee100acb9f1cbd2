#include "game_storage/search.h"

#include <QRegularExpression>

namespace velmo::storage {

SearchResult SearchResult::read(const Message& message)
{
    SearchResult result;
    std::vector<ItemHit> items;
    Record totals({});
    readLines(message, {
                           {"GRES", [&](const Record& record) { result.text = record.text(2); }},
                           {"GP",
                            [&](const Record& record) {
                                result.hits.emplace_back(PokemonHit{
                                    record.number(2), record.integer(3, 1), record.integer(4, 1), record.text(5, "?"),
                                    record.number(6), record.integer(7, -1), record.flag(8)});
                            }},
                           {"GI",
                            [&](const Record& record) {
                                items.push_back({record.number(2), record.integer(3), record.number(4, 1),
                                                 record.text(5, "?"), record.integer(6, 1), record.text(7)});
                            }},
                           {"GN", [&](const Record& record) { totals = record; }},
                       });
    if (totals.number(2) > std::ssize(result.hits) || totals.number(3) > std::ssize(items))
        result.note =
            format("Mostrando os primeiros %d de cada. Digite mais letras para filtrar.", totals.number(4, 60));
    result.hits.insert(result.hits.end(), items.begin(), items.end());
    return result;
}

NameFilter NameFilter::read(const Record& record)
{
    NameFilter filter{.text = record.text(2).toLower()};
    if (filter.text.isEmpty())
        return filter;

    static const QRegularExpression boxAndHits("(\\d+):(\\d+)");
    QStringList places;
    for (const QString& entry : record.list(3)) {
        if (const auto match = boxAndHits.match(entry); match.hasMatch()) {
            filter.boxes.push_back(match.captured(1).toInt());
            places << format("caixa %s (%s)", match.captured(1), match.captured(2));
        }
    }
    std::ranges::sort(filter.boxes);
    filter.hint = format("Busca \"%s\": %s", filter.text,
                         places.isEmpty() ? "nada encontrado" : places.join(", ") + "  |  Enter = proxima caixa");
    return filter;
}

std::optional<int> NameFilter::nextBox(int box) const
{
    if (boxes.empty())
        return {};
    const auto next = std::ranges::upper_bound(boxes, box);
    return next == boxes.end() ? boxes.front() : *next;
}

} // namespace velmo::storage
