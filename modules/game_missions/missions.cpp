/*
 * Keeps the server's latest board in m_board and draws the window from it. Buttons only send
 * requests over the channel; the board changes when a message reaches onMessage, which replaces
 * m_board, shows the window if needed and redraws it. Switching tabs asks the server nothing. The
 * shop list is rebuilt only when a message brings entries or changes the points, since a rebuild
 * loses typed quantities. A one-second timer refreshes the reset clock while the window is
 * visible.
 */
#include "game_missions/missions.h"

#include "client_topmenu/topmenu.h"
#include "gamelib/digits.h"
#include "gamelib/formatting.h"

VELMO_MODULE(game_missions, velmo::missions::Missions)

namespace velmo::missions {
namespace {

/// The page that the player last chose in this game.
struct KeptPage {
    std::optional<int> page;
};

constexpr int OPCODE = 103;
constexpr auto HOTKEY = "Ctrl+Shift+Q";

struct Difficulty {
    Color band;
    Color text;
};

// Indexed by slot - 1, so the colour follows the mission's place on the board, not its diff text.
// drawCards passes only slots 1 to 3, which match the three rows.
constexpr Difficulty DIFF_COLORS[] = {{palette::success, Color::rgb(0x0a1320)},
                                      {palette::gold, Color::rgb(0x0a1320)},
                                      {palette::failure, palette::white}};

constexpr Color CompleteFill = Color::rgb(0x2e7d4a);
constexpr Color ProgressFill = Color::rgb(0x3a6ea5);
constexpr Color ClaimedBorder = Color::rgb(0x2f6b3a);

// An unknown kind gives an empty string, so its card shows no explanation.
QString kindText(const QString& kind)
{
    static const QHash<QString, QString> KIND_TEXT{
        {"kill", "Derrotar - conta quando voce ou seu pokemon derrota um selvagem"},
        {"catch", "Capturar - conta a cada captura com sucesso"},
        {"fish", "Pescar - conta a cada pokemon pescado"},
        {"deliver", "Entregar - clique em Entregar com os itens na mochila"},
    };
    return KIND_TEXT.value(kind);
}

/// The quantity typed in a shop row: its first run of digits.
qint64 quantityOf(const Widget& row)
{
    // Text without digits counts as 0, which disables the buy button and keeps a click from
    // sending.
    return firstNumber(row["qty"].text()).value_or(0);
}

} // namespace

void Missions::init()
{
    m_window = scope().window("missions", [this](const Widget& window) { wire(window); });
    // The header may stand on any line, and the last one counts, so the whole message is read here.
    m_channel = scope().channel(OPCODE, MultiPart);
    m_channel.otherwise([this](const Message& message) { onMessage(message); });
    scope().key(HOTKEY, [this] { toggle(); });
    m_button = module<topmenu::TopMenu>().addGameButton(
        scope(), {"missionsButton", format("Missoes diarias (%s)", HOTKEY), "images/icon", [this] { toggle(); }});
    // The game is over by now, so the window is hidden directly and not through hide(), which
    // would send CLOSE.
    scope().onGameEnd([this] {
        m_window.hide();
        onHidden();
    });
    // A reload reads the board's messages again and stays on the player's page.
    if (const std::optional<int> page = game().keptForGame<KeptPage>()->page)
        m_page = Page(*page);
    // Offline there is no running game to keep the page for. It is kept as an int and cast back in
    // init, so the order of the Page values matters.
    scope().onExit([this] {
        if (game().isOnline())
            game().keptForGame<KeptPage>()->page = int(m_page);
    });
    scope().reopenAfterReload(m_window, "missions", m_channel);
}

void Missions::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["tabMissions"].onClick([this] { showPage(Page::Missions); });
    window["tabShop"].onClick([this] { showPage(Page::Shop); });
    window["bonusButton"].onClick([this] { m_channel.send("BONUS"); });
}

void Missions::show()
{
    if (game().isOnline())
        m_channel.send("OPEN");
}

