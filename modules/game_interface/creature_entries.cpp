/*
 * Fills a creature's context menu with what the player can do to it at that moment. The entries
 * depend on whether the creature is the player, an NPC or another player, on its floor and on both
 * party shields. The helper object lives only while the menu is being filled, so the actions it
 * leaves behind capture the game, the screen or copied values, never the helper itself. Labels and
 * actions are fixed when the menu is built.
 */
#include "game_interface/creature_entries.h"

#include "engine/ui/clipboard.h"
#include "engine/ui/popup_menu.h"
#include "engine/world/features.h"
#include "engine/world/party.h"
#include "game_interface/game_interface.h"
#include "gamelib/chat_console.h"
#include "gamelib/chat_entries.h"
#include "gamelib/constants.h"
#include "gamelib/player.h"

namespace velmo::interface {
namespace {

// The members without an argument are initialised in order: the game comes from the screen, then
// the player from the game. The local player is dereferenced here, so there must be one before a
// menu is built.
struct Entries {
    GameInterface& screen;
    PopupMenu& menu;
    const CreaturePtr& creature;
    Game& game = screen.game();
    const LocalPlayer& player = *game.localPlayer();

    void addAll() const;
    void addOwn() const;
    void addNearby() const;
    void addSocial() const;
    void addParty() const;
    void addCall(const QString& text, const QString& module, const QString& operation, const QVariantList& args) const;
};

void Entries::addAll() const
{
    menu.addSeparator();
    if (creature->isLocalPlayer()) {
        addOwn();
    } else {
        // Attack, follow and talk are offered only on the player's own floor, while the social
        // entries for other players do not depend on the floor.
        if (creature->position.z == player.position.z)
            addNearby();
        if (creature->isPlayer())
            addSocial();
    }
    menu.addSeparator();
    // A call that yields no result counts as false, so the entry then stays out.
    if (creature->isPlayer() && screen.call("game_ruleviolation", "hasWindowAccess").value_or(false).toBool())
        addCall(screen.tr("Rule Violation"), "game_ruleviolation", "show", {creature->name});
    menu.addSeparator().addOption(screen.tr("Copy Name"), [name = creature->name] { copyToClipboard(name); });
}

void Entries::addOwn() const
{
    addCall(screen.tr("Set Outfit"), "game_outfit", "requestOutfit", {});
    if (game.features().has(GamePlayerMounts)) {
        // The state is read once for both label and action, so the entry does what it says even if
        // the state changes while the menu is open.
        const bool mounted = isMounted(player);
        menu.addOption(screen.tr(mounted ? "Dismount" : "Mount"), [&game = game, mounted] { game.mount(!mounted); });
    }
    Party& party = game.party();
    if (isPartyLeader(player)) {
        const bool shared = isPartySharedExperienceActive(player);
        menu.addOption(screen.tr(shared ? "Disable Shared Experience" : "Enable Shared Experience"),
                       [&party, shared] { party.shareExperience(!shared); });
    }
    if (isPartyMember(player))
        menu.addOption(screen.tr("Leave Party"), [&party] { party.leave(); });
}

void Entries::addNearby() const
{
    if (creature->isNpc()) {
        menu.addOption(
            screen.tr("Talk"), [&screen = screen, npc = creature] { screen.checkMaxDistanceToGreetingNpc(*npc); },
            "(Alt)");
    } else {
        // Null stands for stopping: for the creature already under attack the entry reads "Stop
        // Attack" and passes null to the attack call. Following works the same way below.
        const CreaturePtr target = creature == game.attackedCreature() ? nullptr : creature;
        menu.addOption(
            screen.tr(target ? "Attack" : "Stop Attack"), [&game = game, target] { game.attack(target); }, "(Alt)");
    }
    if (creature->kind == CreatureType::SummonOwn) {
        menu.addOption(screen.tr("TM System"), [&game = game] { game.talk("#tmsystem 1"); });
        menu.addOption(screen.tr("Addon"), [&game = game] { game.talk("#addonsystem 1"); });
    }
    const CreaturePtr leader = creature == game.followedCreature() ? nullptr : creature;
    menu.addOption(screen.tr(leader ? "Follow" : "Stop Follow"), [&game = game, leader] { game.follow(leader); });
}

void Entries::addSocial() const
{
    const QString& name = creature->name;
    const auto* chat = screen.service<ChatConsole>();
    menu.addSeparator();
    addPrivateChatEntry(menu, screen, name);
    addCall("Trocar com " + name, "game_trade", "invite", {creature->id()});
    // The chat service may be null, and the entries for the player's own channel also need an open
    // private tab.
    if (chat && chat->hasOwnPrivateTab())
        addOwnChannelEntries(menu, screen, name);
    if (!screen.call("game_viplist", "hasVip", {name}).value_or(false).toBool())
        addCall(screen.tr("Add to VIP list"), "game_viplist", "addVip", {name});
    addIgnoreEntry(menu, screen, name);
    addParty();
}

void Entries::addParty() const
{
    // Takes the party request as a member pointer, so that each case below is just a label and a
    // method. The stored action keeps the creature's id, not the creature.
    const auto add = [this](const char* text, void (Party::*request)(CreatureId)) {
        menu.addOption(screen.tr(text, creature->name),
                       [&party = game.party(), request, id = creature->id()] { (party.*request)(id); });
    };
    // At most one party entry is added, and the first match wins. A player with ShieldNone gets
    // "Join" for a creature with ShieldWhiteYellow, and "Invite" for one with ShieldNone. A player
    // with ShieldWhiteYellow can only revoke, because that shield is taken out of the leading
    // case.
    const bool alone = player.shield == ShieldNone || player.shield == ShieldWhiteBlue;
    const bool inviting = player.shield == ShieldWhiteYellow;
    const bool leading = isPartyLeader(player) && !inviting;
    if (alone && creature->shield == ShieldWhiteYellow)
        add("Join %s's Party", &Party::join);
    else if ((inviting || leading) && creature->shield == ShieldWhiteBlue)
        add("Revoke %s's Invitation", &Party::revokeInvitation);
    else if (leading && isPartyMember(*creature) && !isPartyLeader(*creature))
        add("Pass Leadership to %s", &Party::passLeadership);
    else if (alone || leading)
        add("Invite to Party", &Party::invite);
}

void Entries::addCall(const QString& text, const QString& module, const QString& operation,
                      const QVariantList& args) const
{
    // The module is looked up while the menu is built, but the operation is called by name only on
    // the click, with its own copies of the arguments.
    if (screen.client().modules().find(module))
        menu.addOption(text, [&screen = screen, module, operation, args] { screen.call(module, operation, args); });
}

} // namespace

void addCreatureEntries(GameInterface& screen, PopupMenu& menu, const CreaturePtr& creature)
{
    Entries{screen, menu, creature}.addAll();
}

} // namespace velmo::interface
