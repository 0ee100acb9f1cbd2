#pragma once

#include <QString>

#include <functional>

namespace velmo {

class Widget;

/// "1.500 gp" gives "1500".
QString digitsOf(QString text);
/// Removes all but digits from what is typed or pasted, and then tells `handler`.
void keepDigits(const Widget& field, std::function<void(const QString&)> handler = {});

} // namespace velmo
