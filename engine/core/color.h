#pragma once

#include <QColor>

#include <optional>

namespace velmo {

/// A colour as the game writes it: "#RGB", "#RRGGBB", "#RRGGBBAA" (Qt alone would read that as ARGB),
/// a colour name, or "alpha" for none. Any other text gives white.
class Color {
public:
    constexpr Color(QColor color = QColor(255, 255, 255)) : m_color(color) {}
    Color(const QString& text) : Color(parse(text).value_or(Color())) {}
    Color(const char* text) : Color(QString(text)) {}

    static std::optional<Color> parse(QStringView text);

    /// For constants: `constexpr Color gold = Color::rgb(0xf2c400);`
    static constexpr Color rgb(quint32 value, int alpha = 255)
    {
        return QColor(qRed(value), qGreen(value), qBlue(value), alpha);
    }

    constexpr QColor toQColor() const { return m_color; }
    bool operator==(const Color& other) const { return m_color.rgba() == other.m_color.rgba(); }
    /// "#rrggbb", with the alpha after it when the colour is not opaque.
    QString name() const;

private:
    QColor m_color;
};

} // namespace velmo
