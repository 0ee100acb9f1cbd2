#include "gamelib/digits.h"

#include "engine/ui/widget.h"

namespace velmo {

QString digitsOf(QString text)
{
    return text.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
}

void keepDigits(const Widget& field, std::function<void(const QString&)> handler)
{
    field.onEdit([field, handler = std::move(handler)](const QString& typed) {
        const QString digits = digitsOf(typed);
        if (digits != field.text())
            field.setText(digits);
        if (handler)
            handler(digits);
    });
}

} // namespace velmo
