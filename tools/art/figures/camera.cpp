/*
 * Draws a clay figure by finding, for each sample of a square grid, the surface nearest the
 * viewer, and then colouring the samples. Exposure's constructor does the first step: both
 * expose() overloads hand cover() a box and a visitor that keeps the greater depth. picture() and
 * mask() read the finished samples and turn each block of two by two into one pixel through
 * develop(). Axes links the figure's space to the picture's, with depth growing towards the
 * viewer.
 */
#include "tools/art/figures/camera.h"

#include "tools/art/paint.h"

#include <QtMath>

namespace velmo::art {

namespace {

constexpr float Pitch = qDegreesToRadians(20.f);
// picture() adds four quartered samples and mask() reads a fixed diagonal, so both count on this
// being 2.
constexpr int Oversampling = 2;
constexpr float OutlineWidth = 1.1f;
/// How far a part must stand before another to be outlined against it.
constexpr float OutlineGap = 2.2f;
// The depth of an empty sample. It must lie far behind the figure, so that the first surface wins
// and also stands out by more than OutlineGap.
constexpr float Far = -1e6f;
// Premultiplied, as develop()'s image needs: no colour channel may exceed the alpha, and here 4, 6
// and 8 stay below 72.
constexpr QRgb ShadowColor = 0x48040608;

float dot(Vec a, Vec b)
{
    return a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
}

/// The picture's directions, in the figure's space.
struct Axes {
    // The axes are perpendicular unit vectors, so dot products give a point's coordinates and
    // paintAt() can add them up again to get the point back. At turn 0 the figure's +z comes
    // towards the viewer; at 90 `right` is +z, so the figure faces the picture's right.
    explicit Axes(float turn)
    {
        const float sine = std::sin(qDegreesToRadians(turn));
        const float cosine = std::cos(qDegreesToRadians(turn));
        const Vec ahead(-sine, 0, cosine);
        right = {cosine, 0, sine};
        down = ahead * std::sin(Pitch) - Vec(0, std::cos(Pitch), 0);
        out = ahead * std::cos(Pitch) + Vec(0, std::sin(Pitch), 0);
    }

    Vec project(Vec point) const { return {dot(point, right), dot(point, down), dot(point, out)}; }

    // Along a unit direction an ellipsoid reaches as far as the length of that direction
    // multiplied by its radii: with `right` at {1, 0, 0} and radii {6, 3, 2}, the half width is 6.
    QRectF box(const Ellipsoid& shape) const
    {
        const Vec center = project(shape.center);
        const QPointF half((right * shape.radii).length(), (down * shape.radii).length());
        return {center.toPointF() - half, center.toPointF() + half};
    }

    QRectF box(const Clay::Facet& facet) const
    {
        const auto [a, b, c] = facet.corners;
        const auto [left, right] = std::minmax({project(a).x(), project(b).x(), project(c).x()});
        const auto [top, bottom] = std::minmax({project(a).y(), project(b).y(), project(c).y()});
        return {QPointF(left, top), QPointF(right, bottom)};
    }

    Vec right;
    Vec down;
    Vec out;
};

/// The nearest surface under each sample of one picture.
class Exposure {
public:
    // Members initialise in the order of their declaration, so m_axes and m_side must stay
    // declared before m_light and m_samples. The default camera at zoom 1 gives m_side 128, m_unit
    // .5, m_origin {64, 108} and m_outline 2.
    Exposure(const Camera& camera, const Clay& clay, double zoom, int addon)
        : m_clay(clay), m_axes(camera.turn), m_addon(addon), m_side(qRound(camera.side * zoom) * Oversampling),
          m_unit(float(1 / (camera.scale * zoom * Oversampling))), m_origin(camera.origin * zoom * Oversampling),
          m_outline(qRound(OutlineWidth * zoom * Oversampling)), m_samples(size_t(m_side * m_side)),
          m_light((m_axes.right * -.45f + m_axes.down * -.7f + m_axes.out * .55f).normalized())
    {
        for (const Clay::Solid& solid : clay.solids) {
            if (isPresent(solid.part))
                expose(solid);
        }
        for (const Clay::Facet& facet : clay.facets) {
            if (isPresent(facet.part))
                expose(facet);
        }
    }

    QImage picture() const
    {
        // An outline reaches at most m_outline samples past a surface, so beyond this margin the
        // ground is all there is to look up.
        const QRect figure = m_covered.adjusted(-m_outline, -m_outline, m_outline, m_outline);
        return develop([&](int left, int top) {
            quint32 sum = 0;
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const int x = left + dx;
                const int y = top + dy;
                const bool near =
                    x >= figure.left() && x <= figure.right() && y >= figure.top() && y <= figure.bottom();
                // Quartering each channel before adding keeps it from carrying into its neighbour:
                // four times 0x3f is 0xfc.
                sum += ((near ? colorAt(x, y) : groundAt(x, y)) >> 2) & 0x3f3f3f3f;
            }
            // Four opaque samples add up to an alpha of 0xfc because of the dropped bits; this
            // makes them fully opaque again.
            return qAlpha(sum) == 0xfc ? sum | 0xff000000 : sum;
        });
    }

