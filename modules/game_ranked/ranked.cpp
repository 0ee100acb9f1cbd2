/*
 * Runs the ranked window and passes match events on to the match panels. Server messages update
 * the season info, the lineup or the queue state, and the play page is then redrawn from all
 * three. The queue state is a single optional start time: it decides what the search button sends,
 * whether fighters can be clicked and which waiting time is shown. Most changes go through
 * refresh, which also clears the last error, while an error itself is drawn directly so that it
 * can be seen.
 */
#include "game_ranked/ranked.h"

#include "client_topmenu/topmenu.h"
#include "engine/ui/creature_widget.h"
#include "game_ranked/season_pages.h"
#include "gamelib/formatting.h"
#include "gamelib/pages.h"

VELMO_MODULE(game_ranked, velmo::ranked::Ranked)

namespace velmo::ranked {
namespace {

constexpr int OPCODE = 115;
constexpr Color Searching = Color::rgb(0x7ab8ff);

// Indexed by Tab, so the rows must stay in the order of its values. A null request marks a page
// that asks the server for nothing when selected.
constexpr struct {
    const char* button;
    const char* style;
    const char* request;
} Tabs[] = {
    {"tabPlay", "RkPlayPage", nullptr}, {"tabTop", "RkTopPage", "TOP"}, {"tabRewards", "RkRewardsPage", "REWARDS"}};

} // namespace

void Ranked::init()
{
    m_channel = scope().channel(OPCODE);
    listen();
    m_window = scope().window("RankedWindow", [this](const Widget& window) { wireWindow(window); });
    scope().reopenAfterReload(m_window, "RankedWindow", m_channel);
    m_match.emplace(*this, m_channel);
    module<topmenu::TopMenu>().addGameButton(
        scope(), {"rankedButton", "Ranked 1v1 (!ranked)", "/images/topbuttons/velmo/ranked", [this] { toggle(); }});
    // Forgets the season and stops the queue clock, so neither carries over into the next session.
    scope().onGameEnd([this] {
        m_info.reset();
        setQueued({});
    });
}

void Ranked::toggle()
{
    if (m_window.isVisible())
        m_window.hide();
    else
        m_channel.send("OPEN");
}

void Ranked::wireWindow(const Widget& window)
{
    for (const Tab tab : {Play, Top, Rewards})
        window[Tabs[tab].button].onClick([this, tab] { selectTab(tab); });
    page(Play)["searchButton"].onClick([this] {
        // One button both joins and leaves, and the queue start time decides which. The pick is
        // sent in the order of picking, as in "4,1,6".
        if (m_queueStart)
            m_channel.send("LEAVE");
        else
            m_channel.send("JOIN", m_lineup.pickText());
    });
}

Widget Ranked::page(Tab tab)
{
    return lazyPage(m_window["pages"], Tabs[tab].style);
}

void Ranked::selectTab(Tab tab)
{
    const Widget shown = showOnlyPage(m_window["pages"], Tabs[tab].style);
    for (const Tab other : {Play, Top, Rewards})
        m_window[Tabs[other].button].setOn(other == tab);
    if (tab == Top)
        shown["topRefresh"].onClick([this] { m_channel.send("TOP"); });
    if (Tabs[tab].request)
        m_channel.send(Tabs[tab].request);
}

void Ranked::listen()
{
    m_channel.on("OPEN", [this](const Message&) {
        selectTab(Play);
        // Shown before drawing, since drawPlay does nothing while the window is hidden.
        m_window.show();
        drawPlay();
    });
    m_channel.on("INFO", [this](const Message& message) { onInfo(RankedInfo::read(message.head())); });
    m_channel.on("TEAM", [this](const Message& message) {
        m_lineup.readTeam(message);
        refresh();
    });
    m_channel.on("TOP", [this](const Message& message) {
        drawTop(page(Top), message, game().characterName(), scope().folder());
    });
    m_channel.on("REWARDS", [this](const Message& message) { drawRewards(page(Rewards), message, scope().folder()); });
    m_channel.on("QUEUE", [this](const Message& message) {
        // Joining starts the wait at 0 seconds; any other text on this tag ends it.
        setQueued(message.text() == u"QUEUE|1" ? std::optional<qint64>(0) : std::nullopt);
    });
    m_channel.on("ERR", [this](const Message& message) {
        // Skips the tag and its separator: "ERR|abc" becomes "abc".
        m_error = message.text().mid(4);
        // Not refresh, which would clear the error just stored.
        drawPlay();
    });
    listenToMatch();
}

void Ranked::listenToMatch()
{
    m_channel.on("FOUND", [this](const Message& message) {
        // The search is over once an opponent is found, so the clock stops and the button leaves
        // its cancel state.
        setQueued({});
        m_match->showOffer(message.head());
    });
    m_channel.on("ACCEPTED", [this](const Message&) { m_match->showAccepted(); });
    m_channel.on("CANCEL", [this](const Message&) {
        setQueued({});
        m_match->closeOffer();
    });
    m_channel.on("START", [this](const Message&) {
        m_window.hide();
        setQueued({});
        m_match->start();
    });
    m_channel.on("SCORE", [this](const Message& message) { m_match->showScore(message.head(), m_lineup.teamSize()); });
    m_channel.on("END", [this](const Message& message) { m_match->showResult(message.head()); });
}

void Ranked::onInfo(const RankedInfo& info)
{
    m_info = info;
    m_lineup.setTeamSize(info.teamSize);
    // Info that does not report the queue state also ends a wait that was still being shown here.
    setQueued(info.state == u"queue" ? std::optional(info.queueSecs) : std::nullopt);
}

void Ranked::setQueued(std::optional<qint64> secondsWaited)
{
    // The old clock is always dropped first, so repeated calls never leave two running.
    m_queueStart.reset();
    m_queueClock.cancel();
    if (secondsWaited) {
        // Moves the start back by the time already waited: 40 seconds at clock time 1000 gives
        // 960, and the shown wait goes on from 40.
        m_queueStart = scheduler().unixTime() - *secondsWaited;
        // Redraws each second so the waiting time advances. As this goes through refresh, an error
        // shown while queued disappears at the next tick.
        m_queueClock = scope().every(1s, [this] { refresh(); });
    }
    refresh();
}

void Ranked::refresh()
{
    m_error.reset();
    drawPlay();
}

void Ranked::drawPlay()
{
    if (!m_window.isVisible())
        return;
    const Widget play = page(Play);
    const Widget season = play["seasonCard"].setVisible(m_info.has_value());
    play["seasonEmpty"].setVisible(!m_info);
    if (m_info)
        drawSeasonCard(season, *m_info, scope().folder());
    play["teamList"].setRows(m_lineup.team(),
                             [this](const Widget& card, const Fighter& fighter) { drawFighter(card, fighter); });
    play["emptyTeam"].setVisible(m_lineup.team().empty());
    play["pickCount"].setText(format("%d / %d", m_lineup.picked(), m_lineup.teamSize()));
    drawSearch(play);
    // Must follow drawSearch, which writes its own text and colour into the same label.
    if (m_error)
        play["searchStatus"].setText(*m_error).setColor(palette::failure);
}

void Ranked::drawFighter(const Widget& card, const Fighter& fighter)
{
    const int place = m_lineup.placeOf(fighter.slot);
    // The cards are locked while queued, because the pick was already sent with JOIN and a change
    // here would not reach the server.
    card.set("place", place).set("alive", fighter.alive).setOn(place > 0).setEnabled(fighter.alive && !m_queueStart);
    card.setTooltip(fighter.alive ? "" : "Cure no Centro Pokemon para usar na Ranked");
    // Captures the slot number and not the fighter, whose reference points into a team that the
    // next TEAM message rebuilds.
    card.onClick([this, slot = fighter.slot] {
        m_lineup.toggle(slot);
        refresh();
    });
    CreatureWidget(card["creature"]).setOutfit({.type = fighter.look});
    card["name"].setText(fighter.name);
    card["level"].setText(fighter.alive ? format("Nv %d", fighter.level) : "desmaiado");
}

void Ranked::drawSearch(const Widget& page)
{
    const Widget button = page["searchButton"].set("primary", !m_queueStart);
    const Widget status = page["searchStatus"].setColor(palette::quiet);
    // The order of the cases is their priority: an arena without rooms comes before a running
    // match, then a search, and only then the state of the pick. With no info yet, the first two
    // are skipped.
    if (m_info && m_info->rooms == 0) {
        button.setText("Arena em construcao").setEnabled(false);
        status.setText("A Ranked abre assim que as salas da arena estiverem prontas.");
    } else if (m_info && m_info->state == u"match") {
        button.setText("Em partida").setEnabled(false);
        status.setText({});
    } else if (m_queueStart) {
        const QString waited = minutesText(scheduler().unixTime() - *m_queueStart, 1);
        button.setText(format("Cancelar busca  (%s)", waited)).setEnabled(true);
        status.setText("Procurando adversario do seu rank, um acima ou um abaixo...").setColor(Searching);
    } else if (m_lineup.isComplete()) {
        // Enabled only for a full pick; with a team size of 3 and 2 picked, the last case keeps
        // the button disabled and asks for 3.
        button.setText("Buscar partida").setEnabled(true);
        status.setText("Pronto! Fique em uma area protegida e clique em Buscar.").setColor(palette::success);
    } else {
        button.setText("Buscar partida").setEnabled(false);
        status.setText(format("Clique em %d pokemons da sua equipe para lutar.", m_lineup.teamSize()));
    }
}

} // namespace velmo::ranked
