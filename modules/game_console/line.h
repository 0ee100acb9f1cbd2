#pragma once

#include "engine/core/color.h"

#include <QString>

#include <vector>

namespace velmo::console {

/// Characters of a text, from `begin` up to but not including `end`.
struct Span {
    int begin = 0;
    int end = 0;

    int length() const { return end - begin; }
    bool operator==(const Span&) const = default;
};

struct Line {
    /// As shown: with its time stamp, and without the keywords' braces.
    QString text;
    Color color;
    /// Empty when no creature spoke it.
    QString speaker;
    std::vector<Span> keywords;
    /// Rises with every printed line.
    quint64 serial = 0;

    /// Turns each "{word}" of the text into a keyword.
    void markKeywords();
    /// Empty when that character belongs to none.
    QString keywordAt(int character) const;
    /// What follows the last ": ".
    QString statement() const;
};

} // namespace velmo::console
