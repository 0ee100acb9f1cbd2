/*
 * Works on pictures as values: each method returns a new Picture and keeps the offset in step with
 * the pixels, so that the result still lands on the same spot of its tile. The free functions make
 * the images that such pictures start from.
 */
#include "engine/render/picture.h"

#include <QImageReader>
#include <QPainter>

namespace velmo {

Picture Picture::trimmed() const
{
    const auto isSeen = [](QRgb pixel) { return qAlpha(pixel) > 0; };
    QRect used;
    bool solid = true;
    for (int y = 0; y < image.height(); ++y) {
        // The rows are read as QRgb, so the image must have 32 bits a pixel.
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), size_t(image.width()));
        // The margins count too, so a picture that gets cropped is not marked opaque.
        solid = solid && std::ranges::all_of(row, [](QRgb pixel) { return qAlpha(pixel) == 255; });
        const auto first = std::ranges::find_if(row, isSeen);
        if (first == row.end())
            continue;
        // The base of a reverse iterator lies one past the pixel it found, which makes it the end
        // of the used run.
        const auto end = std::find_if(row.rbegin(), row.rend(), isSeen).base();
        used |= QRect(int(first - row.begin()), y, int(end - first), 1);
    }
    if (used.isEmpty())
        return {};
    return {used == image.rect() ? image : image.copy(used), offset + used.topLeft(), solid};
}

Picture Picture::scaled(qreal factor) const
{
    if (isNull() || factor == 1)
        return *this;
    const QSize size = (image.size() * factor).expandedTo({1, 1});
    return {image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), offset * factor};
}

Picture Picture::under(const Picture& top) const
{
    // If both are null, the result is null as well.
    if (isNull() || top.isNull())
        return isNull() ? top : *this;
    const QRect both = rect() | top.rect();
    QImage canvas = transparentImage(both.size());
    QPainter painter(&canvas);
    painter.drawImage(offset - both.topLeft(), image);
    painter.drawImage(top.offset - both.topLeft(), top.image);
    painter.end();
    return {canvas, both.topLeft()};
}

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage readPng(const QString& file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace velmo
