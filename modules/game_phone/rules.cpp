/*
 * Works out what the phone shows for names, IDs, times and messages, and what typed text becomes
 * before it is sent. The functions depend on their arguments and fixed tables alone. Outgoing
 * texts are first freed of separators and line ends and then cut, with limits counted in UTF-8
 * bytes, so accented letters use up more of them.
 */
#include "game_phone/rules.h"

#include "engine/core/record.h"
#include "engine/core/text.h"

#include <QHash>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>

namespace velmo::phone {
namespace {

constexpr std::array AvatarColors{Color::rgb(0x2e7d4a), Color::rgb(0x3478dc), Color::rgb(0xa0522d),
                                  Color::rgb(0x7b4bb3), Color::rgb(0xb8860b), Color::rgb(0x1f7a7a),
                                  Color::rgb(0xa83250), Color::rgb(0x4a6b8a)};
constexpr std::array AuthorColors{Color::rgb(0xf2c400), Color::rgb(0x6fb7ff), Color::rgb(0xff8fb8),
                                  Color::rgb(0xffa64d), Color::rgb(0xb48cff)};

constexpr int MaxMessageBytes = 200;
constexpr int MinGroupBytes = 2;
constexpr int MaxGroupBytes = 24;
constexpr int MaxSearchBytes = 30;
constexpr int MaxTabBytes = 8;
constexpr int MaxAliasBytes = 32;
constexpr int MaxNoteBytes = 64;

} // namespace

QString initialOf(const QString& name)
{
    // Accented letters are passed over, not converted.
    for (const QChar character : name) {
        if ((character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z'))
            return character.toUpper();
    }
    return "?";
}

Color avatarColor(qint64 id)
{
    const qint64 size = std::ssize(AvatarColors);
    // In C++ the remainder of a negative number is negative, so the size is added and the
    // remainder taken again: -1 gives -1, then 7, the last colour.
    return AvatarColors[static_cast<size_t>(((id % size) + size) % size)];
}

QString timeText(qint64 unixSeconds, const QDateTime& now)
{
    if (unixSeconds <= 0)
        return {};
    // The time is read in the zone of `now`; in another zone, times near midnight could fall on
    // the wrong day.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(unixSeconds, now.timeZone());
    const QDate day = when.date();
    const QDate today = now.date();
    if (day.day() == today.day() && day.month() == today.month())
        return when.toString("HH:mm");
    return when.toString("dd/MM");
}

Color authorColor(const QString& name)
{
    int sum = 0;
    for (const char byte : name.toUtf8())
        sum += static_cast<unsigned char>(byte);
    return AuthorColors[static_cast<size_t>(sum % std::ssize(AuthorColors))];
}

// Words are placed greedily, and lengths are bytes, so accented text is estimated a little wide.
// At width 100 a line holds 16.
Wrap wrapLines(const QString& text, double width)
{
    const int perLine = std::max(8, static_cast<int>(std::floor(width / CharWidth)));
    Wrap wrap{.lines = 0, .longest = 0};
    for (const QString& paragraph : text.split(u'\n')) {
        ++wrap.lines;
        int used = 0;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            int length = static_cast<int>(byteLength(word));
            // The extra 1 is the blank between words; the first word on a line has none.
            if (used > 0 && used + 1 + length > perLine) {
                ++wrap.lines;
                wrap.longest = std::max(wrap.longest, used);
                used = 0;
            }
            while (length > perLine) {
                ++wrap.lines;
                // No line is longer than perLine, so this needs no comparison with the earlier
                // longest.
                wrap.longest = perLine;
                length -= perLine;
            }
            used += length + (used > 0 ? 1 : 0);
        }
        wrap.longest = std::max(wrap.longest, used);
    }
    wrap.lines = std::max(1, wrap.lines);
    return wrap;
}

Bubble bubbleFor(const QString& text, const QString& author, bool mine, bool location, const QString& place,
                 int listWidth)
{
    Bubble bubble;
    bubble.body = location ? "Localizacao " + place + "\nClique para marcar no mapa" : text;
    bubble.inset = location ? 28 : 8;
    const int widest = static_cast<int>(std::floor((listWidth < 100 ? 262 : listWidth) * 0.78));
    // The text gets the widest bubble less its inset and 8 more: a list of 300 gives 234, then
    // 218, or 35 characters a line.
    const Wrap wrap = wrapLines(bubble.body, widest - bubble.inset - 8);
    const double authorWidth = static_cast<double>(byteLength(author) + (mine ? 7 : 0)) * CharWidth;
    const double width = std::max({wrap.longest * CharWidth + bubble.inset + 10, authorWidth + 16, 70.0});
    // Rounding can push the sum past the limit: 35 characters need 217 + 18 = 235, which is held
    // to 234.
    bubble.width = std::min(static_cast<int>(std::floor(width)), widest);
    bubble.textHeight = wrap.lines * LineHeight;
    return bubble;
}

QString withoutBreaks(QString text)
{
    return text.remove(u'|').remove(u'\n').remove(u'\r');
}

QString outgoingMessage(const QString& typed)
{
    const QString text = freeText(typed);
    // Only the test uses the trimmed copy; blanks around a real message are sent.
    if (text.trimmed().isEmpty())
        return {};
    return cutBytes(text, MaxMessageBytes);
}

QString outgoingGroupName(const QString& typed)
{
    const QString name = withoutBreaks(typed);
    // The length is checked after the separators are gone, so "a|" counts as one byte and is
    // refused.
    if (byteLength(name) < MinGroupBytes)
        return {};
    return cutBytes(name, MaxGroupBytes);
}

QString outgoingSearch(const QString& typed)
{
    return cutBytes(withoutBreaks(typed), MaxSearchBytes);
}

QString sellTabCaption(const QString& name)
{
    static const QHash<QString, QString> Short{
        {"Pokemons", "Pokemons"}, {"Pokebolas", "Balls"},    {"Mega Stones", "Megas"}, {"Pocoes", "Pocoes"},
        {"Held Items", "Held"},   {"Vitaminas", "Vitamin."}, {"Moedas", "Moedas"},     {"Outros", "Outros"},
        {"Stones", "Stones"},     {"Pesca", "Pesca"},
    };
    // Names must match the table exactly; others are cut, so "Cristais Raros" becomes "Cristais".
    return Short.value(name, cutBytes(name, MaxTabBytes));
}

QString outgoingAlias(const QString& typed)
{
    return cutBytes(withoutBreaks(typed), MaxAliasBytes);
}

QString outgoingNote(const QString& typed)
{
    // Breaks become blanks here, which keeps words apart, while an alias has them removed and its
    // parts joined.
    return cutBytes(freeText(typed), MaxNoteBytes);
}

} // namespace velmo::phone
