/*
 * Clips quads to the viewport and gathers their triangles in one buffer for as long as the
 * material stays the same; a new material, or the end of `draw`, hands the run to the target.
 * Small pictures are copied onto a shared sheet, so that neighbouring quads can have equal
 * materials. `place` fills the sheet beforehand and `draw` looks up the same places, writing only
 * what is still absent.
 */
#include "engine/render/batcher.h"

namespace velmo {

void addTriangles(std::vector<Vertex>& vertices, QRect rect, QRect viewport, QRectF source, QRgb color)
{
    // As a QRectF the far corners lie at x + width and y + height; those of a QRect would be one
    // pixel short.
    const QRectF shown = viewport.contains(rect) ? rect : rect & viewport;
    // This also keeps a rectangle of no width or height out of the divisions below.
    if (shown.isEmpty())
        return;
    const QRgb tint = qPremultiply(color);
    // The texture follows the clipping: where a rectangle 100 wide is cut 25 from its left, u
    // starts a quarter of the way into `source`.
    const auto corner = [&](QPointF point) {
        return Vertex{float(point.x()),
                      float(point.y()),
                      float(source.x() + source.width() * (point.x() - rect.x()) / rect.width()),
                      float(source.y() + source.height() * (point.y() - rect.y()) / rect.height()),
                      {quint8(qRed(tint)), quint8(qGreen(tint)), quint8(qBlue(tint)), quint8(qAlpha(tint))}};
    };
    const Vertex topRight = corner(shown.topRight());
    const Vertex bottomLeft = corner(shown.bottomLeft());
    vertices.insert(vertices.end(),
                    {corner(shown.topLeft()), topRight, bottomLeft, bottomLeft, topRight, corner(shown.bottomRight())});
}

namespace {

bool isHidden(QRect rect, QRect viewport, std::span<const QRect> hidden)
{
    // Only the part inside the viewport has to be covered, but by a single rectangle: two that
    // cover half each do not hide it.
    return std::ranges::any_of(hidden, [shown = rect & viewport](QRect over) { return over.contains(shown); });
}

bool fitsSheet(const QImage& image, QSize sheet)
{
    // At most half of each side, so a sheet of 2048 by 1024 takes pictures up to 1024 by 512.
    return image.width() <= sheet.width() / 2 && image.height() <= sheet.height() / 2;
}

} // namespace

void Batcher::place(std::span<const Quad> quads, QRect viewport, std::span<const QRect> hidden, Sheet sheet)
{
    Atlas& atlas = m_atlases[size_t(sheet)];
    const QSize size = SheetSizes[size_t(sheet)];
    // A full sheet starts again once; if the frame alone overfills it, `draw` clears it as it goes.
    for (const bool retry : {false, true}) {
        bool full = false;
        for (const Quad& quad : quads) {
            const QImage& image = quad.picture->image;
            if (quad.shader || !fitsSheet(image, size) || isHidden(quad.rect, viewport, hidden))
                continue;
            if (!placeOnSheet(image, sheet, Overflow::Report)) {
                full = true;
                break;
            }
        }
        if (!full || retry)
            return;
        // Clearing also drops what this pass has placed, so the next pass begins again at the
        // first quad.
        atlas.clear();
    }
}

void Batcher::draw(std::span<const Quad> quads, QRect viewport, std::span<const QRect> hidden, Sheet sheet)
{
    const QSizeF size = SheetSizes[size_t(sheet)];
    for (const Quad& quad : quads) {
        if (!hidden.empty() && isHidden(quad.rect, viewport, hidden))
            continue;
        const QImage& image = quad.picture->image;
        // This must come before `m_material` changes: making room may flush the earlier run, which
        // has to go out with its own material.
        const std::optional<QRect> place = quad.shader ? std::nullopt : placeOnSheet(image, sheet, Overflow::Clear);
        // A shader takes the tint as it is, so only a plain picture's tint chooses its program.
        const bool tinted = !quad.shader && quad.color != 0xffffffff;
        // The picture is compared by address, so it must stay alive until the run is flushed.
        const Material material{place ? nullptr : &image, quad.shader, quad.opaque, tinted, sheet};
        if (material != m_material) {
            flush();
            m_material = material;
        }
        // A picture of 64 by 32 at (512, 256) on a sheet of 2048 by 1024 gives x and y 0.25, width
        // and height 0.03125.
        const QRectF source = place ? QRectF(place->x() / size.width(), place->y() / size.height(),
                                             place->width() / size.width(), place->height() / size.height())
                                    : QRectF(0, 0, 1, 1);
        addTriangles(m_vertices, quad.rect, viewport, source, quad.color);
    }
    flush();
}

std::optional<QRect> Batcher::placeOnSheet(const QImage& image, Sheet sheet, Overflow overflow)
{
    Atlas& atlas = m_atlases[size_t(sheet)];
    if (const std::optional<QRect> known = atlas.find(image))
        return known;
    if (!fitsSheet(image, SheetSizes[size_t(sheet)]))
        return std::nullopt;
    std::optional<QRect> place = atlas.add(image);
    if (!place && overflow == Overflow::Clear) {
        // What is already in the run read the sheet as it was.
        flush();
        atlas.clear();
        place = atlas.add(image);
    }
    if (place)
        m_target.writeSheet(sheet, place->topLeft(), image);
    return place;
}

void Batcher::flush()
{
    // An empty run is skipped, so the first change of material in a frame draws nothing.
    if (!m_vertices.empty())
        m_target.draw(m_material, m_vertices);
    m_vertices.clear();
}

} // namespace velmo