// CLOSE goes out only if the window was visible, so a second call does not tell the server again.
void Missions::hide()
{
    if (m_window.isVisible()) {
        m_window.hide();
        m_channel.send("CLOSE");
    }
    onHidden();
}

void Missions::toggle()
{
    m_window.isVisible() ? hide() : show();
}

void Missions::onHidden()
{
    m_countdown.cancel();
    m_button.setOn(false);
}

void Missions::onMessage(const Message& message)
{
    std::optional<BoardUpdate> update = BoardUpdate::read(message);
    // Without a header there is nothing to draw. An update that does not ask to open is also
    // dropped while the window is hidden, before it can replace m_board or start the timer.
    if (!update || (!update->open && !m_window.isVisible()))
        return;
    // The seconds left become a fixed end time, so late ticks do not make the clock drift. With
    // 3600 seconds received at time 10000 the end is 13600, and a tick at 10060 shows 3540 left.
    m_resetAt = scheduler().unixTime() + update->seconds;
    // This needs the old points, and the lines below may need the old shop, so both come before
    // m_board is replaced. A message without shop entries keeps those already held.
    const bool pointsChanged = update->points != m_board.points;
    const bool newShop = !update->shop.empty();
    if (!newShop)
        update->shop = std::move(m_board.shop);
    m_board = std::move(*update);
    if (m_board.open && !m_window.isVisible()) {
        m_window.show();
        m_button.setOn(true);
    }
    // New points rebuild the shop too, because its buy buttons were enabled against the old
    // points.
    redraw(newShop || pointsChanged);
    drawCountdown();
    // One timer serves all messages; later ones only move m_resetAt. It cancels itself on the
    // first tick that finds the window hidden.
    if (!m_countdown.active()) {
        m_countdown = scope().every(1s, [this] {
            if (!m_window.isVisible())
                return m_countdown.cancel();
            drawCountdown();
        });
    }
}

// Leaves the shop rows alone, so quantities typed there survive a change of tab.
void Missions::showPage(Page page)
{
    m_page = page;
    redraw(false);
}

void Missions::redraw(bool withShop)
{
    m_window["pointsLabel"].setText("Pontos: " + amountText(m_board.points));
    m_window["subtitleLabel"].setText(
        format("Hoje: %d / 3 concluidas   -   Total: %s missoes", m_board.done, amountText(m_board.total)));
    m_window["tabMissions"].setOn(m_page == Page::Missions);
    m_window["tabShop"].setOn(m_page == Page::Shop);
    m_window["missionsPage"].setVisible(m_page == Page::Missions);
    m_window["shopPage"].setVisible(m_page == Page::Shop);
    drawCards();
    drawBonus();
    if (withShop)
        drawShop();
}

void Missions::drawCards()
{
    std::vector<std::pair<qint64, Mission>> shown;
    // A missing slot leaves no gap, and slots outside 1 to 3 are not drawn. With missions in slots
    // 1 and 3 there are two cards, and the second still sends slot 3.
    for (qint64 slot = 1; slot <= 3; ++slot) {
        if (const auto found = m_board.missions.find(slot); found != m_board.missions.end())
            shown.emplace_back(slot, found->second);
    }
    m_window["cards"].fill("MsCard", shown, [this](const Widget& card, const std::pair<qint64, Mission>& entry) {
        drawCard(card, entry.first, entry.second);
    });
    m_window["noMissionsLabel"].setVisible(shown.empty());
}