    /// Its colours are never blended, since a blend would name another dye.
    QImage mask() const
    {
        // Indexed by Dye, so the order must follow that enum.
        static constexpr std::array<QRgb, 5> Colors{0, 0xffffff00, 0xffff0000, 0xff00ff00, 0xff0000ff};
        return develop([&](int left, int top) {
            for (const int offset : {0, 1}) {
                const int x = left + offset;
                const int y = top + offset;
                // isShown() has to come first, since paintAt() would look up part -1 for an empty
                // sample.
                if (isShown(at(x, y)) && paintAt(x, y).dye != Dye::None)
                    return Colors[size_t(paintAt(x, y).dye)];
            }
            return QRgb(0);
        });
    }

private:
    struct Sample {
        float depth = Far;
        float light = 0;
        int part = -1;
    };

    const Clay::Part& part(int index) const { return m_clay.parts[size_t(index)]; }
    // The figure itself is sampled along with the chosen addon, so that it can hide the addon;
    // isShown() then leaves the figure out of the addon's picture.
    bool isPresent(int index) const { return part(index).addon == 0 || part(index).addon == m_addon; }
    bool isShown(const Sample& sample) const { return sample.part >= 0 && part(sample.part).addon == m_addon; }
    const Sample& at(int x, int y) const { return m_samples[size_t(y * m_side + x)]; }
    // Measures from the sample's centre, hence the half. With an origin of 64 and a unit of .5,
    // sample 64 lies at .25.
    float across(int x) const { return (float(x) + .5f - float(m_origin.x())) * m_unit; }
    float along(int y) const { return (float(y) + .5f - float(m_origin.y())) * m_unit; }

    // Calls `visit` for the samples under a box given in the figure's units. The box is widened to
    // whole samples, then clipped to the grid; one that lies wholly outside becomes empty and
    // visits nothing.
    template<typename Visit>
    void cover(const QRectF& box, Visit visit)
    {
        const QRect area = QRectF(box.topLeft() / m_unit + m_origin, box.size() / m_unit).toAlignedRect()
                           & QRect(0, 0, m_side, m_side);
        m_covered |= area;
        for (int y = area.top(), bottom = area.bottom(); y <= bottom; ++y) {
            for (int x = area.left(), right = area.right(); x <= right; ++x)
                visit(m_samples[size_t(y * m_side + x)], across(x), along(y));
        }
    }

    void expose(const Clay::Solid& solid)
    {
        // Scaled so that the solid is the unit sphere.
        const Vec radii = solid.shape.radii;
        const Vec right = m_axes.right / radii;
        const Vec down = m_axes.down / radii;
        const Vec out = m_axes.out / radii;
        const Vec center = solid.shape.center / radii;
        // Dividing by the radii leaves `out` no longer of unit length, so the quadratic below
        // keeps its leading factor.
        const float a = dot(out, out);
        cover(m_axes.box(solid.shape), [&](Sample& sample, float x, float y) {
            const Vec start = right * x + down * y - center;
            const float b = dot(start, out);
            const float discriminant = b * b - a * (dot(start, start) - 1);
            if (discriminant < 0)
                return;
            // The larger root is the side facing the viewer. For a ball of radius 2 at the origin,
            // seen at its middle, a is .25, b is 0 and the discriminant .25, so the depth is .5 /
            // .25 = 2.
            const float depth = (std::sqrt(discriminant) - b) / a;
            if (depth <= sample.depth)
                return;
            // Dividing by the radii a second time gives the ellipsoid's true normal; the scaled
            // sphere's own would tilt wrongly on uneven radii.
            const Vec normal = (start + out * depth) / radii;
            sample = {depth, dot(normal, m_light) / std::sqrt(dot(normal, normal)), solid.part};
        });
    }

