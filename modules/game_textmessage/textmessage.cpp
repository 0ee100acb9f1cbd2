/*
 * Takes messages from the server and from other modules through displayMessage(), which writes
 * them to the console, to a label over the map, or to both, as the mode's style says. Each label
 * has one entry in m_hideTimers.
 */
#include "game_textmessage/textmessage.h"

#include "client_options/options.h"
#include "engine/world/walker.h"
#include "game_textmessage/message_styles.h"
#include "gamelib/chat_console.h"
#include "gamelib/game_screen.h"
#include "gamelib/gamelib.h"

VELMO_MODULE(game_textmessage, velmo::textmessage::TextMessage)

namespace velmo::textmessage {

void TextMessage::init()
{
    const auto& screen = *service<GameScreen>();
    // Just over the map, so that every panel, bar and window covers it.
    const Widget root = screen.getRootPanel();
    const auto siblings = root.children();
    const auto map = std::ranges::find(siblings, screen.getMapPanel());
    // The child index decides what covers what: with the map at index 2, the panel goes to 3.
    m_panel = scope().create("textmessage", root).setParent(root, int(map - siblings.begin()) + 1);

    for (const auto& [mode, style] : messageTypes())
        scope().messageMode(mode, [this](MessageMode mode, const QString& text) { displayMessage(mode, text); });
    scope().on(game().walker().autoWalkFailed, [this] { displayFailureMessage(tr("There is no way.")); });
    scope().onGameEnd([this] { clearMessages(); });
}

void TextMessage::displayMessage(MessageMode mode, const QString& text)
{
    // The check for the mode also keeps at() below from throwing.
    if (!game().isOnline() || !messageTypes().contains(mode) || lib().isReplaying())
        return;
    const MessageSettings& style = messageTypes().at(mode);

    auto* console = service<ChatConsole>();
    // A style without an option always reaches the console, if there is one.
    if (console && style.consoleTab && (!style.consoleOption || module<options::Options>().isOn(style.consoleOption)))
        console->addText(text, style.color, tr(style.consoleTab));

    if (style.screenTarget) {
        const Widget label = m_panel[style.screenTarget].setText(text).setColor(style.color).show();
        // Sixty bytes stay for 6000 ms, thirty for the minimum of 4000. A new message on the same
        // label stores its timer over the old one.
        m_hideTimers[style.screenTarget] = scope().after(Millis(calculateVisibleTime(text)), [label] { label.hide(); });
    }
}

void TextMessage::clearMessages()
{
    // Entries outlive their timers, so this may hide a label that is hidden already.
    for (const auto& [id, timer] : std::exchange(m_hideTimers, {}))
        m_panel[id].hide();
}

} // namespace velmo::textmessage
