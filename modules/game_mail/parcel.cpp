/*
 * Holds the parcel's rules and the reading of list messages, apart from any window.
 * ListPage::read() turns a message into cards whose entries can be handed to Parcel::add(), and
 * requestLine() later turns the stored entries back into text for the server. Entries are matched
 * by their key throughout, so kind and reference must stay as they were read.
 */
#include "game_mail/parcel.h"

#include "engine/core/text.h"

namespace velmo::mail {
namespace {

constexpr qsizetype SearchLimit = 30;
constexpr qsizetype NoteLimit = 120;

/// At most `limit` UTF-16 units, without half a character at the end.
QString cutText(QString text, qsizetype limit)
{
    // The limit may fall inside a surrogate pair. For 119 letters and an emoji, 121 units, the cut
    // at 120 leaves the emoji's first half, which is then removed to give 119.
    text.truncate(limit);
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

} // namespace

QString MailBasketEntry::requestLine() const
{
    // A Pokémon gives "P|7"; an item also states its count, as in "B|7|4".
    return isPokemon ? request(kind, reference) : request(kind, reference, count);
}

QString MailCategory::label() const
{
    static const std::map<QString, QString> Short{
        {"Pokebolas", "Balls"}, {"Mega Stones", "Megas"}, {"Held Items", "Held"}, {"Vitaminas", "Vitamin."}};
    const auto found = Short.find(name);
    // Names outside the table are shown unchanged.
    return found == Short.end() ? name : found->second;
}

ListPage ListPage::read(const Message& message, const QString& currentTab)
{
    ListPage page;
    // Stands in when the message has no LIST line or when that line names no tab.
    page.position.tab = currentTab;
    readLines(message, {
                           {"LIST",
                            [&page](const Record& record) {
                                // This line has to come before the cards, because the handlers
                                // below choose the kind by the tab stored here.
                                page.position = {.tab = record.text(2, page.position.tab),
                                                 .page = record.number(3, 1),
                                                 .pages = record.number(4, 1),
                                                 .category = record.number(6)};
                            }},
                           {"C",
                            [&page](const Record& record) {
                                page.categories.push_back({record.number(2), record.text(3, "?"), record.number(4)});
                            }},
                           {"P",
                            [&page](const Record& record) {
                                // Count and maximum keep their default of 1. A missing IV becomes
                                // -1, which the card leaves out.
                                page.cards.push_back({.entry = {.kind = page.position.tab == u"TEAM" ? "T" : "P",
                                                                .reference = record.text(2),
                                                                .isPokemon = true,
                                                                .name = record.text(4, "?"),
                                                                .level = record.text(5, "1"),
                                                                .source = record.text(7)},
                                                      .iv = record.integer(6, -1)});
                            }},
                           {"I",
                            [&page](const Record& record) {
                                const bool pc = page.position.tab == u"PCI";
                                // The quantity field starts with the whole stack, while the
                                // entry's count stays 1 until the card is added.
                                const qint64 held = record.number(5, 1);
                                page.cards.push_back({.entry = {.kind = pc ? "I" : "B",
                                                                .reference = record.text(2),
                                                                .maximum = held,
                                                                .name = record.text(4, "?"),
                                                                .clientId = record.integer(3),
                                                                .source = pc ? "Do PC" : "Da mochila"},
                                                      .quantity = QString::number(held)});
                            }},
                       });
    return page;
}

// The pointer leads into the vector, so it holds only until the parcel is next changed.
const MailBasketEntry* Parcel::find(const QString& key) const
{
    const auto found = std::ranges::find(m_lines, key, &MailBasketEntry::key);
    return found == m_lines.end() ? nullptr : &*found;
}

qint64 Parcel::left(const MailBasketEntry& card) const
{
    const MailBasketEntry* line = find(card.key());
    // With 4 held and 3 packed, 1 is left. If a newer page reports only 2 held, the result is 0
    // and not -1.
    return std::max<qint64>(0, card.maximum - (line ? line->count : 0));
}

Parcel::Added Parcel::add(const MailBasketEntry& entry, qint64 limit)
{
    const auto found = std::ranges::find(m_lines, entry.key(), &MailBasketEntry::key);
    // Checked before the limit, so a line already present can still grow in a full parcel.
    if (found != m_lines.end()) {
        if (entry.isPokemon)
            return Added::Already;
        // Adding 3 to a line of 3 with 4 held gives 4; the surplus is dropped without notice to
        // the caller.
        found->count = std::min(entry.maximum, found->count + entry.count);
        return Added::Yes;
    }
    if (std::ssize(m_lines) >= limit)
        return Added::Full;
    // A new line is stored with the count it brings, so the caller has to keep that within the
    // maximum.
    m_lines.push_back(entry);
    return Added::Yes;
}

void Parcel::remove(const QString& key)
{
    std::erase_if(m_lines, [&key](const MailBasketEntry& line) { return line.key() == key; });
}

QString mailSearch(const QString& typed)
{
    return searchText(typed, SearchLimit);
}

QString mailNote(const QString& typed)
{
    // Cleaned first and cut afterwards, so the limit applies to the text that is actually sent.
    return cutText(freeText(typed), NoteLimit);
}

} // namespace velmo::mail
