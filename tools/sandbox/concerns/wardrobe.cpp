/*
 * Runs the outfit window: scripts list the outfits and mounts that the player owns, the client or
 * a script opens the window, and the client's choice is put on the player and sent back. The
 * chosen mount is remembered apart from the worn outfit, so the window can show it while the
 * player is on foot.
 */
#include "engine/world/protocol/character.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

class Closet {
public:
    explicit Closet(World& world) : m_world(world)
    {
        world.on<client::RequestOutfit>([this] { offer(); });
        world.on<client::ChangeOutfit>([this](const client::ChangeOutfit& request) { wear(request.outfit); });

        Rules& rules = world.rules();
        rules.step("outfit-window", [this](const Step&) { offer(); });
        rules.step("own-outfit LOOK NAME [ADDONS]", [this](const Step& step) {
            m_outfits.push_back({lookOf(step), step.text(1), quint8(step.integer(2, 0))});
        });
        rules.step("own-mount LOOK NAME", [this](const Step& step) {
            m_mounts.push_back({lookOf(step), step.text(1)});
        });
    }

private:
    quint16 lookOf(const Step& step) const { return m_world.catalog().id(ThingCategory::Creature, step.text(0)); }

    void offer()
    {
        // Without any mounts the window gets no mount at all; otherwise the chosen one is shown as
        // an outfit of its own.
        const auto mount = m_mounts.empty() ? std::nullopt : std::optional(Outfit{.type = m_chosenMount});
        m_world.send(server::OutfitWindow{{m_world.player().outfit, m_outfits, mount, m_mounts}});
    }

    /// Choosing a mount does not put the player on it.
    void wear(Outfit outfit)
    {
        Actor& player = m_world.player();
        // Remembered before the next lines may clear it. A player on foot has mount 0 and keeps
        // it, while a mounted one changes to the new mount at once.
        m_chosenMount = outfit.mount;
        if (player.outfit.mount == 0)
            outfit.mount = 0;
        player.outfit = outfit;
        m_world.send(server::CreatureOutfit{player.id, outfit});
    }

    World& m_world;
    std::vector<OutfitEntry> m_outfits;
    std::vector<MountEntry> m_mounts;
    quint16 m_chosenMount = 0;
};

const Concern concern(Concern::of<Closet>);

} // namespace

} // namespace velmo::sandbox
