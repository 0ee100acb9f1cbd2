#include "game_bossbar/bossbar.h"

#include "game_interface/game_interface.h"
#include "gamelib/floater.h"
#include "gamelib/formatting.h"

#include <cmath>

VELMO_MODULE(game_bossbar, velmo::bossbar::BossBar)

namespace velmo::bossbar {
namespace {

constexpr int OPCODE = 112;
constexpr int MARGIN_TOP = 10;
constexpr int Width = 340;
constexpr int MinWidth = 170;
/// The map's top-right corner holds the envelope of the phone's messages, which the bar leaves free.
constexpr int CornerButton = 56;
constexpr int PhoneStrip = 60;
constexpr Millis Step{30};
constexpr double LowHealth = 0.25;
const Color Bright{"#ff4a3d"};
const Color Red{"#c9372f"};

/// The war's last state in this game.
struct KeptState {
    std::optional<QString> message;
};

} // namespace

void BossBar::init()
{
    m_bar = scope().create("bossbar", module<interface::GameInterface>().getRootPanel()).hide();
    // Any other tag hides the bar.
    scope()
        .channel(OPCODE, SinglePart, OneRecord)
        .on("E",
            [this](const Message& message) {
                receive(message);
                game().keptForGame<KeptState>()->message = message.text();
            })
        .otherwise([this](const Message&) { hideBar(); });
    scope().onGameEnd([this] { hideBar(); });
    // A reload draws the last state again, once the screen has its panels back.
    if (const std::optional<QString> last = game().keptForGame<KeptState>()->message; last && game().isOnline())
        scope().defer([this, last = *last] { receive(Message(last)); });
    const Widget root = module<interface::GameInterface>().getRootPanel();
    for (const char* edge : {"width", "height", "leftInset", "rightInset", "topInset"})
        scope().own(root.watch(edge, [this] {
            if (m_bar.isVisible())
                draw();
        }));
}

void BossBar::receive(const Message& message)
{
    const EmperiumState state = EmperiumState::read(message.record());
    if (!state.active)
        return hideBar();

    m_bar["title"].setText("EMPERIUM  -  " + state.castle.toUpper());
    m_bar["value"].setText(format("%s / %s   (%d%%)", amountText(state.hp), amountText(state.maxHp), state.percent()));
    m_bar["owner"].setText("Dono: " + state.owner);
    // A narrow bar keeps its line for the castle, and names the owner in its tooltip.
    m_bar.setTooltip("Dono: " + state.owner);
    m_bar["fill"].setBackgroundColor(state.health() <= LowHealth ? Bright : Red);

    if (!m_bar.isVisible()) {
        m_health.reset(state.health());
        // Over the hotbar, which a small screen puts across the top of the map, and under the windows.
        standOverFloaters(m_bar.show(), module<interface::GameInterface>());
        return draw();
    }
    m_health.aim(state.health());
    if (!std::exchange(m_animating, true))
        m_animation = scope().after(Step, [this] { animate(); });
}

void BossBar::hideBar()
{
    game().keptForGame<KeptState>()->message.reset();
    m_bar.hide();
    m_health.reset(0);
    m_animation.cancel();
    m_animating = false;
}

void BossBar::animate()
{
    m_animating = false;
    if (!m_bar.isVisible())
        return;
    const bool moved = m_health.step();
    draw();
    if (moved) {
        m_animating = true;
        m_animation = scope().after(Step, [this] { animate(); });
    }
}

void BossBar::draw()
{
    const Widget root = module<interface::GameInterface>().getRootPanel();
    const int room = root.width() - root.get("leftInset").toInt() - root.get("rightInset").toInt();
    m_bar.setWidth(std::clamp(room - 2 * MARGIN_TOP - CornerButton, MinWidth, Width));
    // 16 for the box's spacing and 4 for the frame's margin.
    const int inner = m_bar.width() - 16 - 4;
    m_bar["fill"].setWidth(std::max(0, int(std::floor(inner * m_health.shown()))));
    m_bar["trail"].setWidth(std::max(0, int(std::floor(inner * m_health.trail()))));
    place();
}

void BossBar::place()
{
    // The map may lie under the top bar and the side panels, or begin above a phone's screen: the bar takes the
    // middle of what shows of it, in the root panel's own coordinates.
    const Widget root = module<interface::GameInterface>().getRootPanel();
    if (!module<interface::GameInterface>().getMapPanel() || !root)
        return;
    const int left = root.get("leftInset").toInt();
    // A phone keeps its buttons in a strip along the top.
    const int top = std::max(root.get("topInset").toInt(), isPhone() ? PhoneStrip : 0);
    const int width = root.width() - left - root.get("rightInset").toInt();
    const int centred = left + (width - m_bar.width()) / 2;
    const int clear = left + width - CornerButton - m_bar.width();
    m_bar.setPosition({std::max(left + MARGIN_TOP, std::min(centred, clear)), top + MARGIN_TOP});
}

} // namespace velmo::bossbar
