/*
 * Answers the client's party requests by changing the shield mark on actors and announcing the
 * change about them. There is no separate party record: who belongs, who leads and whether
 * experience is shared are all read back from the shields. Requests that carry one creature id go
 * through onCreature, which finds the actor and hands it to a handler.
 */
#include "engine/world/protocol/party.h"
#include "engine/core/format.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

// The order carries meaning. Values from SharingMember up mean shared experience, and values above
// Inviting are the ones cleared when the player leaves.
enum Shield : quint8 { None, Inviting, Invited, Member, Leader, SharingMember, SharingLeader };

/// How long another player thinks about an invitation.
constexpr Millis AcceptDelay = 3s;

void setShield(World& world, Actor& actor, Shield shield)
{
    actor.marks.shield = shield;
    world.sendAbout(actor, server::CreatureMarked{actor.id, actor.marks});
}

void replaceShields(World& world, const std::map<int, Shield>& replacements)
{
    // Actors are visited once, so replacements do not chain: a Member turned into SharingMember is
    // not looked up again.
    for (auto& [id, actor] : world.actors()) {
        if (const auto found = replacements.find(actor.marks.shield); found != replacements.end())
            setShield(world, actor, found->second);
    }
}

void invite(World& world, Actor& guest)
{
    // Only a player without a shield becomes Leader here, so a SharingLeader keeps sharing through
    // further invitations.
    if (world.player().marks.shield == None)
        setShield(world, world.player(), Leader);
    setShield(world, guest, Invited);
    world.tell(MessageMode::PartyManagement, format("%s foi convidado para o grupo.", guest.name));
    // The callback keeps the id, not the reference, because the actor may be gone after three
    // seconds. An invitation revoked meanwhile has lost its Invited shield and lapses.
    world.scope().after(AcceptDelay, [&world, id = guest.id] {
        if (Actor* invited = world.findActor(id); invited && invited->marks.shield == Invited) {
            setShield(world, *invited, world.player().marks.shield >= SharingMember ? SharingMember : Member);
            world.tell(MessageMode::PartyManagement, format("%s entrou no grupo.", invited->name));
        }
    });
}

// Serves both joining and passing leadership, since either way the other creature ends up leading
// the player.
void submitTo(World& world, Actor& leader)
{
    const bool sharing = world.player().marks.shield >= SharingMember;
    setShield(world, leader, sharing ? SharingLeader : Leader);
    setShield(world, world.player(), sharing ? SharingMember : Member);
    world.tell(MessageMode::PartyManagement, format("%s lidera o seu grupo.", leader.name));
}

/// For the requests whose one field is a creature's id.
template<typename Request>
void onCreature(World& world, void (*handler)(World&, Actor&))
{
    world.on<Request>([&world, handler](const Request& request) {
        const auto& [id] = request;
        if (Actor* actor = world.findActor(id))
            handler(world, *actor);
    });
}

void setUp(World& world)
{
    onCreature<client::PartyInvite>(world, invite);
    onCreature<client::PartyJoin>(world, submitTo);
    onCreature<client::PartyPassLeadership>(world, submitTo);
    onCreature<client::PartyRevoke>(world, [](World& world, Actor& guest) { setShield(world, guest, None); });
    world.on<client::PartyLeave>([&world] {
        for (auto& [id, actor] : world.actors()) {
            if (actor.marks.shield > Inviting)
                setShield(world, actor, None);
        }
        world.tell(MessageMode::PartyManagement, "Voce saiu do grupo.");
    });
    world.on<client::PartyShareExperience>([&world](const client::PartyShareExperience& request) {
        if (request.active)
            replaceShields(world, {{Member, SharingMember}, {Leader, SharingLeader}});
        else
            replaceShields(world, {{SharingMember, Member}, {SharingLeader, Leader}});
    });
}

const Concern concern(setUp);

} // namespace

} // namespace velmo::sandbox
