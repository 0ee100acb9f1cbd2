#pragma once

#include <QImage>
#include <QVector3D>

#include <array>
#include <vector>

namespace velmo::art {

/// In pixels of a sprite, from the ground under the figure: x to its side, y up, z where it faces.
using Vec = QVector3D;

inline constexpr std::array<float, 2> Sides{-1, 1};

/// The outfit colour that a surface takes.
enum class Dye : quint8 { None, Head, Body, Legs, Feet };

struct Paint {
    Paint(QRgb color, Dye dye = Dye::None) : rgb(color | 0xff000000), dye(dye) {}

    QRgb rgb;
    Dye dye = Dye::None;
    /// It shines, so it has no shading.
    bool glows = false;
};

Paint glowing(QRgb color);

struct Ellipsoid {
    Vec center;
    Vec radii;

    /// The point at `turn` degrees from the front and `rise` degrees above the middle, `reach` times the radius out.
    Vec at(float turn, float rise, float reach = 1) const;
};

/// A figure made of simple solids, so that one description serves every direction.
struct Clay {
    struct Patch {
        Ellipsoid region;
        Paint paint;
    };
    /// What is outlined as one.
    struct Part {
        Paint paint;
        int addon = 0;
        std::vector<Patch> patches;
    };
    struct Solid {
        Ellipsoid shape;
        int part;
    };
    struct Facet {
        std::array<Vec, 3> corners;
        int part;
    };

    /// These return the new part's number.
    int ball(const Ellipsoid& shape, const Paint& paint);
    int ball(Vec center, float radius, const Paint& paint);
    /// A round limb through the points, whose radius goes from `first` to `last`.
    int limb(const std::vector<Vec>& points, float first, float last, const Paint& paint);
    /// A thin sheet that fans out from its first corner.
    int sheet(const std::vector<Vec>& corners, const Paint& paint);
    /// Colours the surface of a part where it lies inside the region. Later patches cover earlier ones.
    void patch(int part, const Ellipsoid& region, const Paint& paint);
    void spot(int part, Vec center, float radius, const Paint& paint);

    /// The addon that new parts belong to; 0 is the figure itself.
    int addon = 0;
    /// The radius of the shadow on the ground.
    float shadow = 15;
    std::vector<Part> parts;
    std::vector<Solid> solids;
    std::vector<Facet> facets;

private:
    int addPart(const Paint& paint);
};

} // namespace velmo::art
