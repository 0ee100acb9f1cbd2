/*
 * Shows the reward calendar and passes the player's clicks to the server. Showing it only sends a
 * request: the answer arrives in onState, which stores the state, picks the page, redraws and
 * makes the window visible. The claim buttons change nothing locally either, so what is drawn
 * comes from the last state message. Turning pages redraws the day columns from that stored state,
 * and a timer of one second refreshes the countdown while the window is visible.
 */
#include "game_dailyreward/dailyreward.h"

#include "client_topmenu/topmenu.h"
#include "gamelib/formatting.h"

VELMO_MODULE(game_dailyreward, velmo::dailyreward::DailyReward)

namespace velmo::dailyreward {
namespace {

constexpr int OPCODE = 95;
constexpr auto HOTKEY = "Ctrl+Shift+D";

constexpr Color TodayBand = Color::rgb(0xf2c400);
constexpr Color TodayBorder = Color::rgb(0xffe27a);
constexpr Color TodayText = Color::rgb(0x1a1200);
constexpr Color ClaimedBand = Color::rgb(0x13301c);
constexpr Color ClaimedBorder = Color::rgb(0x2f6b3a);
constexpr Color WeekBand = Color::rgb(0x1f1a06);
constexpr Color WeekBorder = Color::rgb(0x6b5a10);

} // namespace

void DailyReward::init()
{
    m_window = scope().window("dailyreward", [this](const Widget& window) { wire(window); });
    // The state line may stand anywhere in the message, so the whole of it is read here.
    m_channel = scope().channel(OPCODE);
    m_channel.otherwise([this](const Message& message) { onState(message); });
    scope().key(HOTKEY, [this] { toggle(); });
    module<topmenu::TopMenu>().addGameButton(scope(),
                                             {"dailyRewardButton", format("Recompensas diarias.\nAtalho: %s", HOTKEY),
                                              scope().folder() + "/images/topbutton.png", [this] { toggle(); }});
    scope().onGameEnd([this] { hide(); });
    scope().reopenAfterReload(m_window, "dailyreward", m_channel);
}

// Also renames the two page buttons. drawDays looks them up as "prevPage" and "nextPage", so this
// has to run before the first drawing.
void DailyReward::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["claimButton"].onClick([this] { m_channel.send("CLAIM"); });
    window["pendingButton"].onClick([this] { m_channel.send("PREMIUM"); });
    window["prevPageButton"].setId("prevPage").onClick([this] {
        m_page = std::max<qint64>(1, m_page - 1);
        drawDays();
    });
    window["nextPageButton"].setId("nextPage").onClick([this] {
        // Coming from a page past the last one, this leads back to the last.
        m_page = std::min(m_state.pages(), m_page + 1);
        drawDays();
    });
}

void DailyReward::show()
{
    if (game().isOnline())
        m_channel.send("OPEN");
}

void DailyReward::hide()
{
    m_window.hide();
    m_countdown.cancel();
}

void DailyReward::toggle()
{
    m_window.isVisible() ? hide() : show();
}

// A message without a state line changes nothing: the old state, page and countdown stay. Any
// other brings the player back to the current week, even after paging away.
void DailyReward::onState(const Message& message)
{
    std::optional<DailyRewardState> state = DailyRewardState::read(message);
    if (!state)
        return;
    m_state = std::move(*state);
    // Kept as a point in time, not as a number to count down, so a late or missed tick does not
    // shift the clock.
    m_resetAt = scheduler().unixTime() + m_state.secondsLeft;
    m_page = m_state.currentPage();
    redraw();
    if (!m_window.isVisible())
        m_window.show();
    startCountdown();
}

void DailyReward::redraw()
{
    const DailyRewardState& state = m_state;
    m_window["subtitleLabel"].setText(format("Ciclo %d  -  %d / %d dias", state.cycle, state.day, state.total));
    m_window["claimButton"]
        .setEnabled(state.canClaim)
        .setText(state.canClaim             ? format("RESGATAR DIA %d", state.day + 1)
                 : state.day >= state.total ? "CICLO COMPLETO"
                                            : "VOLTE AMANHA");
    m_window["premiumLabel"]
        .setText(state.premium ? "Premium ativo: voce recebe as duas linhas."
                               : "Linha premium bloqueada. Vire premium para receber tambem a recompensa dourada.")
        .setColor(state.premium ? palette::gold : palette::quiet);
    // Needs both: without premium the button stays hidden, whatever number is pending.
    m_window["pendingButton"]
        .setVisible(state.premium && state.pending > 0)
        .setText(format("Pegar premium pendente (%d)", state.pending));
    drawDays();
}

