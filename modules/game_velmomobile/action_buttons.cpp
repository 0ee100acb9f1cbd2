/*
 * Wires the on-screen buttons to attacks, chat words, flight commands and item use. The attack
 * buttons choose from a freshly sorted list of nearby monsters at each press. The use button acts
 * at once when something usable is near; otherwise it switches on a mode that a wrapper around the
 * screen's mouse handling resolves at the next tap.
 */
#include "game_velmomobile/action_buttons.h"

#include "engine/world/map.h"
#include "game_console/console.h"
#include "game_textmessage/textmessage.h"

namespace velmo::velmomobile {
namespace {

constexpr int TargetRange = 7;

int tilesBetween(Position from, Position to)
{
    // A diagonal step counts as one tile, so offsets of 3 and 5 are 5 apart.
    return std::max(std::abs(from.x - to.x), std::abs(from.y - to.y));
}

bool isUsable(const ThingPtr& thing)
{
    return thing && thing->asItem() && !thing->has(ThingAttr::Ground)
           && (thing->has(ThingAttr::Usable) || thing->has(ThingAttr::Container));
}

} // namespace

ActionButtons::ActionButtons(Module& module, const Widget& overlay) : HudPart(module, overlay)
{
    auto& chat = module.module<console::Console>();
    m_overlay["atacar"].onClick([this] { atacar(); });
    m_overlay["trocar"].onClick([this] { atacarProximo(game().attackedCreature()); });
    m_use.onClick([this] { botaoUsar(); });
    m_overlay["npcHi"].onClick([&chat] { chat.sendMessage("hi"); });
    m_overlay["npcTrade"].onClick([&chat] { chat.sendMessage("trade"); });
    m_overlay["vooSubir"].onClick([this] { game().talk("!up"); });
    m_overlay["vooDescer"].onClick([this] { game().talk("!down"); });
    m_overlay["montaria"].onClick([this] {
        // The screen's own order toggle is the fallback for when the call into the other module
        // reports false.
        if (!m_module.call("game_healthinfo", "toggleOrder"))
            screen().toggleOrder();
    });
    // The use mode sees each tap first; when it declines, the tap goes on to the normal handling.
    scope().wrap(screen().processMouseAction, [this](const auto& next, const interface::MouseAction& action) {
        return processarComUsar(action) || next(action);
    });
    // A use mode left on would otherwise catch the first tap of the next game.
    scope().onGameEnd([this] { m_use.setOn(false); });
}

std::vector<CreaturePtr> ActionButtons::monstrosPerto() const
{
    const auto player = game().localPlayer();
    if (!player)
        return {};
    const Position here = player->position;
    auto found = game().map().spectators(here);
    std::erase_if(found, [here](const CreaturePtr& creature) {
        const bool summon = creature->kind == CreatureType::SummonOwn || creature->kind == CreatureType::SummonOther;
        return !creature->isMonster() || summon || creature->healthPercent <= 0
               || !creature->position.isInRange(here, TargetRange, TargetRange);
    });
    // The id settles equal distances, so monsters that stand still keep their order and repeated
    // presses walk through them.
    std::ranges::sort(found, {}, [here](const CreaturePtr& creature) {
        return std::pair(tilesBetween(here, creature->position), creature->id());
    });
    return found;
}

void ActionButtons::atacar()
{
    // A living target is kept; pressing attack again does not jump to a nearer monster.
    if (const CreaturePtr current = game().attackedCreature(); !current || current->healthPercent <= 0)
        atacarProximo(nullptr);
}

void ActionButtons::atacarProximo(const CreaturePtr& current)
{
    const auto targets = monstrosPerto();
    if (targets.empty())
        return m_module.module<textmessage::TextMessage>().displayFailureMessage("Nenhum alvo por perto.");
    // With three targets and the current one last, next is 3 and wraps to 0. A null or vanished
    // current is found at the end, giving 4, which wraps to the nearest too.
    const size_t next = std::ranges::find(targets, current) - targets.begin() + 1;
    game().attack(targets[next < targets.size() ? next : 0]);
}

ThingPtr ActionButtons::usavelDoLado() const
{
    const auto player = game().localPlayer();
    if (!player)
        return nullptr;
    // The tile the player faces comes first, then the player's own, then the surrounding square.
    // The square repeats those two, which changes nothing because the first hit wins.
    std::vector places{player->position.translatedToDirection(player->direction), player->position};
    for (const int dx : {-1, 0, 1}) {
        for (const int dy : {-1, 0, 1})
            places.push_back(player->position.translated(dx, dy));
    }
    for (const Position place : places) {
        if (const Tile* tile = game().map().tile(place); tile && isUsable(tile->topUseThing()))
            return tile->topUseThing();
    }
    return nullptr;
}

void ActionButtons::botaoUsar()
{
    // A second press cancels the waiting mode without using anything.
    if (m_use.isOn()) {
        m_use.setOn(false);
    } else if (const ThingPtr thing = usavelDoLado()) {
        screen().useThing(thing);
    } else {
        m_use.setOn(true);
        m_module.module<textmessage::TextMessage>().displayStatusMessage(
            "Toque no que voce quer usar (escada, alavanca, bau, item...).");
    }
}

bool ActionButtons::processarComUsar(const interface::MouseAction& action)
{
    if (!m_use.isOn() || action.mouseButton != Qt::LeftButton)
        return false;
    // The mode ends with this tap whatever it hits, even when the tap is then passed on.
    m_use.setOn(false);
    // An NPC always stands on a ground, which is not what the tap meant.
    const bool onNpc = action.creatureThing && action.creatureThing->isNpc();
    // A usable thing under the tap goes before the greeting, so an NPC standing on one does not
    // block it.
    if (onNpc && !isUsable(action.useThing))
        game().talk("hi");
    else if (action.useThing)
        screen().useThing(action.useThing);
    else
        return false;
    return true;
}

} // namespace velmo::velmomobile
