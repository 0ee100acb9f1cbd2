/*
 * Turns the text of an offer into sorted moves and a Pokémon, and decides from them whether a move
 * can be taught. The window code calls read() for each message, find() to pick up its selection
 * again, and judge() after each choice. Nothing here keeps state or touches a widget, so the
 * functions can be tested on plain values.
 */
#include "game_tmsystem/tm_offer.h"

#include "engine/core/format.h"
#include "engine/core/record.h"

#include <algorithm>

namespace velmo::tmsystem {
namespace {

constexpr int MoveFields = 7;

} // namespace

// Empty when the cost is not a whole number: "5" gives 5, "dragon scale" gives nothing. Callers
// take the empty result to mean a price in items.
std::optional<qint64> TmMove::disks() const
{
    bool ok = false;
    const qint64 count = cost.toLongLong(&ok);
    return ok ? std::optional(count) : std::nullopt;
}

QString TmPokemon::slot(int number) const
{
    const QString move = number >= 1 && number <= slots.size() ? slots[number - 1] : QString();
    return move == u"-" ? QString() : move;
}

bool TmPokemon::canPay(const TmMove& move) const
{
    // An item named as the price is checked by the server alone.
    const std::optional<qint64> count = move.disks();
    return !count || disks >= *count;
}

TmOffer TmOffer::read(const QString& text)
{
    TmOffer offer;
    const qsizetype split = text.indexOf(u"#VELMO#");
    const QString movePart = split < 0 ? text : text.left(split);
    // Empty parts are skipped, so a doubled "|" between two moves does no harm, but a move must
    // not leave one of its own fields empty or the later ones shift.
    const QStringList fields = movePart.split(u'|', Qt::SkipEmptyParts);
    for (qsizetype first = 0; first + MoveFields <= fields.size(); first += MoveFields) {
        const Record record(QStringList(fields.begin() + first, fields.begin() + first + MoveFields).join(u'|'));
        offer.moves.push_back({
            .name = record.text(1),
            .cooldown = record.number(2),
            .cost = record.text(3),
            .target = record.text(4),
            .range = record.text(5),
            .level = record.number(6, 1),
            .type = record.text(7).toLower(),
        });
    }
    std::ranges::stable_sort(offer.moves, [](const TmMove& a, const TmMove& b) {
        // Types are compared as UTF-8 bytes, and moves of equal type and level keep the order of
        // the message.
        const QByteArray left = a.type.toUtf8();
        const QByteArray right = b.type.toUtf8();
        return left != right ? left < right : a.level < b.level;
    });
    if (split >= 0) {
        // Skips the seven characters of the mark. This part is not split with empty parts skipped,
        // so its fields keep their places.
        const Record record(text.mid(split + 7));
        offer.pokemon = {
            .name = record.text(1),
            .level = record.number(2, 999),
            .disks = record.number(3),
            .slots = record.text(4).split(u';'),
            .diskItem = record.bounded(5, 0, 0xFFFF),
        };
    }
    return offer;
}

// Points into the moves, so it holds only until they are changed or replaced.
const TmMove* TmOffer::find(const QString& name) const
{
    const auto found = std::ranges::find(moves.rbegin(), moves.rend(), name, &TmMove::name);
    return found == moves.rend() ? nullptr : &*found;
}

TmVerdict judge(const TmPokemon& pokemon, const TmMove* move, std::optional<int> slot)
{
    TmVerdict verdict{.possible = move && slot};
    if (!move)
        return verdict;
    if (!pokemon.reaches(*move)) {
        verdict.possible = false;
        verdict.hint = format("Seu pokemon precisa do nivel %d.", move->level);
    }
    // Runs even after the level check failed, and its hint then replaces the level hint.
    if (!pokemon.canPay(*move)) {
        verdict.possible = false;
        verdict.hint = format("Clean Disk insuficiente (%d/%s).", pokemon.disks, move->cost);
    }
    if (!verdict.hint.isEmpty())
        return verdict;
    if (!slot)
        verdict.hint = "Escolha um slot acima.";
    else if (const QString held = pokemon.slot(*slot); !held.isEmpty())
        verdict.hint = format("Vai substituir %s no M%d.", capitalWords(held), *slot);
    return verdict;
}

QString capitalWords(const QString& text)
{
    QString result = text;
    bool inWord = false;
    for (QChar& c : result) {
        if (inWord) {
            inWord = c.isLetterOrNumber() || c == u'-' || c == u'\'';
        } else if (c.isLetter()) {
            // Only a letter opens a word, so the "2" in "hit 2" passes by, while the "s" in
            // "x-scissor" is still inside one.
            c = c.toUpper();
            inWord = true;
        }
    }
    return result;
}

QString secondsText(qint64 milliseconds)
{
    return QString::number(static_cast<double>(milliseconds) / 1000.0, 'g', 15);
}

} // namespace velmo::tmsystem
