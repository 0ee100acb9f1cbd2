#pragma once

#include "engine/core/event.h"
#include "engine/world/outfit.h"

#include <optional>

namespace velmo {

class Session;

struct OutfitEntry {
    quint16 type = 0;
    QString name;
    /// One bit for each addon that the player owns.
    quint8 addons = 0;
};

struct MountEntry {
    quint16 type = 0;
    QString name;
};

/// What the player may choose from. Without `outfit` or `mount`, that half cannot be changed.
struct OutfitOffer {
    std::optional<Outfit> outfit;
    std::vector<OutfitEntry> outfits;
    std::optional<Outfit> mount;
    std::vector<MountEntry> mounts;
};

/// Changing the player's looks.
class Wardrobe {
public:
    explicit Wardrobe(Session& session);

    /// The server answers with `offered`.
    void requestOutfit();
    void changeOutfit(const Outfit& outfit);

    Event<OutfitOffer> offered;

private:
    Session& m_session;
};

} // namespace velmo
