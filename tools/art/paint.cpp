/*
 * Colour changes that keep a colour's alpha, image operations that leave the caller's image as it
 * was, and functions that fit an SVG or a line of text into a box. The latter two restore the
 * painter's state, so calls can follow each other on one painter.
 */
#include "tools/art/paint.h"

#include "tools/art/entry.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <numbers>

namespace velmo::art {

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it has to be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    return image;
}

QColor lit(const QColor& color, double amount)
{
    // The mixing gives an opaque colour, so the original alpha is put back afterwards.
    return faded(lit(color.rgb(), amount), color.alphaF());
}

QColor shaded(const QColor& color, double amount)
{
    return faded(shaded(color.rgb(), amount), color.alphaF());
}

QColor faded(QColor color, double opacity)
{
    // Multiplies the alpha instead of replacing it: a colour at .5 faded by .5 ends at .25.
    color.setAlphaF(float(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return color;
}

QImage silhouette(QImage image, const QColor& color)
{
    QPainter painter(&image);
    // SourceIn weighs the new colour by the alpha already there, which keeps soft edges soft.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

QImage trimmed(const QImage& image)
{
    QRect used;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                used |= QRect(x, y, 1, 1);
        }
    }
    // If no pixel shows, `used` is still null, and copy() then returns the whole image.
    return image.copy(used);
}

QImage outlined(const QImage& image, const QColor& color, double width)
{
    constexpr int Steps = 12;
    const QImage shape = silhouette(image, color);
    QImage result = blankImage(image.size());
    QPainter painter(&result);
    // Twelve copies, 30 degrees apart, form the rim. The canvas does not grow, so the shape needs
    // an empty margin of at least `width`, or the rim is cut off.
    for (int step = 0; step < Steps; ++step) {
        const double angle = 2 * std::numbers::pi * step / Steps;
        painter.drawImage(QPointF(std::cos(angle), std::sin(angle)) * width, shape);
    }
    painter.drawImage(0, 0, image);
    painter.end();
    return result;
}

void drawSvg(QPainter& painter, QByteArray svg, const QRectF& box, const QColor& color, Qt::AspectRatioMode aspect)
{
    // name() carries no alpha, so transparency is applied through the painter's opacity below.
    svg.replace("currentColor", color.name().toLatin1());
    svg.replace("lightColor", lit(color, .4).name().toLatin1());
    svg.replace("darkColor", shaded(color, .3).name().toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        throw Error("damaged SVG");
    QRectF target({}, renderer.viewBoxF().size().scaled(box.size(), aspect));
    target.moveCenter(box.center());
    painter.save();
    painter.setOpacity(painter.opacity() * color.alphaF());
    renderer.render(&painter, target);
    painter.restore();
}

void drawCaption(QPainter& painter, const QString& text, const QRectF& box, const QColor& color)
{
    constexpr int FontSize = 100;
    QFont font("Inter");
    font.setPixelSize(FontSize);
    font.setWeight(QFont::ExtraBold);
    QPainterPath path;
    // Keeps overlapping contours within a letter from cutting holes into it.
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Spaces alone have no outline; this also avoids dividing by zero below.
    if (bounds.isEmpty())
        return;
    // Short letters stay short: the height that is fitted is at least a capital's.
    const double scale =
        std::min(box.width() / bounds.width(), box.height() / std::max(bounds.height(), FontSize * .8));
    // A 400 by 50 path in a 300 by 40 box is scaled by .5: the width would allow .75, but the
    // height counts as 80.
    painter.save();
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.fillPath(path.translated(-bounds.center()), color);
    painter.restore();
}

} // namespace velmo::art
