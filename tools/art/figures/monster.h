#pragma once

#include "tools/art/figures/clay.h"

#include <map>

namespace velmo::art {

/// A creature being modelled. Its body plan comes first and notes where things are; its features attach there.
struct Monster {
    enum class Eyes { Round, Fierce, Shut, Single, Glowing, None };

    QRgb main = 0;
    /// For the belly and other pale parts.
    QRgb second = 0;
    QRgb accent = 0;
    /// 0 stands; 1 and -1 are the two strides.
    float step = 0;

    Clay clay;
    Ellipsoid head;
    Ellipsoid torso;
    int headPart = 0;
    int torsoPart = 0;
    /// Heads beside the first, which only have eyes.
    std::vector<std::pair<Ellipsoid, int>> otherHeads;
    /// The right hand, in a plan that has one; the left is its mirror image.
    Vec hand;
    Vec tailRoot;
    /// The back is above the torso, not behind it.
    bool prone = false;
    Eyes eyes = Eyes::Round;

    void setHead(const Ellipsoid& shape);
    /// Also puts the hands and the tail's root in their usual places.
    void setTorso(const Ellipsoid& shape);
    /// For a creature that is all head.
    void setBoth(const Ellipsoid& shape);

    /// A point on the spine, from -1 at the tail to 1 at the neck, `reach` times the torso's radius out.
    Vec back(float along, float reach = 1) const;
    Vec handAt(float side) const { return hand * Vec(side, 1, 1) + Vec(0, 0, -side * step * 3); }
};

using Shaper = void (*)(Monster&);

const std::map<QString, Shaper>& bodyPlans();
const std::map<QString, Shaper>& features();
std::map<QString, Shaper> headFeatures();
std::map<QString, Shaper> bodyFeatures();

/// Comes last, so that no marking covers them.
void addEyes(Monster& monster);

inline constexpr QRgb Ivory = 0xfaf6e8;
inline constexpr QRgb Ink = 0x221c30;
inline constexpr QRgb LeafGreen = 0x4cae4c;

void addFlame(Clay& clay, Vec base, float size);
/// A pointed oval from `base` to `tip`; `across` is half its width.
void addLeaf(Clay& clay, Vec base, Vec tip, Vec across, QRgb color);

} // namespace velmo::art
