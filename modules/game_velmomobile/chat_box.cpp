/*
 * Turns the console panel into a touch-sized chat and manages its hidden, tall and keyboard
 * states. The constructor wires the controls and the console hook, while arrumarChat later anchors
 * the bottom panel and applies size and visibility, so it can be run again after a layout change.
 * Visibility lives in the overlay's chatHidden property and in a saved setting; the button states
 * of m_size and m_keyboard record the other two. While the chat is hidden, new lines of the
 * current tab are copied to short-lived floating widgets.
 */
#include "game_velmomobile/chat_box.h"

#include "engine/ui/palette.h"
#include "game_console/console.h"

namespace velmo::velmomobile {
namespace {

constexpr auto HiddenKey = "velmoChatOculto";
constexpr int TallHeight = 290;
constexpr int BottomGap = 4;
constexpr size_t MaxFloatingLines = 4;
constexpr int MaxFloatingBytes = 78;
constexpr int CutFloatingBytes = 76;
constexpr Millis FloatingTime = 12s;
constexpr std::array DesktopButtons{"toggleChat",         "prevChannelButton",  "nextChannelButton",
                                    "closeChannelButton", "clearChannelButton", "ignoreButton",
                                    "sayModeButton",      "channelsButton"};

/// Across its parent, but for the room that the touch buttons take at each end.
void span(const Widget& widget, int left, int right)
{
    // Both sides are anchored, so the width follows the parent: margins of 4 and 101 in a parent
    // 400 wide leave 295.
    widget.anchor(Edge::Left, widget.parent(), Edge::Left).setMargin(Edge::Left, left);
    widget.anchor(Edge::Right, widget.parent(), Edge::Right).setMargin(Edge::Right, right);
}

} // namespace

ChatBox::ChatBox(Module& module, const Widget& overlay)
    : HudPart(module, overlay), m_console(module.module<console::Console>().consolePanel())
{
    restyle();
    wireButtons();
    // The saved choice reaches only the overlay here; the panel itself follows when arrumarChat
    // calls ocultarChat.
    m_overlay.set("chatHidden", module.settings().boolean(HiddenKey));
    m_overlay.onChange("chatWidth", [this] { tamanhoChat(); });

    auto& chat = module.module<console::Console>();
    scope().wrap(chat.addTabText, [this, &chat](const auto& next, const QString& text, const SpeakStyle& style,
                                                console::Tab& tab, const QString& speaker) {
        // The console handles the line first in either state, so floating adds a copy and takes
        // nothing from the tab. Lines for tabs other than the current one don't float.
        next(text, style, tab, speaker);
        if (isHidden() && !text.isEmpty() && &tab == chat.getCurrentTab())
            linhaFlutuante(text, style.color);
    });
    scope().onGameEnd([this] {
        // Only the on state is reset, without calling the native hook; the next alternarTeclado
        // therefore counts as an opening.
        m_keyboard.setOn(false);
        m_floating.clear();
    });
}

void ChatBox::restyle()
{
    for (const char* id : DesktopButtons)
        m_console[id].hide();
    m_module.module<console::Console>().setTabsMovable(false);
    span(m_console["consoleTabBar"].setHeight(30), 4, 101);
    const Widget edit = m_console["consoleTextEdit"];
    span(edit.setHeight(34).setMargin(Edge::Bottom, 5), 50, 101);
    edit.setColor(palette::white).set("placeholderText", "Toque aqui para digitar...");
}

void ChatBox::wireButtons()
{
    m_size.onClick([this] {
        m_size.setOn(!m_size.isOn());
        tamanhoChat();
    });
    m_keyboard.onClick([this] { alternarTeclado(); });
    m_buttons["velmoChatOcultar"].onClick([this] { ocultarChat(true); });
    m_buttons["velmoChatCanal"].onClick([this] { game().chat().requestChannels(); });
    m_buttons["velmoChatEnviar"].onClick([this] { m_module.module<console::Console>().sendCurrentMessage(); });
    m_overlay["chatMostrar"].onClick([this] { ocultarChat(false); });
}

void ChatBox::arrumarChat()
{
    const Widget panel = screen().getBottomPanel().breakAnchors();
    panel.anchor(Edge::HorizontalCenter, panel.parent(), Edge::HorizontalCenter);
    panel.anchor(Edge::Bottom, panel.parent(), Edge::Bottom).setMargin(Edge::Bottom, BottomGap);
    screen().bottomSplitter().hide();
    tamanhoChat();
    // Passing the current state back in changes no choice, but brings the panel's visibility into
    // line with chatHidden.
    ocultarChat(isHidden());
}

void ChatBox::tamanhoChat()
{
    const bool tall = m_size.isOn();
    screen().getBottomPanel().setSize({m_overlay.get("chatWidth").toInt(), tall ? TallHeight : NormalHeight});
    // The tall box reaches the team bar, which would cover its buttons.
    if (tall)
        screen().getBottomPanel().raise();
}

void ChatBox::alternarTeclado()
{
    // Without the native hook the button does nothing and its state stays off.
    if (!native().velmoTeclado)
        return;
    const bool open = !m_keyboard.isOn();
    const Widget edit = m_console["consoleTextEdit"];
    if (open)
        edit.focus();
    // An opening passes the lower edge of the text field, so a field at y 600 with height 34 gives
    // 634. A closing passes 0.
    native().velmoTeclado(open, open ? edit.rect().y() + edit.height() : 0);
    m_keyboard.setOn(open);
}

void ChatBox::ocultarChat(bool hidden)
{
    m_module.settings().set(HiddenKey, hidden);
    m_overlay.set("chatHidden", hidden);
    screen().getBottomPanel().setVisible(!hidden);
    // The full chat shows the same lines, so the floating copies go. When hiding, the keyboard is
    // closed too, because its text field disappears with the panel; the check matters since
    // alternarTeclado would open a closed one.
    if (!hidden)
        m_floating.clear();
    else if (m_keyboard.isOn())
        alternarTeclado();
}

void ChatBox::linhaFlutuante(const QString& text, Color color)
{
    // Each call adds one line, so removing the oldest is enough to keep the limit: with four
    // present, the first goes and the new one becomes the fourth.
    if (const auto lines = m_floating.children(); lines.size() >= MaxFloatingLines)
        lines.front().destroy();
    // The limits count bytes, not characters. A text of 78 bytes is shown whole, while one of 79
    // is cut at 76 and gets the three dots.
    const QString shown = byteLength(text) > MaxFloatingBytes ? cutBytes(text, CutFloatingBytes) + "..." : text;
    const Widget line = m_floating.add("FloatingLine").setText(shown).setColor(color);
    m_module.gameScope().after(FloatingTime, [line] { line.destroy(); });
}

} // namespace velmo::velmomobile
