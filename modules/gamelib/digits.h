#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace velmo {

class Widget;

/// "1.500 gp" gives "1500".
QString digitsOf(QString text);
/// The first run of digits: "x12 de 30" gives 12. It saturates at `MaxNumber`; a text without digits gives nothing.
std::optional<qint64> firstNumber(const QString& text);
/// Removes all but digits from what is typed or pasted, and then tells `handler`.
void keepDigits(const Widget& field, std::function<void(const QString&)> handler = {});

} // namespace velmo
