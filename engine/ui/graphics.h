#pragma once

#include <QString>

class QQuickWindow;

namespace velmo {

/// What draws the window. The names are known from its first frame on.
class Graphics {
public:
    explicit Graphics(QQuickWindow& window);

    QString vendor = "Qt";
    QString renderer = "Software";
    QString version;
};

} // namespace velmo
