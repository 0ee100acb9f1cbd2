/*
 * Loads an entry's SVG, glyph and text once, then renders them at the zoom asked for. The
 * constructor refuses an entry without a picture and works out the size in tiles. `draw` shows
 * either an SVG with an emblem and a caption on it, or a bare glyph made to look solid. It changes
 * only local copies.
 */
#include "tools/art/things/drawing.h"

#include "engine/world/asset_format.h"
#include "tools/art/paint.h"

#include <QPainter>
#include <QSvgRenderer>

namespace velmo::art {

namespace {

constexpr QColor OutlineColor(0x2a, 0x22, 0x33);

QByteArray frameTag(int frame)
{
    // The closing quote matters: without it, the tag of frame 1 would also match frame 10.
    return "id=\"frame" + QByteArray::number(frame) + '"';
}

/// Turns a flat shape into an object: lit from above, and outlined.
QImage embossed(QImage image, const QColor& color)
{
    QLinearGradient light(0, 0, image.width() * .4, image.height());
    light.setStops({{.15, lit(color, .5)}, {.5, color}, {.95, shaded(color, .35)}});
    QPainter painter(&image);
    // SourceIn keeps the alpha of what is already there and replaces its colour, so the white
    // glyph takes on the gradient.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), light);
    painter.end();
    return outlined(image, OutlineColor, image.width() / 32.0);
}

} // namespace

Drawing::Drawing(const Entry& entry, Workspace& workspace, const QDir& folder)
    : m_text(entry.text("text")), m_color(entry.color("color", Qt::lightGray)), m_ink(entry.color("ink", Qt::white))
{
    if (entry.has("drawing"))
        m_svg = workspace.read(workspace.source().filePath("tools/art/drawings/" + entry.text("drawing") + ".svg"));
    else if (entry.has("svg"))
        m_svg = workspace.read(folder.filePath(entry.text("svg")));
    if (entry.has("glyph"))
        m_glyph = workspace.readGlyph(entry.text("glyph"));
    if (m_svg.isEmpty() && m_glyph.isEmpty())
        entry.fail("nothing to draw");
    if (m_svg.isEmpty())
        return;
    // A view box of 128 by 64 gives 2 by 1 tiles. An SVG that cannot be parsed has an empty box,
    // and fails below.
    m_tiles = QSvgRenderer(m_svg).viewBox().size() / assets::TilePixels;
    if (m_tiles.isEmpty() || std::max(m_tiles.width(), m_tiles.height()) > assets::LargestThing)
        entry.fail("a drawing is an SVG whose view box is 64 units for each of 1 to 4 tiles");
}

int Drawing::frames() const
{
    // Counting stops at the first gap: frame0, frame1 and frame3 give 2.
    int count = 1;
    while (m_svg.contains(frameTag(count)))
        ++count;
    return count;
}

QImage Drawing::draw(int frame, double zoom) const
{
    QImage image = blankImage(m_tiles * assets::TilePixels * zoom);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(zoom, zoom);
    if (m_svg.isEmpty()) {
        drawSvg(painter, m_glyph, {10, 10, 44, 44}, Qt::white);
        painter.end();
        return embossed(image, m_color);
    }
    QByteArray svg = m_svg;
    // Overwriting the id with a display attribute hides each frame but the chosen one.
    for (int other = 0; other < frames(); ++other) {
        if (other != frame)
            svg.replace(frameTag(other), "display=\"none\"");
    }
    drawSvg(painter, svg, QRectF({}, m_tiles * assets::TilePixels), m_color);
    const QRectF emblem(23, 27, 18, 18);
    if (!m_glyph.isEmpty())
        drawSvg(painter, m_glyph, emblem, m_ink);
    drawCaption(painter, m_text, emblem.adjusted(-2, 2, 2, -2), m_ink);
    painter.end();
    return image;
}

} // namespace velmo::art
