/*
 * Holds the outfit and mount being put together and steps through the offered lists. The
 * constructor picks the starting entries, the step and set methods change them, and result() joins
 * both halves. Until then the mount field of each half stays 0, so the character is shown on foot.
 */
#include "game_outfit/outfit_choice.h"

#include "engine/core/text.h"

#include <algorithm>
#include <array>

namespace velmo::outfit {
namespace {

constexpr std::array Parts{&Outfit::head, &Outfit::body, &Outfit::legs, &Outfit::feet};
constexpr quint8 AllAddons = 0b111;

/// The first entry's, when none has that type.
template<typename Entry>
int indexOf(const std::vector<Entry>& entries, quint16 type)
{
    const auto found = std::ranges::find(entries, type, &Entry::type);
    return found == entries.end() ? 0 : int(found - entries.begin());
}

} // namespace

// Members are initialised in the order of their declaration: the mount is read from
// m_outfit.mount, and the indexes from the lists, before the body clears them.
OutfitChoice::OutfitChoice(OutfitOffer offer, const Outfit& worn)
    : m_offer(std::move(offer)), m_outfit(m_offer.outfit.value_or(worn)),
      m_mount(m_offer.mount.value_or(Outfit{.type = m_outfit.mount})),
      m_outfitIndex(indexOf(m_offer.outfits, m_outfit.type)), m_mountIndex(indexOf(m_offer.mounts, m_mount.type))
{
    // An empty list makes stepOutfit() return at once, which leaves the worn outfit unchanged.
    if (!hasOutfitHalf())
        m_offer.outfits.clear();
    if (!hasMountHalf())
        m_offer.mounts.clear();
    m_outfit.mount = m_mount.mount = 0;
    // A step of 0 keeps the index but copies the entry's type and addons into the outfit.
    stepOutfit(0);
    stepMount(0);
}

Outfit OutfitChoice::result() const
{
    Outfit result = m_outfit;
    result.mount = m_mount.type;
    return result;
}

OutfitEntry OutfitChoice::outfitEntry() const
{
    return m_offer.outfits.empty() ? OutfitEntry() : m_offer.outfits[size_t(m_outfitIndex)];
}

MountEntry OutfitChoice::mountEntry() const
{
    return m_offer.mounts.empty() ? MountEntry() : m_offer.mounts[size_t(m_mountIndex)];
}

void OutfitChoice::stepOutfit(int steps)
{
    if (m_offer.outfits.empty())
        return;
    m_outfitIndex = cycled(m_outfitIndex, steps, int(m_offer.outfits.size()));
    m_outfit.type = outfitEntry().type;
    m_outfit.addons = outfitEntry().addons & AllAddons;
}

void OutfitChoice::stepMount(int steps)
{
    if (m_offer.mounts.empty())
        return;
    m_mountIndex = cycled(m_mountIndex, steps, int(m_offer.mounts.size()));
    m_mount.type = mountEntry().type;
}

void OutfitChoice::setAddon(quint8 bit, bool worn)
{
    m_outfit.addons = worn ? m_outfit.addons | bit : m_outfit.addons & ~bit;
}

int OutfitChoice::color(int part) const
{
    // at() throws for a part outside 0 to 3; the cast turns a negative one into a huge index.
    return m_outfit.*Parts.at(size_t(part));
}

void OutfitChoice::setColor(int part, int color)
{
    m_outfit.*Parts.at(size_t(part)) = quint8(color);
}

} // namespace velmo::outfit
