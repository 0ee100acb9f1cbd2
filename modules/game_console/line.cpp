/*
 * Finds the keywords in a line of chat and takes the text apart for those who ask about one
 * character or the spoken part.
 */
#include "game_console/line.h"

namespace velmo::console {

// "Say {job} now" becomes "Say job now" with the keyword 4 to 7, counted in the text without
// braces. An empty "{}" stays as it is, and so does a brace that is never closed. The text is
// replaced last because rest still looks into it.
void Line::markKeywords()
{
    QString plain;
    QStringView rest = text;
    while (true) {
        const qsizetype open = rest.indexOf(u'{');
        const qsizetype close = open < 0 ? -1 : rest.indexOf(u'}', open);
        if (close < 0)
            break;
        const QStringView word = rest.sliced(open + 1, close - open - 1);
        plain += rest.first(word.isEmpty() ? close + 1 : open);
        if (!word.isEmpty())
            keywords.push_back({int(plain.size()), int(plain.size() + word.size())});
        plain += word;
        rest = rest.sliced(close + 1);
    }
    plain += rest;
    text = plain;
}

QString Line::keywordAt(int character) const
{
    for (const Span& keyword : keywords) {
        if (character >= keyword.begin && character < keyword.end)
            return text.mid(keyword.begin, keyword.length());
    }
    return {};
}

QString Line::statement() const
{
    // Takes the last one, so "10:15 Ann: hi" gives "hi"; the colon in the time has no space after
    // it.
    const qsizetype colon = text.lastIndexOf(": ");
    return colon < 0 ? QString() : text.mid(colon + 2);
}

} // namespace velmo::console
