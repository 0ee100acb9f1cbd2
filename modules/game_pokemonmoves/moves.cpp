/*
 * Parses the server's comma list into moves and turns their times into what the bar shows. read()
 * replaces the whole list and sets readyAt, so recharged() and countdown() need only the current
 * time. orderedBy() finds the move that a spoken line names; its pointer leads into spells and
 * must not be kept past the next read().
 */
#include "game_pokemonmoves/moves.h"

#include "engine/core/text.h"
#include "gamelib/pokemon_type.h"

#include <QRegularExpression>

namespace velmo::pokemonmoves {
namespace {

constexpr qsizetype MaxMoves = 12;
constexpr qint64 LargestValue = 1'000'000'000;

} // namespace

QString Move::title() const
{
    return titleCased(words);
}

int Move::recharged(Millis now) const
{
    if (left(now) == 0ms)
        return 100;
    // 5000 ms with 4000 left gives 20. The cap of 99 keeps 100 for a move that is ready.
    return int(std::clamp<qint64>(100 * (exhaustion - left(now)) / std::max(exhaustion, 1ms), 0, 99));
}

QString Move::countdown(Millis now) const
{
    // Whole seconds round up: 10.2 s reads "11".
    if (left(now) >= 10s)
        return QString::number(std::chrono::ceil<std::chrono::seconds>(left(now)).count());
    // Cut down to tenths, so that nothing under ten seconds reads "10.0".
    return left(now) == 0ms ? QString() : format("%.1f", double(left(now) / 100ms) / 10);
}

void MoveList::read(const Message& message, Millis now)
{
    QStringList names;
    QList<int> cooldowns, remaining, levels, flags;
    // Names come first, then a cooldown for each, twelve remaining times however many names there
    // are, a level and a flag for each, and last the Pokémon's level. Two names thus take 2 + 12 +
    // 2 + 2 + 1 numbers.
    for (const QString& item : message.commaList()) {
        const auto number = parseNumber(item);
        const int value = int(std::clamp(number.value_or(0), -LargestValue, LargestValue));
        if (!number)
            names << item;
        else if (cooldowns.size() < names.size())
            cooldowns << value;
        else if (remaining.size() < MaxMoves)
            remaining << value;
        else if (levels.size() < names.size())
            levels << value;
        else if (flags.size() < names.size())
            flags << value;
        else
            pokemonLevel = value;
    }

    spells.clear();
    for (int index = 0; index < std::min(names.size(), MaxMoves); ++index) {
        // value() gives 0 for a missing entry, while a missing flag counts as unlocked.
        const Millis exhaustion(cooldowns.value(index));
        spells.push_back({.id = index + 1,
                          .words = names[index],
                          .lvl = levels.value(index),
                          .exhaustion = exhaustion,
                          .readyAt = now + std::min(exhaustion, Millis(remaining.value(index))),
                          .unlocked = flags.value(index, 1) != 0});
    }
}

Move* MoveList::orderedBy(const QString& line)
{
    static const QRegularExpression filler("\\A\\s*use\\s+|!");
    // "Pikachu, use Thunder Shock!" gives "thunder shock".
    const QString name = line.section(u',', 1, 1, QString::SectionSkipEmpty).remove(filler).trimmed().toLower();
    const auto found = std::ranges::find(spells, name, [](const Move& move) { return move.words.toLower(); });
    return found == spells.end() ? nullptr : &*found;
}

QString MoveList::details(const Move& move, const QString& type) const
{
    // Cut down to tenths: 2500 ms reads "2.5", and 3000 ms loses its ".0" and reads "3".
    QString seconds = format("%.1f", double(move.exhaustion / 100ms) / 10);
    if (seconds.endsWith(".0"))
        seconds.chop(2);
    const QString details = format("Tipo: %s   Nivel: %d\nRecarga: %s s", typeName(type), move.lvl, seconds);
    return isLocked(move) ? details + format("\nSeu Pokemon precisa do nivel %d", move.lvl) : details;
}

} // namespace velmo::pokemonmoves
