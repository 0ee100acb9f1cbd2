#pragma once

#include <QImage>

namespace velmo {

/// An image that is ready to be copied to the screen: premultiplied, and of its final size.
struct Picture {
    QImage image;
    /// Of its top left corner, from that of the tile that it is drawn on.
    QPoint offset;
    /// It has no transparent pixel.
    bool opaque = false;

    bool isNull() const { return image.isNull(); }
    QRect rect() const { return {offset, image.size()}; }

    /// Without its transparent margins, which would cost as much to draw as the rest.
    Picture trimmed() const;
    Picture scaled(qreal factor) const;
    /// This picture with `top` over it, each at its offset.
    Picture under(const Picture& top) const;
};

QImage transparentImage(QSize size);
/// A PNG file, or a null image. Unlike `QImage(file)`, it leaves the image plugins unloaded: Qt loads them all to ask
/// whether any reads a format that it reads itself.
QImage readPng(const QString& file);

} // namespace velmo
