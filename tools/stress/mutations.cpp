/*
 * Makes the damage for the stress tests. For channel texts it returns functions, so that one kind
 * of damage can be applied to several texts; most of them go through `changeFields`, which takes a
 * text apart and joins it again. For binary messages it returns the damaged copies themselves.
 * `shapesOf` reduces a text to its lines' tags, by which a caller can tell new kinds of text from
 * known ones.
 */
#include "tools/stress/mutations.h"

#include <QRegularExpression>

namespace velmo::stress {
namespace {

/// The header of a part is damaged too, through its fields.
const QRegularExpression Tag(R"(\A(?:@P|[A-Z][A-Z0-9_]*)(?=\||\z))");

/// Gives `change` each field of each line, those of inner lists too, with the separator before it.
QString changeFields(const QString& text, const std::function<QString(const QString&, const QString&)>& change)
{
    static const QRegularExpression field("(^|[|;:,])([^|;:,]*)");
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        // The tag is kept, and the search starts behind it, where `^` no longer matches: `AB|1,2`
        // gives the fields `|1` and `,2`. Without a tag, the first field has an empty separator,
        // so even an empty line has one field.
        const QString tag = Tag.match(line).captured();
        QString changed = tag;
        for (const QRegularExpressionMatch& match : field.globalMatch(line, tag.size()))
            changed += change(match.captured(1), match.captured(2));
        line = changed;
    }
    return lines.join(u'\n');
}

} // namespace

std::vector<Mutation> textMutations(std::minstd_rand& random, int rounds)
{
    static const QStringList Values{"",
                                    "0",
                                    "-1",
                                    "2147483648",
                                    "9223372036854775808",
                                    "1e308",
                                    "-1e308",
                                    "nan",
                                    "../../x",
                                    "%s%n",
                                    "<b>",
                                    QString::fromUtf8("\xff\xc3\0x", 4)};
    std::vector<Mutation> mutations;
    const auto add = [&](const QString& name, unsigned oneIn,
                         std::function<QString(const QString&, const QString&)> change) {
        // Holds the caller's generator by reference, so that must outlive the mutations. Each
        // field draws anew, so applying a mutation twice may damage different fields; with `oneIn`
        // 1 it is every field.
        mutations.push_back({name, [&random, oneIn, change](const QString& text) {
                                 return changeFields(text, [&](const QString& separator, const QString& value) {
                                     return random() % oneIn == 0 ? change(separator, value) : separator + value;
                                 });
                             }});
    };
    for (const QString& value : Values) {
        // Round 0 changes every field and each later one about a quarter of them, so `rounds` 1
        // gives two mutations for each value.
        for (int round = 0; round <= rounds; ++round)
            add("fields as '" + value + "'", round == 0 ? 1 : 4,
                [value](const QString& separator, const QString&) { return separator + value; });
    }
    for (const unsigned oneIn : {1, 3}) {
        add("fields dropped", oneIn, [](const QString&, const QString&) { return QString(); });
        add("fields doubled", oneIn,
            [](const QString& separator, const QString& value) { return (separator + value).repeated(2); });
    }
    mutations.push_back({"a field of 100 kB", [&random](const QString& text) {
                             // The 1 added keeps the modulo from being by zero for an empty text.
                             // In `a|b`, a start of 0 or 1 finds the bar and inserts behind it; 2
                             // or 3 finds none and appends.
                             const qsizetype at = text.indexOf(u'|', random() % (text.size() + 1));
                             return QString(text).insert(at < 0 ? text.size() : at + 1,
                                                         QString("long text ").repeated(10'000));
                         }});
    mutations.push_back({"one field made 100 kB long", [&random](const QString& text) {
                             // The first pass only counts the fields and its result is dropped;
                             // the second meets them in the same order, so the chosen number fits.
                             // A lone tag has no fields and stays as it is.
                             int fields = 0;
                             changeFields(text, [&](const QString&, const QString&) {
                                 ++fields;
                                 return QString();
                             });
                             const int chosen = fields > 0 ? int(random() % unsigned(fields)) : 0;
                             int field = 0;
                             return changeFields(text, [&](const QString& separator, const QString& value) {
                                 return field++ == chosen ? separator + QString("long text ").repeated(10'000)
                                                          : separator + value;
                             });
                         }});
    // Each of these letters takes two bytes in UTF-8, so the 3,000 letters make 6,000 bytes.
    add("fields of 3,000 accented letters", 3,
        [](const QString& separator, const QString&) { return separator + QString(u'\u00e9').repeated(3000); });
    mutations.push_back({"lines doubled", [](const QString& text) { return text + u'\n' + text; }});
    mutations.push_back(
        {"cut short", [&random](const QString& text) { return text.left(random() % (text.size() + 1)); }});
    return mutations;
}

QList<QByteArray> binaryMutations(const QByteArray& message, std::minstd_rand& random)
{
    QList<QByteArray> copies{message + "tail"};
    if (message.size() < 2)
        return copies;
    // From 1 to the last byte, so the code in byte 0 stays. A message of one byte would make the
    // modulo zero, hence the return above.
    const auto somewhere = [&] { return qsizetype(1 + random() % (message.size() - 1)); };
    for (const char byte : {'\x00', '\x7f', '\x80', '\xff'}) {
        for (const qsizetype length : {1, 4}) {
            const qsizetype at = somewhere();
            // Near the end the replacement makes the copy longer: in 5 bytes, 4 written at 3 make
            // 7, which are cut back to 5.
            copies << QByteArray(message).replace(at, length, QByteArray(length, byte)).first(message.size());
        }
    }
    // Keeps at least the code and loses at least one byte.
    return copies << message.first(somewhere());
}

QStringList shapesOf(const QString& text)
{
    // One shape for each line, empty for a part's header and for a line without a tag: `AB|1`
    // gives `AB`, and `12|x` an empty one.
    QStringList shapes;
    for (const QString& line : text.split(u'\n'))
        shapes << (line.startsWith("@P|") ? QString() : Tag.match(line).captured());
    return shapes;
}

} // namespace velmo::stress
