#pragma once

#include <QImage>

namespace velmo::art {

QImage blankImage(QSize size);

/// `amount` 0 gives `from`, 1 gives `to`.
QColor mix(const QColor& from, const QColor& to, double amount);
/// Towards a warm white, as sunlight would.
QColor lit(const QColor& color, double amount);
/// Towards a cool black, as a shadow would.
QColor shaded(const QColor& color, double amount);
QColor faded(QColor color, double opacity);

/// The image's shape in one colour.
QImage silhouette(QImage image, const QColor& color);
QImage outlined(const QImage& image, const QColor& color, double width);

/// The drawing as large as it fits in `box`, with `color` for its "currentColor".
void drawSvg(QPainter& painter, QByteArray svg, const QRectF& box, const QColor& color,
             Qt::AspectRatioMode aspect = Qt::KeepAspectRatio);
/// One line of bold text, centred and as large as it fits.
void drawCaption(QPainter& painter, const QString& text, const QRectF& box, const QColor& color);

} // namespace velmo::art
