/*
 * Converts between the game's colour texts and QColor, whose own text form puts the alpha first.
 */
#include "engine/core/color.h"

#include "engine/core/format.h"

namespace velmo {

std::optional<Color> Color::parse(QStringView text)
{
    if (text == u"alpha")
        return rgb(0, 0);
    QString name = text.toString();
    // "#ff000080" becomes "#80ff0000", the order Qt expects.
    if (name.size() == 9 && name.startsWith(u'#'))
        name = u'#' + name.last(2) + name.sliced(1, 6);
    const QColor color = QColor::fromString(name);
    return color.isValid() ? std::optional<Color>(color) : std::nullopt;
}

QString Color::name() const
{
    // Alpha 128 is appended as "80", which parse() reads back.
    return m_color.name() + (m_color.alpha() == 255 ? QString() : format("%02x", m_color.alpha()));
}

} // namespace velmo
