/*
 * Drives the clan window from the server's messages. Asking to show it only sends a request; the
 * window appears once a full state marked as open arrives. onState stores that state and redraw
 * paints the frame and the chosen page from it, while castle updates and extras change only their
 * part and redraw again. Closing the window and ending the game meet in onHidden, which stops what
 * must not outlive the view.
 */
#include "game_clans/clans.h"

#include "client_topmenu/topmenu.h"
#include "game_clans/clan_pages.h"
#include "gamelib/formatting.h"
#include "gamelib/pages.h"

VELMO_MODULE(game_clans, velmo::clans::Clans)

namespace velmo::clans {
namespace {

constexpr int OPCODE = 104;
constexpr const char* HOTKEY = "Ctrl+Shift+C";

struct Page {
    /// Its button is "nav" + name, and its panel "page" + name in the style "ClPage" + name.
    const char* name;
    // Without a clan the page's button is hidden, and redraw leaves the page if it was chosen.
    bool membersOnly;
    /// Null for the castles, which keep a state of their own.
    void (*draw)(const Widget&, const ClanState&, Controls&);
};

// m_page is an index into this table, so the order matters, and Overview below must keep naming
// the first entry.
constexpr Page Pages[] = {{"Overview", false, drawOverview}, {"Members", true, drawMembers},
                          {"Allies", true, drawAllies},      {"Castles", false, nullptr},
                          {"Bank", true, drawBank},          {"Shop", true, drawShop},
                          {"Ranking", false, drawRanking}};
// Takes the place of the overview for a player without a clan. It stays out of Pages so that it
// gets no navigation button of its own.
constexpr Page NoClan{"None", false, drawNone};
constexpr int Overview = 0;

} // namespace

void Clans::init()
{
    m_channel = scope().channel(OPCODE, MultiPart);
    listen();
    m_window = scope().window("clans", [this](const Widget& window) { wireWindow(window); });
    // The order counts: the controls take a copy of the channel opened above, and the castles page
    // is handed the controls.
    m_controls.emplace(*this, m_channel, [this] { redraw(); });
    m_castles.emplace(*this, *m_controls, [this] { redraw(); });
    m_button = module<topmenu::TopMenu>().addGameButton(
        scope(), {"clansButton", format("Cla e castelos (%s)", HOTKEY), "images/icon", [this] { toggle(); }});
    scope().key(HOTKEY, [this] { toggle(); });
    // The clock has to stop along with the state, because updateWarLabel reads m_state without a
    // check.
    scope().onGameEnd([this] {
        m_state.reset();
        onHidden();
    });
    scope().reopenAfterReload(m_window, "clans", m_channel);
}

void Clans::hide()
{
    // Must be tested before the window is hidden, so that CLOSE goes out once for a visible window
    // and not at all for a hidden one.
    if (m_window.isVisible())
        m_channel.send("CLOSE");
    m_window.hide();
    onHidden();
}

void Clans::onHidden()
{
    m_clock.cancel();
    // A button left waiting for its second click must not still be armed at the next opening. If
    // this calls redraw, that returns at once, as the state is gone or the window hidden by then.
    m_controls->disarm();
    m_button.setOn(false);
}

void Clans::wireWindow(const Widget& window)
{
    // The window's own close button goes through hide(), so the server is told in that case too.
    window.onClose([this] { hide(); });
    for (int page = 0; page < std::ssize(Pages); ++page) {
        window[QString("nav") + Pages[page].name].onClick([this, page] {
            m_page = page;
            redraw();
        });
    }
}

void Clans::listen()
{
    m_channel.on("CX", [this](const Message& message) {
        m_castles->setExtras(readCastleExtras(message));
        redraw();
    });
    m_channel.on("UPD", [this](const Message& message) {
        // A hidden window can skip the update, since it opens again only with a full state. The
        // check also guards the use of m_state below.
        if (m_window.isVisible()) {
            m_state->readCastles(message, scheduler().unixTime());
            redraw();
        }
    });
    // Any other first record heads a full state, whose records come in any order.
    m_channel.otherwise([this](const Message& message) {
        if (std::optional<ClanState> state = ClanState::read(message, scheduler().unixTime()))
            onState(std::move(*state));
    });
}

void Clans::onState(ClanState state)
{
    if (!m_window.isVisible()) {
        // While hidden, a state not marked as open is dropped whole. Once the window is visible,
        // each full state is taken, marked or not.
        if (!state.open)
            return;
        m_window.show();
        m_button.setOn(true);
        // The time left in a war changes without messages, so the label is refreshed every second
        // while the window is shown.
        m_clock = scope().every(1s, [this] { updateWarLabel(); });
    }
    m_state = std::move(state);
    // The name is not part of the message, and the assignment above replaces the whole state, so
    // it must be set again after each one.
    m_state->me = game().characterName();
    redraw();
}

void Clans::redraw()
{
    if (!m_state || !m_window.isVisible())
        return;
    const ClanState& state = *m_state;
    // The player may have lost the clan while on a page such as the bank, which has nothing to
    // show then.
    if (!state.hasClan && Pages[m_page].membersOnly)
        m_page = Overview;

    m_window.widget().set("title", state.hasClan ? "CLA " + state.name.toUpper() : QString("CLAS"));
    m_window["subtitleLabel"].setText(state.hasClan ? format("%s  -  %d membros  -  %s pontos", rankName(state.rank),
                                                             state.members, amountText(state.points))
                                                    : "Voce ainda nao faz parte de um cla.");
    m_window["navOverview"].setText(state.hasClan ? "Visao geral" : "Fundar / convites");
    // The loop variable must stay a reference: the active button is found by comparing its address
    // with that of the chosen table entry, and a copy would never match.
    for (const Page& page : Pages)
        m_window[QString("nav") + page.name]
            .setVisible(state.hasClan || !page.membersOnly)
            .setOn(&page == &Pages[m_page]);
    drawPage();
    updateWarLabel();
}

void Clans::drawPage()
{
    // m_page stays at Overview for both faces, so founding a clan switches to the real overview at
    // the next redraw.
    const Page& page = m_page == Overview && !m_state->hasClan ? NoClan : Pages[m_page];
    const QString name = page.name;
    const Widget panel = showOnlyPage(m_window["pages"], "ClPage" + name, "page" + name);
    if (page.draw)
        page.draw(panel, *m_state, *m_controls);
    else
        m_castles->buildCastles(panel, *m_state);
}

void Clans::updateWarLabel()
{
    const Widget label = m_window["warLabel"];
    // The end time is absolute, so an end at 1600 seen at 1300 leaves 300 seconds. Only the flag
    // decides which text shows, not whether that time has passed.
    if (m_state->war)
        label.setText("GUERRA ATIVA  " + minutesText(m_state->warEnd - scheduler().unixTime()))
            .setColor(palette::failure);
    else
        label.setText("Sem guerra no momento").setColor(palette::hint);
}

} // namespace velmo::clans
