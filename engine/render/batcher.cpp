#include "engine/render/batcher.h"

namespace velmo {

void addTriangles(std::vector<Vertex>& vertices, QRect rect, QRect viewport, QRectF source, QRgb color)
{
    const QRectF shown = viewport.contains(rect) ? rect : rect & viewport;
    if (shown.isEmpty())
        return;
    const QRgb tint = qPremultiply(color);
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

void Batcher::draw(const Quads& quads, QRect viewport, std::span<const QRect> hidden)
{
    const auto isHidden = [&](QRect rect) {
        return std::ranges::any_of(hidden, [shown = rect & viewport](QRect over) { return over.contains(shown); });
    };
    for (const Quad& quad : quads) {
        if (!hidden.empty() && isHidden(quad.rect))
            continue;
        const QImage& image = quad.picture->image;
        const std::optional<QRect> place = quad.shader ? std::nullopt : placeOnSheet(image);
        if (const Material material{place ? nullptr : &image, quad.shader, quad.opaque}; material != m_material) {
            flush();
            m_material = material;
        }
        const QRectF source =
            place ? QRectF(QPointF(place->topLeft()) / SheetSize.width(), QSizeF(place->size()) / SheetSize.width())
                  : QRectF(0, 0, 1, 1);
        addTriangles(m_vertices, quad.rect, viewport, source, quad.color);
    }
    flush();
}

std::optional<QRect> Batcher::placeOnSheet(const QImage& image)
{
    if (const std::optional<QRect> known = m_atlas.find(image))
        return known;
    if (image.width() > SheetSize.width() / 2 || image.height() > SheetSize.height() / 2)
        return std::nullopt;
    std::optional<QRect> place = m_atlas.add(image);
    if (!place) {
        flush();
        m_atlas.clear();
        place = m_atlas.add(image);
    }
    m_target.writeSheet(place->topLeft(), image);
    return place;
}

void Batcher::flush()
{
    if (!m_vertices.empty())
        m_target.draw(m_material, m_vertices);
    m_vertices.clear();
}

} // namespace velmo
