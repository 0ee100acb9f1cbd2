#pragma once

#include "engine/core/record.h"

#include <array>

namespace velmo::velmoauto {

struct Mode {
    const char* key;
    const char* shortText;
    const char* note;
};

inline constexpr std::array<Mode, 4> Modes{{
    {"todos", "todos", "Joga a bola em todo pokemon que o seu derrotar."},
    {"nunca", "nunca capturei", "So nos que voce ainda nao capturou nenhuma vez."},
    {"shiny", "so shiny", "So nos shiny."},
    {"lista", "lista", "So nos pokemons da lista abaixo."},
}};

/// An unknown key reads as "todos", without a note.
Mode modeOf(const QString& key);

struct Ball {
    QString key;
    QString name;
    int clientId = 0;
    int count = 0;
};

/// An entry of the capture list, or a search result.
struct Species {
    QString name;
    int look = 0;
    int num = 0;
    /// The key of its own ball; empty for the default one.
    QString ball;

    /// "#025"; empty without a number.
    QString numberText() const;
};

/// What the server last said, and the two switches. It lasts one game.
struct AutoState {
    bool ballOn = false;
    bool targetOn = false;
    std::vector<Ball> ballList;
    std::vector<Species> pokeList;
    std::vector<Species> results;
    QString resultsQuery;
    int resultsTotal = 0;
    QString lastInfo;
    QString targetText;

    /// Null when there is none.
    const Ball* ball(const QString& key) const;
    bool isListed(const QString& name) const;
    QString resultsText() const;
};

std::vector<Ball> readBalls(const Record& record);
/// The lines after the head record.
std::vector<Species> readSpecies(const Message& message);

} // namespace velmo::velmoauto
