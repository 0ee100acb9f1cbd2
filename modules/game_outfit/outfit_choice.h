#pragma once

#include "engine/world/wardrobe.h"

namespace velmo::outfit {

/// The outfit and the mount being put together from an offer.
class OutfitChoice {
public:
    /// `worn` is kept as it is where the offer does not let it be changed.
    OutfitChoice(OutfitOffer offer, const Outfit& worn);

    bool hasOutfitHalf() const { return m_offer.outfit.has_value(); }
    bool hasMountHalf() const { return m_offer.mount.has_value(); }
    /// The character on foot, and the mount without its rider.
    const Outfit& outfit() const { return m_outfit; }
    const Outfit& mount() const { return m_mount; }
    /// Both together.
    Outfit result() const;

    /// Blank while there is no such list.
    OutfitEntry outfitEntry() const;
    MountEntry mountEntry() const;
    /// Both go round. Each outfit starts with all of its addons.
    void stepOutfit(int steps);
    void stepMount(int steps);

    void setAddon(quint8 bit, bool worn);
    /// The parts count from 0: head, body, legs, feet.
    int color(int part) const;
    void setColor(int part, int color);

private:
    OutfitOffer m_offer;
    Outfit m_outfit;
    Outfit m_mount;
    int m_outfitIndex = 0;
    int m_mountIndex = 0;
};

} // namespace velmo::outfit
