/*
 * Fills a printf-like pattern with arguments that carry their own type. `formatList` copies plain
 * characters; at a '%' it lets `readDirective` cut out the directive, `convert` turn the next
 * argument into text and `pad` bring that text to its width. When `convert` gives nothing, only
 * the '%' is copied and scanning goes on right behind it, so the rest of the directive comes out
 * as plain text.
 */
#include "engine/core/format.h"

#include "engine/core/text.h"

#include <optional>

namespace velmo {
namespace {

struct Directive {
    bool leftAligned = false;
    bool zeroPadded = false;
    bool forceSign = false;
    int width = 0;
    // -1 means that none was given, which differs from 0: "%f" prints six decimals, "%.f" and
    // "%.0f" print none.
    int precision = -1;
    QChar conversion;
    // Counts from the '%' to the conversion letter, both included: 5 for "%-08d". A pattern that
    // ends early makes it one too large ("%5" gives 3), so it holds only once `convert` has
    // succeeded.
    qsizetype length = 0;
};

/// `text` starts at a '%'. Widths have at most two digits, so no pattern can ask for much memory.
Directive readDirective(QStringView text)
{
    Directive directive;
    qsizetype at = 1;
    const auto peek = [&] { return at < text.size() ? text[at].unicode() : u'\0'; };
    const auto readNumber = [&] {
        int value = 0;
        // A third digit is left over as the conversion letter, which `convert` refuses: "%123d"
        // reads as width 12 and conversion '3', and so stays as written.
        for (int digits = 0; digits < 2 && peek() >= u'0' && peek() <= u'9'; ++digits, ++at)
            value = value * 10 + (peek() - u'0');
        return value;
    };

    for (; peek() == u'-' || peek() == u'0' || peek() == u'+'; ++at) {
        directive.leftAligned |= peek() == u'-';
        directive.zeroPadded |= peek() == u'0';
        directive.forceSign |= peek() == u'+';
    }
    directive.width = readNumber();
    if (peek() == u'.') {
        ++at;
        directive.precision = readNumber();
    }
    directive.conversion = peek();
    directive.length = at + 1;
    return directive;
}

std::optional<QString> convert(const Directive& directive, const FormatArg& arg)
{
    if (directive.conversion == u's')
        return directive.precision < 0 ? arg.text() : arg.text().left(directive.precision);
    if (!arg.isNumber())
        return std::nullopt;

    const QString sign = directive.forceSign && arg.real() >= 0 ? "+" : "";
    switch (directive.conversion.unicode()) {
    case u'd':
    case u'i':
        return sign + QString::number(arg.whole());
    case u'x':
        return QString::number(arg.whole(), 16);
    case u'X':
        return QString::number(arg.whole(), 16).toUpper();
    case u'f':
        return sign + QString::asprintf("%.*f", directive.precision < 0 ? 6 : directive.precision, arg.real());
    default:
        return std::nullopt;
    }
}

QString pad(QString text, const Directive& directive)
{
    if (directive.leftAligned)
        return text.leftJustified(directive.width);
    if (!directive.zeroPadded || text.size() >= directive.width)
        return text.rightJustified(directive.width);
    // The zeros go behind a sign: -42 under "%05d" has three characters, so two zeros are inserted
    // at position 1, giving "-0042".
    const bool hasSign = text.startsWith(u'-') || text.startsWith(u'+');
    return text.insert(hasSign ? 1 : 0, QString(directive.width - text.size(), u'0'));
}

} // namespace

QString FormatArg::text() const
{
    if (const auto* text = std::get_if<QString>(&m_value))
        return *text;
    if (const auto* number = std::get_if<qint64>(&m_value))
        return QString::number(*number);
    // Fourteen significant digits hide the rounding noise of a double: 0.1 + 0.2 prints as "0.3".
    return QString::number(real(), 'g', 14);
}

qint64 FormatArg::whole() const
{
    const auto* number = std::get_if<qint64>(&m_value);
    return number ? *number : floorToNumber(real());
}

double FormatArg::real() const
{
    if (const auto* number = std::get_if<qint64>(&m_value))
        return static_cast<double>(*number);
    const auto* number = std::get_if<double>(&m_value);
    return number ? *number : 0;
}

QString formatList(QStringView pattern, std::initializer_list<FormatArg> args)
{
    QString result;
    const FormatArg* next = args.begin();
    for (qsizetype at = 0; at < pattern.size();) {
        if (pattern[at] != u'%') {
            result += pattern[at++];
        } else if (pattern.sliced(at).startsWith(u"%%")) {
            result += u'%';
            at += 2;
        } else {
            const Directive directive = readDirective(pattern.sliced(at));
            const auto text = next != args.end() ? convert(directive, *next) : std::nullopt;
            result += text ? pad(*text, directive) : "%";
            at += text ? directive.length : 1;
            // An argument of the wrong kind is still used up, so that the later ones keep their places.
            if (next != args.end() && QStringView(u"sdixXf").contains(directive.conversion))
                ++next;
        }
    }
    return result;
}

} // namespace velmo
