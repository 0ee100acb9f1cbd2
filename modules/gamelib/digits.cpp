/*
 * Pulls digits out of free text and holds input fields to them.
 */
#include "gamelib/digits.h"

#include "engine/core/text.h"
#include "engine/ui/widget.h"

#include <QRegularExpression>

namespace velmo {

QString digitsOf(QString text)
{
    // Only the ASCII digits stay; `QChar::isDigit` would also let digits of other scripts through.
    return text.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
}

std::optional<qint64> firstNumber(const QString& text)
{
    static const QRegularExpression digits("[0-9]+");
    return parseNumber(digits.match(text).captured());
}

void keepDigits(const Widget& field, std::function<void(const QString&)> handler)
{
    field.onEdit([field, handler = std::move(handler)](const QString& typed) {
        const QString digits = digitsOf(typed);
        // The field is written only when something was removed. The handler is told either way,
        // with the digits alone.
        if (digits != field.text())
            field.setText(digits);
        if (handler)
            handler(digits);
    });
}

} // namespace velmo