// Claimed wins over complete: a claimed mission gets the quiet text, the claimed border and a
// disabled claim button even if its progress meets the goal. The requests name the mission by its
// slot.
void Missions::drawCard(const Widget& card, qint64 slot, const Mission& mission)
{
    const Difficulty& difficulty = DIFF_COLORS[slot - 1];
    const bool complete = mission.complete();
    card["accent"].setBackgroundColor(difficulty.band);
    card["diffBadge"].setBackgroundColor(difficulty.band);
    card["diffLabel"].setText(mission.diff).setColor(difficulty.text);
    card["icon"].set("itemId", mission.icon);
    card["description"].setText(mission.text).setColor(mission.claimed ? palette::quiet : palette::text);
    card["kindLabel"].setText(kindText(mission.kind));
    card["rewardLabel"].setText("Recompensa: " + mission.reward);
    card["progressLabel"].setText(mission.claimed ? QString("RESGATADA")
                                                  : amountText(mission.progress) + " / " + amountText(mission.goal));
    card["track"].setRatio(mission.fraction()).set("fillColor", complete ? CompleteFill : ProgressFill);
    card.set("edge", mission.claimed ? ClaimedBorder : complete ? palette::success : palette::faintLine);

    card["claimButton"]
        .setText(mission.claimed ? "Resgatada" : "Resgatar")
        .setEnabled(complete && !mission.claimed)
        .onClick([this, slot] { m_channel.send("CLAIM", slot); });
    // Visible only before completion, so the amount missing is above zero: progress 3 of 10 shows
    // 7. With nothing owned the button is disabled but stays visible.
    card["deliverButton"]
        .setVisible(mission.kind == "deliver" && !complete)
        .setText("Entregar (" + amountText(mission.owned) + ")")
        .setEnabled(mission.owned > 0)
        .setTooltip("Entrega o que voce tem na mochila (falta " + amountText(mission.goal - mission.progress) + ")")
        .onClick([this, slot] { m_channel.send("DELIVER", slot); });
    card["rerollButton"]
        .setVisible(!mission.claimed)
        .setEnabled(m_board.rerolls > 0)
        .setTooltip(m_board.rerolls > 0 ? "Sorteia outra missao da mesma dificuldade (o progresso desta e perdido)"
                                        : "Voce ja usou a troca de hoje")
        .onClick([this, slot] { m_channel.send("REROLL", slot); });
}

void Missions::drawBonus()
{
    const bool claimed = m_board.bonus == BonusClaimed;
    m_window["bonusButton"]
        .setText(claimed ? "Bonus resgatado" : "Resgatar bonus")
        .setEnabled(m_board.bonus == BonusReady);
    m_window["bonusLabel"].setText(format("Complete as 3 missoes de hoje (%d/3): %s", m_board.done, m_board.bonusText));
    m_window["rerollLabel"].setText(m_board.rerolls > 0 ? format("Trocas gratis hoje: %d", m_board.rerolls)
                                                        : QString("Troca de hoje ja usada."));
}

void Missions::drawShop()
{
    // Rows are made anew, so what was typed in them is cleared.
    m_window["shopList"].setRows(m_board.shop, [this](const Widget& row, const ShopEntry& entry) {
        row["item"].set("itemId", entry.clientId);
        row["name"].setText(entry.name);
        row["sub"].setText(entry.count > 1 ? format("Pacote com %d", entry.count) : QString("Unidade"));
        row["price"].setText(amountText(entry.price) + " pts");
        row.setTooltip(format("%dx %s", entry.count, entry.name));
        // The handlers copy what they need of the entry, since later messages replace m_board
        // while the rows may stay.
        row["qty"].setText("1").onEdit([this, row, entry](const QString&) { drawQuantity(row, entry); });
        row["buyButton"].onClick([this, row, index = entry.index] {
            if (const qint64 quantity = quantityOf(row); quantity > 0)
                m_channel.send("BUY", index, quantity);
        });
        drawQuantity(row, entry);
    });
}

// Runs when a row is made and after each edit. With 120 points and a price of 50, a quantity of 2
// costs 100 and can be bought; 3 costs 150 and disables the button.
void Missions::drawQuantity(const Widget& row, const ShopEntry& entry)
{
    const qint64 quantity = quantityOf(row);
    const qint64 total = timesNumber(quantity, entry.price);
    row["buyButton"]
        .setEnabled(quantity > 0 && total <= m_board.points)
        .setTooltip(quantity > 0 ? "Total: " + amountText(total) + " pontos" : QString());
}

void Missions::drawCountdown()
{
    m_window["timerLabel"].setText("Novas missoes em " + resetClockText(m_resetAt - scheduler().unixTime()));
}

} // namespace velmo::missions
