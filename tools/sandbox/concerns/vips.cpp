/*
 * Maintains the names on the player's VIP list, filled by the client's requests and by scripts.
 * Both ways of adding meet in add, which records the name and sends the entry. States are sent but
 * not kept, so the record serves to spot duplicates.
 */
#include "engine/world/vips.h"
#include "engine/core/format.h"
#include "engine/world/protocol/vips.h"
#include "tools/sandbox/world.h"

#include <ranges>

namespace velmo::sandbox {
namespace {

quint8 parseState(const QString& text)
{
    // The position in the list is the number sent: offline 0, online 1, pending 2. An unknown word
    // gives -1 and throws.
    const qsizetype state = QStringList{"offline", "online", "pending"}.indexOf(text);
    if (state < 0)
        throw StepError("a VIP is offline, online or pending");
    return quint8(state);
}

class VipList {
public:
    explicit VipList(World& world) : m_world(world)
    {
        world.on<client::AddVip>([this](const client::AddVip& request) { addByName(request.name.trimmed()); });
        world.on<client::RemoveVip>([this](const client::RemoveVip& request) { m_names.erase(request.id); });
        // Registered without a handler: edits change nothing in this class, which keeps names
        // only.
        world.on<client::EditVip>();
        world.rules().step("vip ID NAME STATE [ICON] [NOTIFY] [DESCRIPTION]", [this](const Step& step) {
            // The message takes the description before the icon and the notify flag, unlike the
            // step, hence argument 5 ahead of 3 and 4.
            add({quint32(step.integer(0)), step.text(1), parseState(step.text(2)), step.text(5, {}),
                 quint8(step.integer(3, 0)), step.integer(4, 0) != 0});
        });
        world.rules().step("vip-state ID STATE", [&world](const Step& step) {
            world.send(server::VipStateChanged{quint32(step.integer(0)), parseState(step.text(1))});
        });
    }

private:
    void add(const server::VipAdded& vip)
    {
        // An id that is already present gets its name replaced.
        m_names[vip.id] = vip.name;
        m_world.send(vip);
    }

    void addByName(const QString& name)
    {
        // Compares without regard to case, and serves both the stored names and, through the
        // projection, the names of actors.
        const auto isNamed = [&](const QString& other) { return other.compare(name, Qt::CaseInsensitive) == 0; };
        if (name.isEmpty())
            return m_world.tell(MessageMode::Failure, "Nao existe um jogador com este nome.");
        if (std::ranges::any_of(m_names | std::views::values, isNamed))
            return m_world.tell(MessageMode::Failure, format("%s ja esta na sua lista.", name));
        const bool isHere = std::ranges::any_of(m_world.actors() | std::views::values, isNamed, &Actor::name);
        // The increment comes first, so the first id given out is 1001. A name that no actor bears
        // is still added, as offline.
        add({++m_lastId, name, quint8(isHere ? VipState::Online : VipState::Offline)});
    }

    World& m_world;
    std::map<quint32, QString> m_names;
    /// Above the ids that scripts choose.
    quint32 m_lastId = 1000;
};

const Concern concern(Concern::of<VipList>);

} // namespace

} // namespace velmo::sandbox