void DailyReward::drawDays()
{
    const DailyRewardState& state = m_state;
    // Page 2 covers days 8 to 14; with a total of 10 it ends at day 10. On a page past the total,
    // last is below first and no column is drawn.
    const qint64 first = (m_page - 1) * PER_PAGE + 1;
    const qint64 last = std::min(state.total, first + PER_PAGE - 1);
    std::vector<qint64> shown;
    for (qint64 n = first; n <= last; ++n) {
        // Days the server sent no line for get no column, which also keeps the at() below from
        // throwing.
        if (state.days.contains(n))
            shown.push_back(n);
    }
    m_window["track"].fill("DRColumn", shown, [this, &state](const Widget& column, qint64 n) {
        const bool claimed = state.freeClaimed(n);
        const bool today = state.isToday(n);
        const DailyRewardDay& day = state.days.at(n);
        const Widget label = column["dayLabel"].setText(today ? format("HOJE  -  DIA %d", n) : format("DIA %d", n));
        const Widget band = column["band"];
        column.set("today", today);
        // The order of the cases matters: today wins over the rest, and a claimed seventh day
        // looks claimed, not like the end of a week.
        if (today) {
            band.setBackgroundColor(TodayBand).setBorderColor(TodayBorder);
            label.setColor(TodayText);
        } else if (claimed) {
            band.setBackgroundColor(ClaimedBand).setBorderColor(ClaimedBorder);
            label.setColor(palette::success);
        } else if (n % PER_PAGE == 0) {
            band.setBackgroundColor(WeekBand).setBorderColor(WeekBorder);
            label.setColor(palette::gold);
        } else {
            // An ordinary day takes its colours from the column's own properties; the others use
            // the constants above.
            band.set("color", column.get("plainBand")).set("border.color", column.get("plainBorder"));
            label.setColor(palette::quiet);
        }
        fillCell(column["freeCell"], day.free, false, claimed, today);
        // With day 10 claimed and 3 pending, premium cells up to day 7 count as claimed and 8 to
        // 10 do not. Without premium they are all locked, and none is claimed.
        fillCell(column["premiumCell"], day.premium, !state.premium, state.premiumClaimed(n), today);
    });
    m_window["pageLabel"].setText(format("Semana %d / %d", m_page, state.pages()));
    m_window["prevPage"].setEnabled(m_page > 1);
    m_window["nextPage"].setEnabled(m_page < state.pages());
}

// Fills one reward cell, free or premium. Being locked or claimed both dim the cell; the lock and
// the check mark exclude each other.
void DailyReward::fillCell(const Widget& cell, const DailyRewardEntry& entry, bool locked, bool claimed, bool today)
{
    cell.set("today", today);
    // A cell without a reward has its item id set to 0 and its name emptied, so nothing of an
    // earlier reward is left in it.
    cell["item"].setVisible(!entry.isNothing()).set("itemId", entry.isNothing() ? 0 : entry.clientId);
    cell["name"].setText(entry.isNothing() ? QString() : entry.name);
    const Widget amount = cell["amount"].setColor(locked || claimed ? palette::hint : palette::white);
    if (entry.isNothing()) {
        amount.setText("-");
        cell.setTooltip("Sem recompensa");
    } else if (entry.isAmount()) {
        amount.setText(amountText(entry.count));
        cell.setTooltip(amountText(entry.count) + ' ' + entry.name);
    } else {
        amount.setText("x" + amountText(entry.count));
        cell.setTooltip(format("%dx %s", entry.count, entry.name));
    }
    cell["shade"].setVisible(locked || claimed);
    cell["lock"].setVisible(locked && !claimed);
    cell["check"].setVisible(claimed && !locked);
}

// Safe to call for each state message: the label is redrawn at once, and a running timer is kept,
// as it reads the new m_resetAt by itself.
void DailyReward::startCountdown()
{
    drawCountdown();
    if (m_countdown.active())
        return;
    m_countdown = scope().every(1s, [this] {
        // Ends the timer when the window was hidden by some way other than hide().
        if (!m_window.isVisible())
            return m_countdown.cancel();
        drawCountdown();
    });
}

void DailyReward::drawCountdown()
{
    m_window["timerLabel"].setText("Novo dia em " + resetClockText(m_resetAt - scheduler().unixTime()));
}

} // namespace velmo::dailyreward
