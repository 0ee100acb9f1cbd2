/*
 * Turns script text into blocks of steps, and reads a step's arguments back as the kind asked for.
 * `parse` goes line by line and has `readStep` cut each into words: the first is the name, the
 * others become JSON values or bare words. Whatever is malformed or of the wrong kind leaves as a
 * `StepError`.
 */
#include "tools/script/script_file.h"

#include "engine/core/format.h"
#include "engine/core/text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace velmo::script {
namespace {

/// Where the word that begins at `at` ends: at the first blank outside quotes and brackets.
qsizetype wordEnd(const QString& line, qsizetype at)
{
    bool quoted = false;
    for (int depth = 0; at < line.size(); ++at) {
        const QChar character = line[at];
        if (character == u'"')
            quoted = !quoted;
        else if (quoted)
            at += character == u'\\';
        else if (character == u'[' || character == u'{')
            ++depth;
        else if (character == u']' || character == u'}')
            --depth;
        else if (character.isSpace() && depth <= 0)
            break;
    }
    // A backslash at the end of an unclosed quote moves `at` one past the size, so the end is held
    // to it.
    return std::min(at, line.size());
}

// In brackets, `12` parses as an array of one number. `a.b` does not parse and `1,2` gives two
// elements, so both stay bare words.
QJsonValue readValue(const QString& word, const Step& step)
{
    const QJsonArray parsed = QJsonDocument::fromJson('[' + word.toUtf8() + ']').array();
    if (parsed.size() == 1)
        return parsed.first();
    if (QStringView(u"\"[{").contains(word.front()))
        throw StepError(format("%s: not a JSON value: %s", step.where(), word));
    return word;
}

Step readStep(const QString& source, const QString& file, int line)
{
    Step step{.file = file, .line = line, .source = source};
    for (qsizetype at = 0; at < source.size();) {
        const qsizetype end = wordEnd(source, at);
        if (at == 0)
            step.name = source.first(end);
        else if (end > at)
            step.args.push_back(readValue(source.sliced(at, end - at), step));
        // Steps over one blank; a second blank then gives an empty word, which is dropped above.
        at = end + 1;
    }
    return step;
}

} // namespace

const QJsonValue& Step::value(size_t index) const
{
    if (!has(index))
        throw StepError(format("argument %d is missing", index + 1));
    return args[index];
}

QString Step::text(size_t index) const
{
    const QJsonValue& argument = value(index);
    if (argument.isArray() || argument.isObject() || argument.isNull())
        throw StepError(format("argument %d is not a text", index + 1));
    return argument.toVariant().toString();
}

qint64 Step::number(size_t index) const
{
    // Read through the text, so `"12"` in quotes counts as 12 does.
    const auto number = parseNumber(text(index));
    if (!number)
        throw StepError(format("argument %d is not a number", index + 1));
    return *number;
}

QStringList Step::texts(size_t first) const
{
    QStringList all;
    for (size_t index = first; has(index); ++index)
        all << text(index);
    return all;
}

QString Step::where() const
{
    return format("%s:%d: %s", file, line, source);
}

std::vector<Block> parse(const QString& text, const QString& file)
{
    std::vector<Block> blocks;
    int number = 0;
    for (const QString& line : text.split(u'\n')) {
        // Blank lines and comments count too, so that errors name the line as an editor shows it.
        ++number;
        const QString source = line.trimmed();
        if (source.isEmpty() || source.startsWith(u'#'))
            continue;
        Step step = readStep(source, file, number);
        // Asks the untrimmed line, since `source` has lost its indent.
        if (!line.front().isSpace())
            blocks.push_back({std::move(step), {}});
        else if (!blocks.empty())
            blocks.back().steps.push_back(std::move(step));
        else
            throw StepError(format("%s: an indented line with no heading above it", step.where()));
    }
    return blocks;
}

} // namespace velmo::script
