/*
 * Puts the combo button on the game screen and keeps it in step with the server. Messages on one
 * channel show it, hide it or bring a new state, which draw() turns into text, colour and bar. A
 * click or the hotkey only talks to the server, so the button changes when the server reports
 * back. The channel is wired at init, while the button exists only from game start.
 */
#include "game_combo/combo.h"

#include "game_interface/game_interface.h"
#include "gamelib/floater.h"
#include "velmo_compat/phone_icon.h"

VELMO_MODULE(game_combo, velmo::combo::Combo)

namespace velmo::combo {
namespace {

constexpr int OPCODE = 120;
constexpr auto ShownKey = "velmoComboShown";

QPoint defaultPlace(QSize screen)
{
    // On a 1920 by 1080 screen this gives x = 960 + 180 = 1140 and y = 1080 - 140 = 940.
    return {screen.width() / 2 + 180, screen.height() - 140};
}

} // namespace

void Combo::init()
{
    const Channel channel = scope().channel(OPCODE, SinglePart, OneRecord);
    channel.on("SHOW", [this](const Message&) { toggleWindow(); });
    channel.on("HIDE", [this](const Message&) { setShown(false); });
    channel.on("STATE", [this](const Message& message) { draw(ComboState::read(message.record())); });
    scope().onGameStart([this] { createButton(); });
}

void Combo::createButton()
{
    const Widget root = module<interface::GameInterface>().getRootPanel();
    m_button = gameScope().create("combo", root).setVisible(settings().boolean(ShownKey));
    m_button.onClick([this] { activate(); });
    gameScope().key(root, HOTKEY, [this] { activate(); });
    // An empty state is off and has no text, so the button starts with the hotkey hint.
    draw({});

    if (isPhone())
        compat::velmoIconeCelular(settings(), m_button,
                                  {"auto_combo", "velmoCelIconeCombo", 2, [this] { activate(); }});
    else
        keepClearOfRightColumn(settings(), module<interface::GameInterface>(), m_button, "velmoComboPos", defaultPlace);
}

void Combo::toggleWindow()
{
    if (m_button)
        setShown(!m_button.isShown());
}

void Combo::setShown(bool shown)
{
    m_button.setVisible(shown).raise();
    settings().set(ShownKey, shown);
}

void Combo::draw(const ComboState& state)
{
    const StatusLine line = state.statusLine();
    m_button.setOn(state.on);
    m_button["info"].setText(line.text).setColor(line.color);
    m_button["track"].setRatio(line.progress);
    // Only a farewell schedules a return to the idle look; the next state replaces the ticket, so
    // an old farewell's reset is not kept beside it.
    m_backToIdle = state.isFarewell() ? gameScope().after(2500ms, [this] { draw({}); }) : Ticket();
}

} // namespace velmo::combo
