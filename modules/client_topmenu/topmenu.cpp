#include "client_topmenu/topmenu.h"

#include "client_background/background.h"
#include "engine/core/resources.h"
#include "engine/ui/graphics.h"
#include "engine/ui/mouse.h"
#include "engine/world/features.h"
#include "gamelib/game_screen.h"

VELMO_MODULE(client_topmenu, velmo::topmenu::TopMenu)

namespace velmo::topmenu {
namespace {

/// Whether the player hid the bar in this game.
struct KeptHidden {
    bool hidden = false;
};

/// Marks a button of the bar, and says where its relative icon paths begin.
struct OwnerFolder {
    QString path;
};

} // namespace

void TopMenu::init()
{
    m_bar = scope().create("topmenu", ui().root());
    m_drawer.emplace(*this, m_pool, m_bar);
    m_scheduleRefresh = scope().coalesce([this] { refreshBar(); }, 1ms);
    bindInput();

    scope().wrap(ui().imageSetter, [this](const auto& next, const Widget& widget, const QString& path) {
        const auto* folder = widget.attached<OwnerFolder>();
        if (!folder)
            return next(widget, path);
        const QString own = iconPath(velmoIcon(widget.id(), path));
        const bool raw = !resources().hasPicture(own);
        if (!raw || !path.isEmpty())
            next(widget.set("raw", raw), !raw ? own : path.startsWith(u'/') ? path : folder->path + u'/' + path);
    });
    scope().on(game().pingAnswered, [this](int ping) { updatePing(ping); });
    scope().on(ui().graphics().fpsChanged, [this](int fps) { updateFps(fps); });
    // The count is raised only when it changes, so a new bar starts from the last one.
    updateFps(ui().graphics().fps());
    scope().onGameStart([this] { showGameButtons(); });
    scope().onGameEnd([this] { hideGameButtons(); });
    // A bar that the player hid stays hidden through a reload, once the game screen is back to make room.
    scope().onExit([this] {
        if (game().isOnline())
            game().keptForGame<KeptHidden>()->hidden = !m_bar.isShown();
    });
    if (game().isOnline() && std::exchange(game().keptForGame<KeptHidden>()->hidden, false))
        scope().defer([this] {
            if (m_bar.isShown())
                toggle();
        });
}

// The category buttons show only in the game, and the login window's first frame should not wait for them: they are
// made with the first game button's arrangement, or when a menu is first opened.
void TopMenu::createCategoryButtons()
{
    if (std::exchange(m_categoriesMade, true))
        return;
    const Widget pinned = m_bar["pinnedPanel"];
    pinned.add("VelmoTopSeparator", "favSep");
    for (const Category& category : categories()) {
        const auto icon = std::ranges::find_if(
            category.icons, [this](const QString& name) { return resources().hasPicture(iconPath(name)); });
        const Widget button = pinned.add("VelmoCatButton", "cat_" + category.id).setText(category.name);
        button.setImage(icon != category.icons.end() ? iconPath(*icon) : QString())
            .setTooltip("Abrir " + category.name);
        button.onClick([this, id = category.id] { toggleMenu(id); });
    }
    pinned.add("VelmoTopSeparator", "rightSep");
}

void TopMenu::bindInput()
{
    scope().key("Ctrl+Shift+T", [this] { toggle(); });
    scope().key("Ctrl+Shift+M", [this] {
        if (game().isOnline())
            m_drawer->category().isEmpty() ? toggleMenu() : velmoFecharMenu();
    });
    // Not on a repeat: offline, the same operation would end the client.
    scope().key("Ctrl+L", [this] {
        if (game().isOnline())
            call("game_interface", "tryLogout", {false});
    });
    scope().wrap(ui().mouse().pressed, [this](const auto& next, const MouseEvent& event) {
        if (!m_bar.contains(event.target) && !m_drawer->widget().contains(event.target))
            velmoFecharMenu();
        return next(event);
    });
}

Widget TopMenu::addLeftButton(ModuleScope& owner, const Button& button)
{
    return addSystemButton(m_bar["leftButtonsPanel"], owner, button);
}

Widget TopMenu::addRightButton(ModuleScope& owner, const Button& button)
{
    return addSystemButton(m_bar["rightButtonsPanel"], owner, button);
}

Widget TopMenu::addSystemButton(const Widget& panel, ModuleScope& owner, const Button& button)
{
    Widget widget = panel.find(button.id);
    if (!widget)
        widget = panel.add("VelmoTopButton", button.id).setParent(panel, button.front ? 0 : -1);
    if (prepareButton(widget, owner, button))
        widget.setParent(m_bar["storagePanel"]);
    return widget;
}

Widget TopMenu::addGameButton(ModuleScope& owner, const Button& button)
{
    PoolEntry* entry = m_pool.find(button.id);
    if (!entry) {
        const Widget widget = m_bar["storagePanel"].add("VelmoTopButton", button.id);
        entry = &m_pool.add(button.id, widget.onChange("shown", m_scheduleRefresh), button.front);
    }
    entry->callback = button.callback;
    entry->hidden |= prepareButton(entry->button, owner, button);
    log::info("[Topo Velmo] botao id=%s  texto=%s", button.id, QString(button.description).replace(u'\n', u' '));
    m_scheduleRefresh();
    owner.onExit(m_scheduleRefresh);
    return entry->button;
}

bool TopMenu::prepareButton(const Widget& widget, ModuleScope& owner, const Button& button)
{
    owner.own(widget).attach(OwnerFolder{owner.folder()}).setTooltip(button.description).setImage(button.icon);
    widget.onClick([this, callback = button.callback] {
        velmoFecharMenu();
        if (callback)
            callback();
    });
    return isHiddenButton(button.id, button.description, button.icon);
}

void TopMenu::refreshBar()
{
    createCategoryButtons();
    m_pool.computeAssign();
    const Widget pinned = m_bar["pinnedPanel"];
    const Widget storage = m_bar["storagePanel"];
    for (PoolEntry& entry : m_pool.entries()) {
        if (!entry.slot || (entry.slot->place != LeftPlace && entry.slot->place != RightPlace))
            entry.button.setParent(storage);
        if (!entry.slot && !entry.hidden && !std::exchange(entry.reported, true))
            log::info("[Topo Velmo] escondido (repetido ou sem lugar): id=%s", entry.id);
    }

    const auto pin = [&](const char* place) {
        bool any = false;
        for (const Slot& slot : layout()) {
            const auto entry = std::ranges::find(m_pool.entries(), &slot, &PoolEntry::slot);
            if (slot.place == place && entry != m_pool.entries().end())
                any |= bool(entry->button.setParent(pinned));
        }
        return any;
    };
    const bool anyLeft = pin(LeftPlace);
    pinned["favSep"].raise().setVisible(anyLeft);
    for (const Category& category : categories())
        pinned["cat_" + category.id].raise().setVisible(!m_pool.entriesOf(category.id).empty());
    const Widget rightSeparator = pinned["rightSep"].raise();
    rightSeparator.setVisible(pin(RightPlace));
    m_drawer->renderDrawer();
}

void TopMenu::toggle()
{
    const bool show = !m_bar.isShown();
    m_bar.setVisible(show);
    velmoFecharMenu();

    const Widget background = module<background::Background>().getBackground();
    background.anchor(Edge::Top, show ? m_bar : ui().root(), show ? Edge::Bottom : Edge::Top);
    // The game screen's layout makes room for the bar by itself, in the way that suits its view mode.
    if (const auto* screen = service<GameScreen>())
        screen->getShowTopMenuButton().setVisible(!show);
}

void TopMenu::setPingVisible(bool visible)
{
    m_showPing = visible;
    updatePingLabel();
}

void TopMenu::updatePingLabel()
{
    const Features& features = game().features();
    const bool pings = features.has(GameClientPing) || features.has(GameExtendedClientPing);
    m_bar["pingLabel"].setVisible(m_showPing && pings && m_bar["pinnedPanel"].isShown());
    updatePing(m_ping);
}

void TopMenu::showGameButtons()
{
    m_bar["pinnedPanel"].show();
    refreshBar();
    updatePingLabel();
    // The game buttons of the modules that start after this one are in place before the first frame.
    scope().defer([this] { refreshBar(); });
}

void TopMenu::hideGameButtons()
{
    m_bar["pinnedPanel"].hide();
    velmoFecharMenu();
    updatePingLabel();
}

void TopMenu::setFpsVisible(bool visible)
{
    m_bar["fpsLabel"].setVisible(visible);
    updateFps(ui().graphics().fps());
}

// A label that the options hide is left alone: a change of its text would still cost the window a frame.
void TopMenu::updateFps(int fps)
{
    if (const Widget label = m_bar["fpsLabel"]; label.isVisible())
        label.setText(format("FPS: %d", fps));
}

void TopMenu::updatePing(int ping)
{
    m_ping = ping;
    if (!m_showPing)
        return;
    const Color color = ping >= 500 ? palette::alarm : ping >= 250 || ping < 0 ? palette::gold : palette::success;
    m_bar["pingLabel"].setText(ping < 0 ? "Ping: ??" : format("Ping: %d ms", ping)).setColor(color);
}

std::vector<MenuGroup> TopMenu::velmoGruposMenu() const
{
    const Action terminal = [this] { call("client_terminal", "toggle"); };
    return phoneGroups(m_pool, client().modules().find("client_terminal") ? terminal : Action());
}

} // namespace velmo::topmenu