    void expose(const Clay::Facet& facet)
    {
        const Vec a = m_axes.project(facet.corners[0]);
        const Vec b = m_axes.project(facet.corners[1]) - a;
        const Vec c = m_axes.project(facet.corners[2]) - a;
        // Twice the signed area in the picture. A facet seen edge on is dropped here, before its
        // area becomes a divisor.
        const float area = b.x() * c.y() - b.y() * c.x();
        if (std::abs(area) < .01f)
            return;
        const Vec normal = Vec::normal(facet.corners[0], facet.corners[1], facet.corners[2]);
        // Both faces are lit alike. The result stays between .2 and .75, so colorAt() gives a
        // facet neither the highlight nor the deepest shade.
        const float light = .2f + .55f * std::abs(dot(normal, m_light));
        cover(m_axes.box(facet), [&](Sample& sample, float x, float y) {
            // u and v are the shares of the edges b and c that lead to the sample. The area's sign
            // cancels out, so the corners may run either way round.
            const float u = ((x - a.x()) * c.y() - (y - a.y()) * c.x()) / area;
            const float v = (b.x() * (y - a.y()) - b.y() * (x - a.x())) / area;
            const float depth = a.z() + u * b.z() + v * c.z();
            if (u >= 0 && v >= 0 && u + v <= 1 && depth > sample.depth)
                sample = {depth, light, facet.part};
        });
    }

    // Rebuilds the surface point from the sample's place and depth and tests it against the
    // patches, last one first. The sample must hold a part.
    const Paint& paintAt(int x, int y) const
    {
        const Sample& sample = at(x, y);
        const Clay::Part& owner = part(sample.part);
        const Vec point = m_axes.right * across(x) + m_axes.down * along(y) + m_axes.out * sample.depth;
        for (auto patch = owner.patches.rbegin(); patch != owner.patches.rend(); ++patch) {
            const Vec offset = (point - patch->region.center) / patch->region.radii;
            if (dot(offset, offset) <= 1)
                return patch->paint;
        }
        return owner.paint;
    }

    /// A sample nearby whose part casts its outline on this one.
    const Sample* outlinerOf(int x, int y) const
    {
        const int far = m_outline;
        // Keeps the offsets below inside the grid and on the intended rows.
        if (std::min(x, y) < far || std::max(x, y) >= m_side - far)
            return nullptr;
        // About two thirds of `far`, so that the diagonal neighbours lie roughly as far away as
        // the straight ones. If `far` is 0, each neighbour is the sample itself and there is no
        // outline.
        const int slant = (far * 2 + 1) / 3;
        const Sample* self = &at(x, y);
        for (const int offset : {far, far * m_side, slant * (m_side + 1), slant * (m_side - 1)}) {
            for (const Sample* other : {self + offset, self - offset}) {
                if (other->depth > self->depth + OutlineGap && other->part != self->part && isShown(*other))
                    return other;
            }
        }
        return nullptr;
    }

    QRgb colorAt(int x, int y) const
    {
        const Sample& sample = at(x, y);
        // Comes before the isShown() test, because an outline falls on the sample behind: empty
        // ground, or the figure behind an addon.
        if (const Sample* outliner = outlinerOf(x, y))
            return shaded(part(outliner->part).paint.rgb, sample.part < 0 ? .78 : .55);
        if (!isShown(sample))
            return groundAt(x, y);
        const Paint& paint = paintAt(x, y);
        if (paint.glows)
            return paint.rgb;
        if (sample.light > .88f)
            return lit(paint.rgb, .24);
        return sample.light > .36f ? paint.rgb : shaded(paint.rgb, sample.light > -.12f ? .16 : .3);
    }

    QRgb groundAt(int x, int y) const
    {
        // Stretching the vertical distance flattens the circle: a shadow of 15 reaches 15 sideways
        // but 6.25 up and down. An addon's picture gets no shadow.
        const float dx = across(x);
        const float dy = along(y) * 2.4f;
        return m_addon == 0 && dx * dx + dy * dy < m_clay.shadow * m_clay.shadow ? ShadowColor : 0;
    }

    template<typename Pixel>
    QImage develop(Pixel pixel) const
    {
        const int side = m_side / Oversampling;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < side; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < side; ++x)
                line[x] = pixel(x * Oversampling, y * Oversampling);
        }
        return image;
    }

    const Clay& m_clay;
    Axes m_axes;
    int m_addon;
    int m_side;
    /// The figure's units in one sample.
    float m_unit;
    QPointF m_origin;
    int m_outline;
    std::vector<Sample> m_samples;
    Vec m_light;
    QRect m_covered;
};

} // namespace

// Takes in the shapes of every addon, not just those of the figure. A clay without shapes gives a
// null box.
QRectF Camera::bounds(const Clay& clay) const
{
    const Axes axes(turn);
    QRectF box;
    for (const Clay::Solid& solid : clay.solids)
        box |= axes.box(solid.shape);
    for (const Clay::Facet& facet : clay.facets)
        box |= axes.box(facet);
    return box;
}

QImage Camera::picture(const Clay& clay, double zoom, int addon) const
{
    return Exposure(*this, clay, zoom, addon).picture();
}

// Samples the clay afresh, but just as picture() does, so equal arguments give images that match
// pixel for pixel.
QImage Camera::mask(const Clay& clay, double zoom, int addon) const
{
    return Exposure(*this, clay, zoom, addon).mask();
}

} // namespace velmo::art
