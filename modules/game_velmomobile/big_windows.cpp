#include "game_velmomobile/big_windows.h"

#include "engine/ui/widget_state.h"

namespace velmo::velmomobile {
namespace {

constexpr double BigShare = 0.4;
/// What is this much wider than the screen is a backdrop.
constexpr int BackdropExcess = 400;
constexpr QSize Spare{8, 6};
constexpr int TopGap = 2;
/// How far down from a window's top its title bar reaches.
constexpr int TitleBand = 48;
/// What the round close button reaches past the window's own on each side, and a gap.
constexpr int CloseRoom = 12;
constexpr std::array CloseButtons{"closeButton", "btnClose", "close", "closeBtn", "cancelButton"};

bool isFullMap(const Widget& window)
{
    return window.id() == u"minimap";
}

bool clickCloseButton(const Widget& window)
{
    return std::ranges::any_of(CloseButtons, [&window](const char* id) {
        const Widget button = window.find(id);
        return button.isVisible() && button.click();
    });
}

/// Where the middle of the window's own close button lies from the window's corner, for the round one to take
/// its place and cover nothing else of the title bar. A close button lower down, such as a "Fechar" at the foot,
/// keeps its caption: the round one then stands in the screen's corner.
QVariant closeButtonOffset(const Widget& window)
{
    for (const char* id : CloseButtons) {
        if (const Widget button = window.find(id); button.isVisible()) {
            const QPoint offset = button.rect().center() - window.rect().topLeft();
            return offset.y() <= TitleBand ? QVariant(offset) : QVariant();
        }
    }
    return {};
}

} // namespace

BigWindows::BigWindows(Module& module, const Widget& overlay) : HudPart(module, overlay)
{
    m_overlay["fecharJanela"].onClick([this] { fecharJanela(); });
    scope().onGameEnd([this] { esconderHud({}); });
}

void BigWindows::check()
{
    const Widget window = acharJanelaGrande();
    if (window && window != m_window)
        log::info("[velmo celular] janela grande na tela: %s", window.id());
    if (window)
        caberNaTela(window);
    esconderHud(window);
    // The button that brings the chat back, and the lines over it, step out of the way of any window, as the
    // on-screen messages do.
    const QRect chat = m_overlay["chatMostrar"].rect() | m_overlay["chatFlutuante"].rect();
    m_overlay.set("chatCovered", underWindow(chat));
}

bool BigWindows::underWindow(const QRect& area) const
{
    for (const Widget& parent : {m_module.ui().root(), screen().getRootPanel()}) {
        for (const Widget& widget : parent.children()) {
            const WidgetState* state = WidgetState::of(widget);
            if (state && state->isWindow && widget.isVisible() && !widget.isPhantom() && widget.rect().intersects(area))
                return true;
        }
    }
    return false;
}

void BigWindows::follow(Action changed)
{
    m_changed = std::move(changed);
    // A new child has no window yet while its parent tells of it, so it is watched on the next turn.
    const Action added = scope().coalesce([this] {
        watchWindows();
        m_changed();
    });
    m_added.clear();
    for (const Widget& parent : {m_module.ui().root(), screen().getRootPanel()})
        m_added.push_back(parent.watch("children", added));
    watchWindows();
}

void BigWindows::watchWindows()
{
    m_shown.clear();
    for (const Widget& parent : {m_module.ui().root(), screen().getRootPanel()}) {
        for (const Widget& widget : parent.children())
            m_shown.push_back(widget.watch("visible", m_changed));
    }
}

Widget BigWindows::acharJanelaGrande() const
{
    const interface::GameInterface& game = screen();
    const std::array own{m_overlay,           game.getRootPanel(),  game.getMapPanel(),
                         game.getLeftPanel(), game.getRightPanel(), game.getBottomPanel()};
    const QSize room = m_overlay.size();
    Widget found;
    for (const Widget& parent : {m_module.ui().root(), game.getRootPanel()}) {
        for (const Widget& widget : parent.children()) {
            if (!widget.isVisible() || widget.isPhantom() || std::ranges::find(own, widget) != own.end())
                continue;
            // A window shown since the last frame has its size only once it is laid out.
            widget.layOut();
            const bool big = widget.width() > BigShare * room.width() && widget.height() > BigShare * room.height()
                             && widget.width() < room.width() + BackdropExcess;
            if (big)
                found = widget;
        }
    }
    return found;
}

void BigWindows::caberNaTela(const Widget& window) const
{
    // Most windows fit themselves, and a size set here would stop them from following the screen. One that
    // reaches the top edge is fitted all the same, so that its frame shows.
    if (m_overlay.rect().contains(window.rect()) && window.rect().y() >= TopGap)
        return;
    const QSize size = window.size().boundedTo(m_overlay.size() - Spare);
    const QSize free = m_overlay.size() - size;
    window.breakAnchors().setSize(size).setPosition({free.width() / 2, TopGap + (free.height() - TopGap) / 2});
}

void BigWindows::esconderHud(const Widget& window)
{
    if (m_window != window)
        giveCloseRoom(m_window, false);
    m_window = window;
    m_overlay.set("aside", bool(window)).set("fullMap", isFullMap(window));
    const bool hasOwnClose = window && !isFullMap(window);
    const QVariant offset = hasOwnClose ? closeButtonOffset(window) : QVariant();
    m_overlay.set("closeWindow", hasOwnClose ? window : Widget()).set("closeOffset", offset);
    giveCloseRoom(window, offset.isValid());
    if (window)
        m_overlay.raise();
}

/// The round button lies over the window's own close button: what stands left of it in the title bar moves aside.
void BigWindows::giveCloseRoom(const Widget& window, bool room)
{
    if (window.has("closeRoom"))
        window.set("closeRoom", room ? CloseRoom : 0);
}

void BigWindows::fecharJanela()
{
    const Widget window = m_window;
    // It may have been closed in its own way since the last check.
    if (!window.isVisible())
        return;
    if (isFullMap(window)) {
        m_module.call("game_minimap", "toggleFullMap");
        return;
    }
    if (!clickCloseButton(window))
        window.close();
    window.hide();
}

} // namespace velmo::velmomobile
