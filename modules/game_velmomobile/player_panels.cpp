/*
 * Copies the local player's state into the card and the minimap. Signals for stats, outfit and
 * movement each refresh the panel they concern, and both refreshes are also public so that a
 * layout pass can fill the panels without waiting for a signal.
 */
#include "game_velmomobile/player_panels.h"

#include "engine/ui/creature_widget.h"
#include "engine/world/map.h"

namespace velmo::velmomobile {

PlayerPanels::PlayerPanels(Module& module, const Widget& overlay) : HudPart(module, overlay)
{
    // The map's own floor and zoom controls give way to the overlay buttons wired below.
    m_map.hideFloor();
    m_map.hideZoom();
    m_overlay["zoomMais"].onClick([this] { m_map.zoomIn(); });
    m_overlay["zoomMenos"].onClick([this] { m_map.zoomOut(); });
    m_overlay["centralizar"].onClick([this] { atualizarMapa(); });
    m_overlay["expandir"].onClick([this] { m_module.call("game_minimap", "toggleFullMap"); });

    scope().on(game().statsChanged, [this](const PlayerStats&) { atualizarCartao(); });
    scope().on(game().map().outfitChanged, [this](const CreaturePtr& creature) {
        // The signal brings other creatures too, and their changes must not redraw the card.
        if (creature->isLocalPlayer())
            atualizarCartao();
    });
    scope().on(game().map().creatureMoved, [this](const CreaturePtr& creature, Position) {
        if (creature->isLocalPlayer())
            atualizarMapa();
    });
}

void PlayerPanels::atualizarCartao()
{
    const auto player = game().localPlayer();
    if (!player)
        return;
    const PlayerStats& stats = player->stats;
    // A maximum of 0 becomes 1, which keeps the bar's ratio from dividing by zero; the text then
    // reads "0 / 1" for a health of 0.
    const int maxHealth = std::max(1, stats.maxHealth);
    m_card["nome"].setText(player->name);
    m_card["nivel"].setText(format("Lv %d", stats.level));
    m_card["vidaFundo"].setRatio(stats.health, maxHealth);
    m_card["vidaTexto"].setText(format("%d / %d", stats.health, maxHealth));
    m_card["xpFundo"].setRatio(stats.levelPercent, 100);
    m_card["xpTexto"].setText(format("XP %d%%", int(stats.levelPercent)));
    CreatureWidget(m_card["retrato"]).setOutfit(player->outfit);
}

void PlayerPanels::atualizarMapa()
{
    const auto player = game().localPlayer();
    // Without a player or a valid position, the map keeps its last view and coordinates.
    if (!player || !player->position.isValid())
        return;
    const Position position = player->position;
    m_map.setCameraPosition(position);
    m_map.setCrossPosition(position);
    m_map.widget()["coords"].setText(format("%d, %d, %d", position.x, position.y, position.z));
}

} // namespace velmo::velmomobile
