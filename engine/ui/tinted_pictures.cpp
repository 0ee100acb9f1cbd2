/*
 * Fills a picture's shape with one colour, keeping its alpha. `url` packs generation, colour and
 * file into the address, and `requestImage` reads the last two back from the id.
 */
#include "engine/ui/tinted_pictures.h"

#include "engine/core/format.h"

#include <QPainter>

namespace velmo {

QUrl TintedPictures::url(const QString& file, const QColor& color, int generation)
{
    // In hex the path has no slash of its own ("a/b" becomes "612f62"), so it stays one section.
    return format("image://%s/%d/%x/%s", Name, generation, color.rgba(), QString(file.toUtf8().toHex()));
}

QImage TintedPictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image(QString::fromUtf8(QByteArray::fromHex(id.section(u'/', 2).toLatin1())));
    *size = image.size();
    if (image.isNull())
        return image;
    if (!requestedSize.isEmpty())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);

    QPainter painter(&image);
    // SourceIn scales the fill by the alpha already there, so clear pixels stay clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor::fromRgba(id.section(u'/', 1, 1).toUInt(nullptr, 16)));
    painter.end();
    return image;
}

} // namespace velmo
