/*
 * Shows the playtime state that the server pushes and asks for a fresh one whenever the window
 * opens. A "ME" message replaces the kept state, from which both the button's tooltip and the
 * window are drawn; "REWARD" only makes the button blink. The state lives in storage kept for the
 * game rather than in the module, so the drawing methods first check that there is one.
 */
#include "game_velmohoras/velmohoras.h"

#include "client_topmenu/topmenu.h"

VELMO_MODULE(game_velmohoras, velmo::velmohoras::VelmoHoras)

namespace velmo::velmohoras {
namespace {

constexpr int OPCODE = 131;
constexpr Millis BlinkPeriod = 400ms;
constexpr Millis BlinkTime = 4000ms;

constexpr Color IdleFill = Color::rgb(0x5a6b85);
constexpr Color IdleText = Color::rgb(0xff9b9b);
constexpr Color CountingText = Color::rgb(0x8ea4c2);

} // namespace

void VelmoHoras::init()
{
    m_window = scope().window("velmohoras", [this](const Widget& window) {
        window.onClose([this] { hide(); });
        window["hoursShopButton"].onClick([this] { openShop(); });
    });
    m_channel = scope().channel(OPCODE, SinglePart, OneRecord);
    // The playtime is kept for the game, so the window comes back without asking.
    scope().reopenAfterReload(m_window, "velmohoras", [this] {
        m_window.show();
        redraw();
    });
    m_channel.on("ME", [this](const Message& message) {
        state() = Playtime::read(message.record());
        drawTooltip();
        redraw();
    });
    m_channel.on("REWARD", [this](const Message&) {
        // The button is only made at the first game start, so it may still be missing here.
        if (m_button)
            m_blinker.start(m_button, BlinkPeriod, BlinkTime);
    });
    scope().onGameStart([this] {
        addButton();
        drawTooltip();
    });
    scope().onGameEnd([this] {
        // The state is the character's: the next one sees the layout's own texts until its first state.
        m_window.destroy();
        m_blinker.stop();
    });
}

void VelmoHoras::addButton()
{
    // This runs at every game start, while the button outlives the game, so a second one must not
    // be added.
    if (m_button)
        return;
    m_button = module<topmenu::TopMenu>().addGameButton(
        scope(), {"velmoHorasButton", "Recompensas por tempo jogado", "images/horas", [this] {
                      // Opening or closing the window counts as having seen the reward, so the
                      // blinking ends early.
                      m_blinker.stop();
                      toggle();
                  }});
}

void VelmoHoras::show()
{
    m_window.show();
    // The answer comes later as "ME" and redraws; until then the redraw below fills the window
    // from the kept state, if there is one.
    m_channel.send("REQ");
    redraw();
}

void VelmoHoras::hide()
{
    m_window.hide();
}

void VelmoHoras::toggle()
{
    m_window.isVisible() ? hide() : show();
}

void VelmoHoras::openShop()
{
    m_channel.send("SHOP");
}

void VelmoHoras::drawTooltip()
{
    if (!state())
        return;
    const Playtime& now = *state();
    m_button.setTooltip(format(
        "Recompensas: %s | %d pontos",
        now.cap ? QString("limite de hoje atingido") : format("proximo premio em %d min", 60 - now.min), now.points));
}

void VelmoHoras::redraw()
{
    // A state may arrive while no window has been made yet; reopening draws it then.
    if (!state() || !m_window.exists())
        return;
    const Playtime& now = *state();
    m_window["nextPrize"].setText(now.nextPrize());
    m_window["barBg"].setRatio(now.hourRatio());
    // Being idle outranks the reached limit, and the texts below test in the same order, so bar
    // and text agree.
    m_window["barFill"].setBackgroundColor(now.afk ? IdleFill : now.cap ? palette::success : palette::gold);
    if (now.afk)
        m_window["state"].setText("Voce esta parado: ande ou lute para o tempo contar").setColor(IdleText);
    else if (now.cap)
        m_window["state"].setText("Volte amanha para mais recompensas").setColor(palette::success);
    else
        m_window["state"].setText(format("%d de 60 minutos", now.min)).setColor(CountingText);
    m_window["points"].setText(format("%d pontos", now.points));
    // A max of 0 means no limit to show: 30 of 120 reads "30 / 120", without a max just "30".
    m_window["today"].setText(now.max > 0 ? format("%d / %d", now.today, now.max) : format("%d", now.today));
    m_window["total"].setText(format("%d", now.total));
    m_window["streak"].setText(format(now.streak == 1 ? "%d dia" : "%d dias", now.streak));
    m_window["perHour"].setText(format("+%d", now.perHour));
    m_window["marco"].setText(now.marcoH > 0 ? format("%dh - %s", now.marcoH, now.marcoNome)
                                             : QString("todos feitos!"));
    m_window["prizes"].fill("CHPrize", now.prizes,
                            [](const Widget& line, const QString& prize) { line.setText("- " + prize); });
    m_window["noPrizes"].setVisible(now.prizes.empty());
}

} // namespace velmo::velmohoras
