/*
 * Reads script files, turns text into numbers, splits name=value pairs and matches star patterns
 * for the script steps. Input that cannot be used throws `StepError`, except in `matchPattern`,
 * where a text that does not fit is an ordinary result.
 */
#include "tools/sandbox/step.h"

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/text.h"

namespace velmo::sandbox {

QString readText(const QString& path)
{
    const auto contents = files::read(path);
    if (!contents)
        throw StepError("unable to read " + path);
    return QString::fromUtf8(*contents);
}

qint64 toNumber(const QString& text)
{
    const auto number = parseNumber(text);
    if (!number)
        throw StepError(format("\"%s\" is not a number", text));
    return *number;
}

std::vector<std::pair<QString, QString>> properties(const Step& step, size_t first)
{
    std::vector<std::pair<QString, QString>> pairs;
    for (const QString& property : step.texts(first)) {
        if (!property.contains(u'='))
            throw StepError(format("\"%s\" is not of the form name=value", property));
        // Split at the first `=` only: `a=b=c` gives `a` and `b=c`.
        pairs.emplace_back(property.section(u'=', 0, 0), property.section(u'=', 1));
    }
    return pairs;
}

// A match without stars gives an empty list, not `nullopt`, so callers must test whether there is
// a list, not what it holds.
std::optional<QStringList> matchPattern(const QString& pattern, const QString& text)
{
    if (!pattern.contains(u'*'))
        return pattern == text ? std::optional(QStringList()) : std::nullopt;
    const QStringList pieces = pattern.split(u'*');
    if (!text.startsWith(pieces.front()))
        return std::nullopt;

    // Each star but the last takes as little as it can.
    QStringList matches;
    qsizetype at = pieces.front().size();
    for (qsizetype index = 1; index < pieces.size(); ++index) {
        const QString& piece = pieces[index];
        // The last piece must end the text: `a*b*c` on `aXbYbZc` gives `X` and `YbZ`.
        const qsizetype found = index + 1 < pieces.size() ? text.indexOf(piece, at) : text.size() - piece.size();
        // Turns down a piece that is not found, where `found` is -1, and a last piece that
        // overlaps text already used, as with `ab*ba` on `aba`.
        if (found < at || !QStringView(text).sliced(found).startsWith(piece))
            return std::nullopt;
        matches << text.sliced(at, found - at);
        at = found + piece.size();
    }
    return matches;
}

} // namespace velmo::sandbox
