/*
 * Carries out a hotkey once it is pressed. perform passes a hotkey without an item to say and one
 * aimed at the player's own summon to useOnSummon; for the rest it finds or makes the item, then
 * uses it plainly, on a creature or with the crosshair. Nothing is kept between calls.
 */
#include "game_hotkeys/hotkey_action.h"

#include "game_hotkeys/hotkey_setting.h"
#include "game_interface/game_interface.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/chat_console.h"
#include "gamelib/player.h"

namespace velmo::hotkeys {
namespace {

void say(Module& module, const HotkeySetting& hotkey)
{
    auto* chat = module.service<ChatConsole>();
    if (chat && !hotkey.value.isEmpty())
        hotkey.autoSend ? chat->sendMessage(hotkey.value) : chat->setTextEditText(hotkey.value);
}

void useOnSummon(Module& module, const HotkeySetting& hotkey)
{
    Game& game = module.game();
    const auto around = game.map().spectators(game.localPlayer()->position);
    // Only creatures around the player are searched, so a summon elsewhere gets the failure
    // message too.
    const auto summon = std::ranges::find(around, CreatureType::SummonOwn, &Creature::kind);
    if (summon == around.end())
        module.module<textmessage::TextMessage>().displayFailureMessage("Solte o seu Pokemon primeiro.");
    else if (const ItemPtr item = findPlayerItem(game, *hotkey.itemId, hotkey.subType.value_or(Item::AnySubType)))
        game.useWith(item, *summon);
    else
        game.useInventoryItemWith(*hotkey.itemId, *summon);
}

} // namespace

void perform(Module& module, const HotkeySetting& hotkey)
{
    if (!hotkey.itemId)
        return say(module, hotkey);
    // Must come before the lookup below: useOnSummon falls back to the bare id when the item is
    // not found, where a hotkey with a subtype would stop.
    if (hotkey.useType == UseType::OnSummon)
        return useOnSummon(module, hotkey);

    // An item that is nowhere is asked for by its id, which cannot tell one fluid from another.
    Game& game = module.game();
    const ItemPtr item = hotkey.subType ? findPlayerItem(game, *hotkey.itemId, *hotkey.subType)
                                        : hotkey.makeItem(module.client().things());
    // Null comes only from the search, since makeItem gives an item whenever there is an id, as
    // there is here.
    if (!item)
        return;
    // OnTarget without an attacked creature falls through to the crosshair, like WithCrosshair
    // itself.
    if (hotkey.useType == UseType::Plain)
        game.use(item);
    else if (hotkey.useType == UseType::OnSelf)
        game.useWith(item, game.localPlayer());
    else if (hotkey.useType == UseType::OnTarget && game.attackedCreature())
        game.useWith(item, game.attackedCreature());
    else
        module.module<interface::GameInterface>().startUseWith(item);
}

} // namespace velmo::hotkeys
