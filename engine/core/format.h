#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>
#include <variant>

namespace velmo {

/// One argument of `format`: a text, a whole number or a fraction.
class FormatArg {
public:
    FormatArg(const QString& text) : m_value(text) {}
    FormatArg(QStringView text) : m_value(text.toString()) {}
    FormatArg(const char* text) : m_value(QString::fromUtf8(text)) {}
    FormatArg(QChar character) : m_value(QString(character)) {}
    FormatArg(std::integral auto number) : m_value(static_cast<qint64>(number)) {}
    FormatArg(std::floating_point auto number) : m_value(static_cast<double>(number)) {}

    QString text() const;
    bool isNumber() const { return !std::holds_alternative<QString>(m_value); }
    qint64 whole() const;
    double real() const;

private:
    std::variant<QString, qint64, double> m_value;
};

QString formatList(QStringView pattern, std::initializer_list<FormatArg> args);

/// printf's %s %d %i %x %X %f %% with flags, width and precision, checked: a directive that is
/// unknown or has no matching argument stays as written.
template<typename... Args>
QString format(const QString& pattern, const Args&... args)
{
    return formatList(pattern, {FormatArg(args)...});
}

} // namespace velmo
