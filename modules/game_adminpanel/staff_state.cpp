/*
 * Turns the fields of server records and typed text into plain values, and builds the texts that
 * are sent or stored. Nothing here touches widgets: the panel hands in a record or rows of text
 * and gets back a struct, a string or an empty optional. Missing fields take defaults, and
 * malformed list entries are mostly skipped rather than failing the whole record.
 */
#include "game_adminpanel/staff_state.h"

#include <QRegularExpression>

namespace velmo::adminpanel {
namespace {

bool isDigits(const QString& text)
{
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Accepts one leading minus: "-5" passes, while "-" fails because isDigits refuses an empty text,
// and "+5" fails on the sign.
bool isWholeNumber(const QString& text)
{
    return isDigits(text.startsWith(u'-') ? text.mid(1) : text);
}

// A rank from the server is only ever compared, so anything far out of the table is kept to a small range.
int boundedRank(qint64 rank)
{
    // The clamp comes before the narrowing to int, so a huge number cannot wrap round to some
    // other rank.
    return int(std::clamp<qint64>(rank, -1000, 1000));
}

// Removes blanks inside the text as well as around it, so "3 1" becomes "31".
QString withoutBlanks(QString text)
{
    static const QRegularExpression blanks("\\s");
    return text.remove(blanks);
}

} // namespace

void StaffState::readStaff(const Record& record)
{
    staff = true;
    // Read before the rank, whose fallback depends on it.
    god = record.text(2) == "1";
    rank = boundedRank(record.optionalNumber(3).value_or(god ? Diretor : Suporte));
}

void SelfState::read(const Record& record, StaffState& staff)
{
    name = record.text(2);
    staff.god = record.text(4) == "1";
    x = record.number(5, 0);
    y = record.number(6, 0);
    z = record.number(7, 7);
    ghost = record.text(8) == "1";
    hiddenHealth = record.text(9) == "1";
    // Each record carries the full lists, so the old entries go first; otherwise towns and rates
    // would pile up with every state.
    towns.clear();
    for (const QString& entry : record.list(10)) {
        const Record town(entry, u';');
        towns.push_back({town.number(1), town.text(2, "?"), town.filledText(3, "0"), town.filledText(4, "0"),
                         town.filledText(5, "0")});
    }
    rates.clear();
    for (const QString& entry : record.list(11)) {
        // Cut at the first semicolon, so a value may hold more of them; an entry without one is
        // dropped.
        if (const qsizetype split = entry.indexOf(u';'); split >= 0)
            rates.push_back({entry.left(split), entry.mid(split + 1)});
    }
    // A record without a rank or role leaves the values set earlier, for instance by readStaff.
    if (const auto rank = record.optionalNumber(12))
        staff.rank = boundedRank(*rank);
    if (record.has(13))
        staff.role = record.text(13);
}

std::vector<Favourite> readFavourites(const QString& text)
{
    std::vector<Favourite> favourites;
    for (const QString& entry : text.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(u',');
        const qsizetype count = parts.size();
        // Four parts are the least: a name and three coordinates. "Old, town,10,20,7" has five, so
        // the first two are joined again as the name. A coordinate with a minus sign fails
        // isDigits and the entry is skipped.
        if (count < 4 || !isDigits(parts[count - 3]) || !isDigits(parts[count - 2]) || !isDigits(parts[count - 1]))
            continue;
        bool xOk = false, yOk = false, zOk = false;
        const Favourite favourite{parts.first(count - 3).join(u','), parts[count - 3].toLongLong(&xOk),
                                  parts[count - 2].toLongLong(&yOk), parts[count - 1].toLongLong(&zOk)};
        // Digits alone can still be too large for 64 bits; the flags catch that and the entry is
        // left out.
        if (xOk && yOk && zOk)
            favourites.push_back(favourite);
    }
    return favourites;
}

QString writeFavourites(const std::vector<Favourite>& favourites)
{
    QStringList entries;
    for (const Favourite& favourite : favourites) {
        QString name = favourite.name;
        // A semicolon in a name would split the entry when it is read back. Commas are blanked
        // too, so "a,b" is stored as "a b".
        name.replace(u',', u' ').replace(u';', u' ');
        entries << format("%s,%s,%s,%s", name, favourite.x, favourite.y, favourite.z);
    }
    return entries.join(u';');
}

// With 31 as the first iv and all else empty, the result is "31,,,,,;,,,,,;,,,,,". The error is
// filled only when nothing is returned.
std::optional<QString> attributeText(const AttributeRows& rows, StatError& error)
{
    static const std::array<QString, 3> names{"IV", "EV", "BONUS"};
    std::array<QStringList, 3> groups;
    for (int stat = 0; stat < StatCount; ++stat) {
        for (int field = 0; field < 3; ++field) {
            const QString value = withoutBlanks(rows[stat][field]);
            if (!value.isEmpty() && !isWholeNumber(value)) {
                error = {stat, names[field]};
                return std::nullopt;
            }
            groups[field] << value;
        }
    }
    return groups[0].join(u',') + u';' + groups[1].join(u',') + u';' + groups[2].join(u',');
}

// The outer loop runs over the fields, so a value stands at field * 6 + stat: the ev of the third
// row is at 1 * 6 + 2 = 8.
std::optional<QStringList> editStats(const EditRows& rows, StatError& error)
{
    static const std::array<QString, 4> names{"iv", "ev", "vit", "bonus"};
    QStringList values;
    for (int field = 0; field < 4; ++field) {
        for (int stat = 0; stat < StatCount; ++stat) {
            const QString value = withoutBlanks(rows[stat][field]);
            if (!value.isEmpty() && !isWholeNumber(value)) {
                error = {stat, names[field]};
                return std::nullopt;
            }
            values << (value.isEmpty() ? "0" : value);
        }
    }
    return values;
}

QString withShiny(const QString& species, bool shiny)
{
    return shiny && !species.startsWith("Shiny ") ? "Shiny " + species : species;
}

QString toggledShiny(const QString& species)
{
    // Six is the length of "Shiny " with its blank.
    return species.startsWith("Shiny ") ? species.mid(6) : "Shiny " + species;
}

OnlinePlayer OnlinePlayer::read(const Record& record)
{
    return {.name = record.text(2, "?"),
            .level = record.number(3),
            .x = record.number(5),
            .y = record.number(6),
            .z = record.number(7),
            .rank = record.number(8),
            .ghost = record.flag(9),
            .role = record.text(10),
            .playerId = record.number(11),
            .accountId = record.number(12)};
}

bool OnlinePlayer::matches(const QString& filter) const
{
    // An id has to match whole: "12" finds id 12 but not 123, though it finds any name containing
    // "12".
    return filter.isEmpty() || name.toLower().contains(filter) || QString::number(playerId) == filter
           || QString::number(accountId) == filter;
}

FoundCharacter FoundCharacter::read(const Record& record)
{
    return {.playerId = record.number(2),
            .name = record.text(3, "?"),
            .accountId = record.number(4),
            .level = record.number(5),
            .group = record.number(6, 1),
            .online = record.flag(7),
            .lastSeen = record.number(8),
            .banned = record.flag(9),
            .role = record.text(10)};
}

QString idsText(qint64 playerId, qint64 accountId)
{
    // A player id of 0 hides the account id as well.
    return playerId == 0 ? QString() : format("ID %s   Conta %s", playerId, accountId);
}

Item Item::read(const Record& record)
{
    return {record.number(2), record.bounded(3, 0, 65535), record.text(4, "?"), record.flag(5)};
}

// The ranges are those showLook needs for its 16-bit and 8-bit casts.
Look Look::read(const Record& record, int first)
{
    return {record.bounded(first, 0, 65535), record.bounded(first + 1, 0, 255), record.bounded(first + 2, 0, 255),
            record.bounded(first + 3, 0, 255), record.bounded(first + 4, 0, 255)};
}

Species Species::read(const Record& record)
{
    return {record.text(2, "?"), Look::read(record, 3)};
}

TeamMember TeamMember::read(const Record& record)
{
    return {record.number(2), record.text(3, "?"), record.text(4, "?"), Look::read(record, 5)};
}

Castle Castle::read(const Record& record)
{
    return {.id = record.number(2),
            .name = record.text(3, "?"),
            .owner = record.text(4),
            .hp = record.number(5),
            .corner1 = record.text(6, "-"),
            .corner2 = record.text(7, "-"),
            .emperium = record.text(8, "-"),
            .entrance = record.text(9, "-"),
            .exit = record.text(10, "-"),
            .room = record.text(11, "-"),
            .guardians = record.number(12),
            .atWar = record.flag(13)};
}

std::vector<Clan> readClans(const QString& text)
{
    std::vector<Clan> clans;
    for (const QString& entry : text.split(u';', Qt::SkipEmptyParts)) {
        // Only the first tilde separates; an entry without one is a clan with an empty leader.
        const qsizetype split = entry.indexOf(u'~');
        clans.push_back(split < 0 ? Clan{entry, {}} : Clan{entry.left(split), entry.mid(split + 1)});
    }
    return clans;
}

StaffMember StaffMember::read(const Record& record)
{
    return {record.text(2, "?"), record.number(3, 1), record.text(4), record.number(5), record.flag(6)};
}

// "4 - x" gives 4, and a text that does not start with a digit gives nothing.
std::optional<int> leadingRank(const QString& text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    if (end == 0)
        return std::nullopt;
    // At most nine digits are converted, which cannot overflow, and the result is capped: "5000"
    // gives 1000.
    return int(std::min<qint64>(text.left(std::min<qsizetype>(end, 9)).toLongLong(), 1000));
}

} // namespace velmo::adminpanel
