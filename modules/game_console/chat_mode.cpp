/*
 * Switches the letter keys between typing into the input line and walking. Every change passes
 * through setTyping(), which rebuilds the walk bindings and shows or hides the line. The check box
 * sets the lasting mode, while Enter flips the line only when the box is checked, that is, in walk
 * mode.
 */
#include "game_console/chat_mode.h"

#include "engine/ui/focus.h"
#include "game_console/console.h"
#include "game_interface/game_interface.h"

namespace velmo::console {
namespace {

using enum Direction;

constexpr std::pair<const char*, Direction> Letters[] = {
    {"W", North},     {"D", East},      {"S", South},     {"A", West},
    {"E", NorthEast}, {"Q", NorthWest}, {"C", SouthEast}, {"Z", SouthWest},
};

} // namespace

void ChatMode::init()
{
    m_edit = m_console.consolePanel()["consoleTextEdit"];
    m_box = m_console.consolePanel()["toggleChat"].onChange("checked", [this] { toggleChat(); });
    m_console.scope().onExit([this] { m_letterKeys.clear(); });
    bindEnter();
    // This applies the box's initial state, and needs both widgets found above.
    toggleChat();
}

void ChatMode::bindEnter()
{
    // The release of an Enter that a window has claimed, to close itself for instance, switches nothing.
    const Widget screen = m_console.module<interface::GameInterface>().getRootPanel();
    m_console.scope().key(screen, "Enter", [this] {
        m_enterIsOurs = true;
        return false;
    });
    const auto released = [this] {
        // The exchange resets the mark on every release, even in typing mode, so one press cannot
        // count for a later release.
        if (!std::exchange(m_enterIsOurs, false) || !m_box.isChecked())
            return;
        setTyping(!m_edit.isShown());
        m_console.consolePanel().focus();
    };
    m_console.scope().key("Enter", released, KeyPhase::Up);
}

void ChatMode::toggleChat()
{
    setTyping(!m_box.isChecked());
}

void ChatMode::enableChat()
{
    setTyping(true);
}

void ChatMode::disableChat()
{
    setTyping(false);
}

void ChatMode::setTyping(bool typing)
{
    // Old bindings go first: typing must leave none, and walking must not bind the letters twice.
    m_letterKeys.clear();
    if (!typing)
        bindLetters();
    m_edit.setVisible(typing);
    m_box.setTooltip(m_console.tr(typing ? "Disable chat mode, allow to walk using WSAD" : "Enable chat mode"));
    m_console.ui().focus().restore();
}

void ChatMode::bindLetters()
{
    auto& screen = m_console.module<interface::GameInterface>();
    interface::WalkKeys& keys = screen.walkKeys();
    for (const auto& [letter, direction] : Letters) {
        keys.bindWalkKey(letter, direction);
        // The undo step is stored next to the binding, so clearing m_letterKeys is enough to free
        // the letter.
        m_letterKeys.emplace_back([&keys, key = letter] { keys.unbindWalkKey(key); });
        // Only the four straight directions also get a turn key with Ctrl. The test relies on the
        // diagonals coming after West in Direction.
        if (direction <= West) {
            m_letterKeys.push_back(m_console.ui().keys().bind(
                QString("Ctrl+") + letter, [&keys, to = direction] { keys.turn(to); }, screen.getRootPanel(),
                KeyPhase::Press));
        }
    }
}

} // namespace velmo::console
