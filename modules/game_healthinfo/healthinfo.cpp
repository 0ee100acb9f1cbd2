/*
 * Fills the top bar with shortcut buttons and carries out their clicks. init registers each button
 * with the top menu through addButton, and a click then goes one of three ways: a toggle in the
 * game interface, an inventory slot opened or used, or another module's window toggled by name. No
 * state is kept here, so the slot and the module are looked up at the moment of the click.
 */
#include "game_healthinfo/healthinfo.h"

#include "client_topmenu/topmenu.h"
#include "engine/world/containers.h"
#include "game_interface/game_interface.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/player.h"

VELMO_MODULE(game_healthinfo, velmo::healthinfo::HealthInfo)

namespace velmo::healthinfo {

void HealthInfo::init()
{
    // The key serves three times: "pokemons" names the button, the module "game_pokemons" and the
    // label in the failure message. It is captured by value because the click comes after init has
    // returned.
    const auto addWindowButton = [this](const QString& key, const char* tooltip) {
        addButton(key, tooltip, [this, key] { toggleWindow("game_" + key, key); });
    };
    addButton("order", "Move se pokemon.\nAtalho: botao do meio do mouse.", [this] { toggleOrder(); });
    addButton("pokedex", "Mostra informacoes do pokemon selecionado.\nAtalho: CTRL+F", [this] { toggleDex(); });
    addButton("inventory", "Abre sua mochila.\nAtalho: CTRL+I", [this] { openOrUse(InventorySlotBack); });
    addWindowButton("pokemons", "Abre sua equipe Pokemon (6 slots).\nAtalho: Ctrl+Shift+P");
    addWindowButton("autoloot", "Abre a lista do Autoloot.\nAtalho: Ctrl+Shift+A");
    addWindowButton("varas", "Abre o equipamento de pesca (vara + isca).\nAtalho: Ctrl+Shift+F");
    addButton("evolve", "Evolui o pokemon selecionado.\nAtalho: CTRL+E.", [this] { toggleEvolve(); });
    addButton("badge", "Abre o painel de insignias.", [this] { openOrUse(InventorySlotFeet); });
    // The module's name does not follow from the key "info", so addWindowButton cannot serve here.
    addButton("info", "Abre Informacoes.\nAtalho: CTRL+D", [this] {
        if (!toggleWindow("game_pokemonmanager", "Pokemon Manager"))
            log::error("[HealthInfo] Pokemon Manager nao esta carregado!");
    });
}

void HealthInfo::addButton(const QString& key, const char* tooltip, Action action)
{
    module<topmenu::TopMenu>().addGameButton(scope(),
                                             {"healthInfo_" + key, tr(tooltip), "interface/" + key, std::move(action)});
}

void HealthInfo::toggleOrder()
{
    module<interface::GameInterface>().toggleOrder();
}

void HealthInfo::toggleDex()
{
    module<interface::GameInterface>().toggleDex();
}

void HealthInfo::toggleEvolve()
{
    module<interface::GameInterface>().toggleEvolve();
}

void HealthInfo::openOrUse(int slot)
{
    const ItemPtr item = carriedItem(game(), slot);
    // With nothing in the slot the click does nothing. A container is opened as the very item
    // found there, while another item is used by its id.
    if (item && item->has(ThingAttr::Container))
        game().containers().open(item);
    else if (item)
        game().useInventoryItem(item->id());
}

bool HealthInfo::toggleWindow(const QString& moduleName, const QString& label)
{
    if (call(moduleName, "toggle"))
        return true;
    module<textmessage::TextMessage>().displayFailureMessage(format("[%s] Modulo nao carregado.", label));
    return false;
}

} // namespace velmo::healthinfo
