#pragma once

#include <QImage>

namespace velmo::art {

QImage blankImage(QSize size);

/// `amount` 0 gives `from`, 1 gives `to`. The result is opaque.
constexpr QRgb mix(QRgb from, QRgb to, double amount)
{
    const int share = int(amount * 256);
    const auto between = [share](int a, int b) { return a + (b - a) * share / 256; };
    return qRgb(between(qRed(from), qRed(to)), between(qGreen(from), qGreen(to)), between(qBlue(from), qBlue(to)));
}

/// Towards a warm white, as sunlight would.
constexpr QRgb lit(QRgb color, double amount)
{
    return mix(color, 0xfffdf0, amount);
}

/// Towards a cool black, as a shadow would.
constexpr QRgb shaded(QRgb color, double amount)
{
    return mix(color, 0x14102c, amount);
}

QColor lit(const QColor& color, double amount);
QColor shaded(const QColor& color, double amount);
QColor faded(QColor color, double opacity);

/// The image's shape in one colour.
QImage silhouette(QImage image, const QColor& color);
/// Without its empty margins.
QImage trimmed(const QImage& image);
QImage outlined(const QImage& image, const QColor& color, double width);

/// The drawing as large as it fits in `box`, with `color` for its "currentColor" and shades of it for
/// "lightColor" and "darkColor".
void drawSvg(QPainter& painter, QByteArray svg, const QRectF& box, const QColor& color,
             Qt::AspectRatioMode aspect = Qt::KeepAspectRatio);
/// One line of bold text, centred and as large as it fits.
void drawCaption(QPainter& painter, const QString& text, const QRectF& box, const QColor& color);

} // namespace velmo::art
