/*
 * Runs the team window: records from the channel go into the cache, the pages are told what
 * changed, and a shared redraw follows. init() makes the pages and registers the game hooks; each
 * game start then opens a channel and hands it to the pages. Opening the window sends a full
 * request that forgets the team, while navigation and a change of member send a throttled one that
 * keeps the selection.
 */
#include "game_pokemonmanager/pokemonmanager.h"

#include "game_interface/game_interface.h"
#include "game_textmessage/textmessage.h"

VELMO_MODULE(game_pokemonmanager, velmo::manager::PokemonManager)

namespace velmo::manager {
namespace {

constexpr int OPCODE = 89;

void note(const QString& text)
{
    log::info("[PokemonManager V6.6.2] %s", text);
}

struct KeptPage {
    QString name;
};

} // namespace

void PokemonManager::init()
{
    // The start and end hooks loop over `m_pages`, so the pages are made before those are
    // registered.
    makePages();
    m_window = scope().window("pokemonmanager", [this](const Widget& window) { wireWindow(window); });
    m_redrawSoon = scope().coalesce([this] {
        // Records may arrive while the window is hidden; the cache still takes them, and only the
        // drawing is skipped.
        if (m_window.isVisible())
            updateUI();
    });
    scope().key(module<interface::GameInterface>().getRootPanel(), "Ctrl+D", [this] { toggle(); });
    note(format("Modulo carregado. OPCODE=%d", OPCODE));
    scope().onGameStart([this] { onGameStart(); }, Order::Front);
    scope().prepareAtGameStart(m_window, [this](const Widget& window) { prepareWindow(window); });
    scope().onGameEnd([this] { onGameEnd(); }, Order::Front);
    // The page that was shown comes back with the window.
    scope().onExit([this] { game().keptForGame<KeptPage>()->name = m_pageName; });
    // The team comes back from the messages that brought it, and the window asks nothing.
    scope().reopenAfterReload(m_window, "pokemonmanager", m_channel, [this] {
        m_window.show();
        // Taking the name out leaves an empty one behind, so a kept page is restored once; without
        // one, the summary opens.
        const QString page = std::exchange(game().keptForGame<KeptPage>()->name, {});
        showPage(page.isEmpty() ? QString("summary") : page);
    });
}

void PokemonManager::route()
{
    // A list comes as CLEAR, a POKEMON for each member, then END. In each handler the cache
    // changes before the pages are told, so they see the new state.
    m_channel.on("CLEAR", [this](const Message&) {
        m_cache.beginList();
        teamChanged(TeamChange::ListBegins);
        m_redrawSoon();
    });
    m_channel.on("POKEMON", [this](const Message& message) {
        m_cache.add(Pokemon::read(message.record()));
        teamChanged(TeamChange::MemberArrived);
        m_redrawSoon();
    });
    m_channel.on("END", [this](const Message&) {
        m_cache.endList();
        teamChanged(TeamChange::MemberArrived);
        m_redrawSoon();
        note("Lista de Pokemon recebida.");
    });
    m_channel.on("PING", [](const Message&) { note("PING recebido."); });
    m_channel.on("PROFILE", [this](const Message& message) {
        m_cache.setProfile(Profile::read(message.record(), scheduler().unixTime()));
        m_redrawSoon();
    });
    m_channel.on("RESPECT", [this](const Message& message) {
        m_cache.setRespect(message.record().number(2));
        m_redrawSoon();
    });
}

void PokemonManager::onGameStart()
{
    // The channel is assigned first because route() and the pages' listen() register their
    // handlers on it, again for each game.
    m_channel = gameScope().channel(OPCODE, SinglePart, OneRecord);
    scope().keepForReload(m_window, "pokemonmanager", m_channel);
    route();
    for (const auto& [layout, page] : m_pages)
        page->listen(m_channel);
    note(format("Opcode %d registrado.", OPCODE));
}

void PokemonManager::onGameEnd()
{
    destroy();
    // destroy() forgets the team but not the training, which is dropped here when the game ends.
    m_cache.forgetTraining();
}

void PokemonManager::destroy()
{
    // The page itself outlives the window, so this pointer would stay valid but lead to a page
    // without widgets; clearing it keeps selectPokemon() from calling memberChanged() there.
    m_page = nullptr;
    m_window.destroy();
    for (const auto& [layout, page] : m_pages)
        page->detach();
    m_cache.forgetTeam();
    teamChanged(TeamChange::Forgotten);
}

void PokemonManager::fail(const QString& text)
{
    module<textmessage::TextMessage>().displayFailureMessage(text);
}

void PokemonManager::teamChanged(TeamChange change)
{
    for (const auto& [layout, page] : m_pages)
        page->teamChanged(change);
}

void PokemonManager::show()
{
    if (!game().isOnline()) {
        fail("[PokemonManager] Voce precisa estar online!");
        return;
    }
    if (!m_window.widget()) {
        fail("[PokemonManager] Falha ao carregar interface.");
        return;
    }
    m_window.show();
    showPage("summary");
    request();
}

void PokemonManager::request()
{
    if (!game().isOnline())
        return;
    m_cache.forgetTeam();
    teamChanged(TeamChange::Forgotten);
    m_redrawSoon();
    m_channel.send("REQUEST");
    note("REQUEST enviado.");
}

void PokemonManager::softRefresh()
{
    // The online check comes first, so a call made offline never reaches the throttle.
    if (!game().isOnline() || !m_refreshes.allow(scheduler().now()))
        return;
    m_cache.keepSelection();
    m_channel.send("REQUEST");
}

void PokemonManager::navigate(const QString& page)
{
    showPage(page);
    softRefresh();
}

void PokemonManager::selectPokemon(int index)
{
    // Compared before select() can move the selection. Choosing the same member again, if select()
    // accepts it, still tells the pages and redraws, but sends no request and skips
    // memberChanged().
    const bool changed = index != m_cache.selected();
    if (!m_cache.select(index))
        return;
    teamChanged(TeamChange::Selected);
    if (changed)
        softRefresh();
    updateUI();
    if (changed && m_page)
        m_page->memberChanged();
}

void PokemonManager::selectBaseSlot(int index)
{
    // A rejected index leaves the pages untold and the window as it was. Unlike selectPokemon(),
    // this path does not call memberChanged() either.
    if (!m_cache.select(index))
        return;
    teamChanged(TeamChange::Selected);
    updateUI();
}

} // namespace velmo::manager
