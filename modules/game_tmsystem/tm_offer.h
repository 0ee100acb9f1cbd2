#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace velmo::tmsystem {

inline constexpr int SlotCount = 12;

struct TmMove {
    QString name;
    qint64 cooldown = 0;
    /// A whole number of Clean Disks, or the name of an item of which one is paid.
    QString cost;
    QString target;
    QString range;
    qint64 level = 1;
    QString type;

    std::optional<qint64> disks() const;
};

/// The Pokémon that is out, as the server last sent it.
struct TmPokemon {
    QString name;
    qint64 level = 999;
    qint64 disks = 0;
    QStringList slots;
    int diskItem = 0;

    /// Empty for a free slot, from 1.
    QString slot(int number) const;
    bool canPay(const TmMove& move) const;
    bool reaches(const TmMove& move) const { return level >= move.level; }
};

/// What one channel message offers: the moves, by type and then by level, and the Pokémon.
struct TmOffer {
    std::vector<TmMove> moves;
    TmPokemon pokemon;

    static TmOffer read(const QString& text);
    /// The last move of that name.
    const TmMove* find(const QString& name) const;
};

/// Whether teaching can go ahead, and what the line under the slots says.
struct TmVerdict {
    bool possible = false;
    QString hint;
};
TmVerdict judge(const TmPokemon& pokemon, const TmMove* move, std::optional<int> slot);

/// Each word begins with a capital; a word runs on through letters, digits, hyphens and apostrophes.
QString capitalWords(const QString& text);
/// Milliseconds as seconds, without a trailing ".0".
QString secondsText(qint64 milliseconds);

} // namespace velmo::tmsystem
