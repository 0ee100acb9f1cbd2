#pragma once

#include "engine/core/color.h"
#include "engine/core/record.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

namespace velmo::gacha {

inline constexpr int CardWidth = 84;
inline constexpr int Step = 90;
inline constexpr int CardCount = 9;
inline constexpr int Inset = 6;
/// The frame is fixed, and no wider than nine cards can always cover.
inline constexpr int FrameWidth = 720;
inline constexpr int MostJitter = 28;
inline constexpr int HighlightDistance = 45;

/// A colour from the server; gold when it is empty or not a colour.
Color colorOf(const QString& text);

/// A kind of gacha item that the player may hold.
struct GachaKind {
    qint64 itemId = 0;
    int clientId = 0;
    QString name;
    Color color;
    qint64 count = 0;
    QString description;

    static GachaKind read(const Record& record);
};

struct Prize {
    QString name = "?";
    qint64 level = 1;
    qint64 ivPercent = -1;
    qint64 friendship = 0;
    bool shiny = false;
    QString megaStone;
    bool perfect = false;
    bool toPc = false;
    std::array<int, 6> ivs{};

    /// "SHINY   |   IVs PERFEITOS   |   Mega Stone: ...", or the IV percent when it has no tag.
    QString info() const;
    QString extra() const;
};

/// The names that scroll past, by their place in the strip, and where the prize stands.
struct Roll {
    QString gacha;
    Color color;
    std::map<qint64, QString> strip;
    qint64 prizeAt = 0;
    Prize prize;

    /// Nothing without both the gacha and the prize.
    static std::optional<Roll> read(const Message& message);
    QString nameAt(qint64 position) const;
};

/// Where the cards come to rest: the prize's centre `jitter` pixels left of the frame's.
double finalOffset(qint64 prizeAt, int jitter, int frameWidth = FrameWidth);
/// Fast at first, slowing to rest: 1 - (1 - t)^4.
double eased(double t);

struct CardPlace {
    qint64 position = 0;
    double x = 0;
    bool inFrame = false;
    bool lit = false;
};
/// The nine cards for the strip scrolled by `offset` pixels.
std::array<CardPlace, CardCount> placeCards(double offset, int frameWidth = FrameWidth);

} // namespace velmo::gacha
