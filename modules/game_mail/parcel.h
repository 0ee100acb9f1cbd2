#pragma once

#include "engine/core/record.h"

#include <vector>

namespace velmo::mail {

/// One line of the parcel, or what a card would add.
struct MailBasketEntry {
    /// "T" a team Pokémon, "P" one stored in the PC, "I" an item stored in the PC, "B" an item of the bag.
    QString kind;
    /// The server's own reference, sent back as it came.
    QString reference;
    qint64 count = 1;
    qint64 maximum = 1;
    bool isPokemon = false;
    QString name;
    QString level;
    int clientId = 0;
    /// Where it comes from, for the tooltip.
    QString source;

    /// Unique within the parcel: one reference under two tabs makes two lines.
    QString key() const { return kind + ':' + reference; }
    /// The line of the send request.
    QString requestLine() const;
};

/// A card of the list page: what it would add, and how it reads.
struct MailCard {
    MailBasketEntry entry;
    /// Below 0 there is none.
    int iv = -1;
    /// What its quantity field holds: the whole stack until the player types, then what was typed, so that a redraw
    /// of the grid keeps it.
    QString quantity;
};

/// Where the list stands; the send request repeats it.
struct ListPosition {
    QString tab = "TEAM";
    qint64 page = 1;
    qint64 pages = 1;
    qint64 category = 0;
};

struct MailCategory {
    qint64 index = 0;
    QString name;
    qint64 count = 0;

    /// Short enough for its button.
    QString label() const;
};

/// The last list page that the server sent.
struct ListPage {
    ListPosition position;
    std::vector<MailCategory> categories;
    std::vector<MailCard> cards;

    /// The cards take their kind from the tab, which the first line names.
    static ListPage read(const Message& message, const QString& currentTab);
};

/// The parcel being put together: at most `limit` lines, in the order they were added.
class Parcel {
public:
    enum class Added { Yes, Full, Already };

    const std::vector<MailBasketEntry>& lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.empty(); }
    const MailBasketEntry* find(const QString& key) const;
    /// How many more of a card's pieces may go in.
    qint64 left(const MailBasketEntry& card) const;

    /// A line already there grows, up to what is held; a new one needs room.
    Added add(const MailBasketEntry& entry, qint64 limit);
    void remove(const QString& key);
    void clear() { m_lines.clear(); }

private:
    std::vector<MailBasketEntry> m_lines;
};

/// The search as it is sent: no field or line breaks, and at most 30 characters.
QString mailSearch(const QString& typed);
/// The note as it is sent: blanks for field and line breaks, and at most 120 characters.
QString mailNote(const QString& typed);

} // namespace velmo::mail
