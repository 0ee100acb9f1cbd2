/*
 * Builds the window's page menu, switches between pages and draws the header and party bar around
 * them. The Menu table ties each menu button to a layout and a page maker. makePages() must run
 * first to fill m_pages; a page gets its view later, in pageIn(), when it is first shown or, for
 * the summary, when the window is prepared. switchPage() leaves the old page, marks the button,
 * draws everything through updateUI() and then enters the new page.
 */
#include "engine/world/local_player.h"
#include "game_pokemonmanager/pokemonmanager.h"
#include "gamelib/formatting.h"
#include "gamelib/pages.h"
#include "gamelib/portrait.h"

namespace velmo::manager {
namespace {

struct MenuEntry {
    const char* page;
    const char* button;
    const char* caption;
    const char* icon;
    // Names the view to show and is also the page's key in m_pages.
    const char* layout;
    PageMaker* make;
};

constexpr MenuEntry Menu[] = {
    {"profile", "navProfile", "Perfil", "perfil", "ProfilePage", makeProfilePage},
    {"summary", "navSummary", "Resumo", "resumo", "SummaryPage", makeSummaryPage},
    {"base", "navBase", "Atributos / EV", "ev", "AttributesPage", makeAttributesPage},
    {"vitamins", "navVitamins", "Vitaminas", "vitaminas", "VitaminsPage", makeVitaminsPage},
    {"moves", "navMoves", "Moves", "moves", "MovesPage", makeMovesPage},
    {"abilities", "navAbilities", "Habilidades", "habilidades", "AbilitiesPage", makeAbilitiesPage},
    {"held", "navHeld", "Held Items", "held", "HeldPage", makeHeldPage},
    {"friend", "navFriend", "Amizade", "amizade", "FriendshipPage", makeFriendshipPage},
    {"incubators", "navIncubators", "Incubadoras", "incubadora", "IncubatorsPage", makeIncubatorsPage},
    {"evolution", "navEvolution", "Evolucao", "evolucao", "EvolutionPage", makeEvolutionPage}};

/// An unknown name gives the summary.
const MenuEntry& entryOf(const QString& name)
{
    // "ev" is a second name for the base page.
    const QString page = name == u"ev" ? "base" : name;
    const auto* found = std::ranges::find_if(Menu, [&](const MenuEntry& entry) { return page == entry.page; });
    // The recursion ends because Menu holds a summary entry; without one, an unknown name would
    // never return.
    return found == std::end(Menu) ? entryOf("summary") : *found;
}

// Each bound belongs to the lower step: 50 of 200 HP is 0.25 and still gets the second colour.
Color partyHealthColor(double share)
{
    return Color::rgb(share <= 0 ? 0x7d2d38 : share <= 0.25 ? 0xd94b5d : share <= 0.5 ? 0xd9a441 : 0x43c879);
}

} // namespace

void PokemonManager::makePages()
{
    for (const MenuEntry& entry : Menu)
        m_pages[entry.layout] = entry.make(*this);
}

void PokemonManager::wireWindow(const Widget& window)
{
    window.set("phone", isPhone());
    window["closeButton"].setId("btnClose");
    window["menu"].fill("PMNavButton", Menu, [this](const Widget& button, const MenuEntry& entry) {
        button.setId(entry.button).setText(entry.caption).set("icon", QString(entry.icon));
        button.onClick([this, page = entry.page] { navigate(page); });
    });
}

/// The page that the window opens on is made with it.
void PokemonManager::prepareWindow(const Widget& window)
{
    // The field is a const char*, so this makes a temporary QString, which the reference keeps
    // alive until the function ends.
    const QString& layout = entryOf("summary").layout;
    pageIn(layout, lazyPage(window["pages"], layout));
}

Page& PokemonManager::pageIn(const QString& layout, const Widget& view)
{
    Page& page = *m_pages.at(layout);
    // attach() runs only for a page not yet drawn; otherwise view goes unused.
    if (!page.isDrawn())
        page.attach(view);
    return page;
}

void PokemonManager::switchPage(const QString& name)
{
    if (!m_window.exists())
        return;
    // The old page leaves before its view is swapped for the new one.
    if (m_page)
        m_page->leave();
    const MenuEntry& entry = entryOf(name);
    const Widget menu = m_window["menu"];
    for (const Widget& button : menu.children())
        button.setOn(button.id() == entry.button);

    m_page = &pageIn(entry.layout, showOnlyPage(m_window["pages"], entry.layout));
    // Keeps the name as asked for, so "ev" is not turned into "base" here.
    m_pageName = name;
    m_window["pageArea"].set("contentX", 0).set("contentY", 0);
    updateUI();
    m_page->enter();
}

void PokemonManager::updateUI()
{
    if (!m_page)
        return;
    drawHeader();
    updatePartyBar();
    m_page->redraw();
}

void PokemonManager::drawHeader()
{
    const Widget header = m_window["header"];
    const Profile& profile = m_cache.profile();
    const auto player = game().localPlayer();
    write(header["playerGold"], amountText(profile.gold));
    write(header["playerRudeRevuv"], amountText(profile.ruderevuv));
    write(header["playerDonate"], amountText(profile.donate));
    write(header["playerTokens"], amountText(profile.tokens));
    write(header["playerId"], format("ID #%d", profile.id));
    write(header["playerName"], player ? player->name : "Aguardando dados...");
}

void PokemonManager::updatePartyBar()
{
    m_window["partyBar"].fill("PMPartyCard", m_cache.team(), [this](const Widget& card, const auto& entry, int index) {
        const Pokemon& member = entry.second;
        const QString name = member.title();
        const qint64 hp = std::max<qint64>(0, member.hp);
        // At least 1, so that the ratio below never gets a zero divisor.
        const qint64 most = std::max<qint64>(1, member.maxhp);
        drawTeamCard(card.setId(numbered("partyCard", index)), member, index + 1);
        // Up to 11 bytes stay whole; a 12-byte name is cut to 10 and gets an ellipsis.
        write(card["name"], byteLength(name) > 11 ? cutBytes(name, 10) + "…" : name);
        write(card["hpText"], format("%d/%d", hp, most));
        drawBar(card["hpFill"], ratio(hp, most), partyHealthColor(ratio(hp, most)));
    });
}

void PokemonManager::drawTeamCard(const Widget& card, const Pokemon& member, int number)
{
    // Selection goes by member.index, while number is only the place shown on the card.
    card.setOn(member.index == m_cache.selected()).onClick([this, index = member.index] { selectPokemon(index); });
    card.setTooltip(format("%s\nLv.%d  Boost +%d\nHP %d/%d", member.title(), member.level, member.boost, member.hp,
                           member.shownMaxHp()));
    card["icon"].setImage(portraitOf(resources(), member.name));
    write(card["level"], format("Lv.%d", member.level));
    write(card["slot"], format("#%d", number));
}

} // namespace velmo::manager
