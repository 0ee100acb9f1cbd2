/*
 * Builds the game screen and ties its helpers to the game's start and end. Setup makes the panels
 * first, then starts the helpers, binds the keys and subscribes to the game's events. A game start
 * shows the screen and a game end hides it, and hiding also drops every question, target choice
 * and use-with still waiting for the player. After a reload during a game, the view mode and the
 * panels' scroll positions are put back.
 */
#include "game_interface/game_interface.h"

#include "client_background/background.h"
#include "client_topmenu/topmenu.h"
#include "engine/core/application.h"
#include "engine/ui/item_widget.h"
#include "engine/ui/mouse.h"
#include "engine/world/containers.h"
#include "engine/world/features.h"
#include "gamelib/creature_button.h"
#include "gamelib/gamelib.h"
#include "gamelib/player.h"

#include <stdexcept>

VELMO_MODULE(game_interface, velmo::interface::GameInterface)

namespace velmo::interface {
namespace {

// Directions reach the invokable methods as plain integers, so the range is checked before the
// cast to the enum. Negative numbers and those from Invalid upwards are refused.
bool isDirection(int number)
{
    return number >= 0 && number < int(Direction::Invalid);
}

/// The view mode, and how far the side panels were scrolled, when the modules were reloaded.
struct KeptScreen {
    int mode = 0;
    std::optional<std::pair<double, double>> scrolls;
};

} // namespace

void GameInterface::terminate()
{
    if (game().isOnline()) {
        const std::pair scrolls(m_panels.left.get("scrolled").toDouble(), m_panels.right.get("scrolled").toDouble());
        *game().keptForGame<KeptScreen>() = {m_viewModes.current(), scrolls};
    }
    hide();
}

void GameInterface::init()
{
    // This comes first, since the button, the key bindings and the view modes below work on the
    // widgets it stores in the panels.
    buildPanels();
    scope().provide<GameScreen>(*this);
    auto& topMenu = module<topmenu::TopMenu>();
    m_logoutButton = topMenu.addLeftButton(
        scope(), {"logoutButton", tr("Exit"), "/images/topbuttons/logout", [this] { tryLogout(); }, true});
    getShowTopMenuButton().setVisible(!topMenu.getTopMenu().isShown()).onClick([&topMenu] { topMenu.toggle(); });

    m_viewModes.init();
    m_walkKeys.init();
    m_mouse.init();
    m_drag.init();
    bindKeys();

    scope().on(
        game().loginAdvice, [this](const QString& message) { scope().infoBox(tr("For Your Information"), message); },
        Order::Front);
    // The view mode is reset while the screen is still up, and only then is the screen hidden.
    scope().onGameEnd(
        [this] {
            setupViewMode(ViewModes::FullScreen);
            hide();
        },
        Order::Front);
    scope().onGameStart([this] { onGameStart(); }, Order::Front);
    KeptScreen& kept = *game().keptForGame<KeptScreen>();
    // The scroll positions also serve as the mark that something was kept: without them the mode
    // is not restored either.
    if (kept.scrolls && game().isOnline()) {
        setupViewMode(kept.mode);
        // Once the other modules have put their windows back into the panels.
        scope().defer([this, scrolls = *std::exchange(kept.scrolls, {})] {
            m_panels.left.set("scrolled", scrolls.first);
            m_panels.right.set("scrolled", scrolls.second);
        });
    }
}

void GameInterface::buildPanels()
{
    const Widget root = scope().create("gameinterface", ui().root()).hide().lower();
    // Without its screen there is no game to show: the modules that need this one stay unloaded, and the login
    // window stays usable.
    if (!root)
        throw std::runtime_error("its layout gameinterface.qml cannot be made");
    m_panels = {.root = root,
                .map = MapWidget(root["gameMapPanel"]),
                .left = root["gameLeftPanel"],
                .right = root["gameRightPanel"],
                .bottom = root["gameBottomPanel"],
                .splitter = root["bottomSplitter"]};
    // On a phone the right panel is a drawer that shares out its height itself.
    for (const Widget& panel : {m_panels.left, m_panels.right})
        panel.set("squeezes", !isPhone());

    const Widget bar = module<topmenu::TopMenu>().getTopMenu();
    // The screen leaves as much room as the top menu bar takes, and none while the bar is hidden.
    // The direct call below sets the first value, and the watch covers later changes of
    // visibility.
    const Action makeRoom = [root, bar] { root.set("barHeight", bar.isVisible() ? bar.height() : 0); };
    scope().own(bar.watch("visible", makeRoom));
    makeRoom();

    const Widget left = m_panels.left.hide();
    // The left panel starts hidden, and from then on its visibility follows its switch.
    left.onChange("switchedOn", [left] { left.setVisible(left.isOn()); });
    scope().own(left.watch("visible", [this] { onLeftPanelHidden(); }));
}

void GameInterface::onLeftPanelHidden()
{
    // It also goes out of sight with the whole screen, which moves nothing.
    if (m_panels.left.isShown() || !game().isOnline())
        return;
    // The windows of a left panel that is switched off move to the right one, so they stay within
    // reach during the game.
    for (const Widget& child : m_panels.left.children())
        child.setParent(m_panels.right);
}

void GameInterface::bindKeys()
{
    const Widget& root = m_panels.root;
    scope().key(
        root, "Escape", [this] { game().cancelAttackAndFollow(); }, KeyPhase::Press);
    scope().key(
        root, "Ctrl+=", [this] { map().geometry()->zoomIn(); }, KeyPhase::Press);
    scope().key(
        root, "Ctrl+-", [this] { map().geometry()->zoomOut(); }, KeyPhase::Press);
    // Passing false skips the question, so during a game this key logs out at once.
    scope().key(root, "Ctrl+Q", [this] { tryLogout(false); });
    scope().key(root, "Ctrl+.", [this] { nextViewMode(); });
    scope().key(root, "Ctrl+W", [this] {
        game().map().cleanTexts();
        call("game_textmessage", "clearMessages");
    });

    scope().key("Ctrl+F", [this] { toggleDex(); });
    scope().key("Ctrl+E", [this] { toggleEvolve(); });
    scope().key("Ctrl+I", [this] { openBag(); });
    scope().key("PageUp", [this] { game().talk("!up"); });
    scope().key("PageDown", [this] { game().talk("!down"); });
    // The middle button is taken here before the widgets' own handling, and the press counts as
    // handled. Other buttons go on to the next handler unchanged.
    scope().wrap(ui().mouse().pressed, [this](const auto& next, const MouseEvent& event) {
        if (event.button != Qt::MiddleButton)
            return next(event);
        toggleOrder();
        return true;
    });
}

void GameInterface::bindWalkKey(const QString& key, int direction)
{
    if (isDirection(direction))
        m_walkKeys.bindWalkKey(key, Direction(direction));
}

void GameInterface::changeWalkDir(int direction, bool pop)
{
    if (isDirection(direction))
        m_walkKeys.changeWalkDir(Direction(direction), pop);
}

bool GameInterface::smartWalk(int direction)
{
    return isDirection(direction) && m_walkKeys.smartWalk(Direction(direction));
}

void GameInterface::openBag()
{
    // The key toggles: a second press closes the bag that the first one opened.
    const ItemPtr bag = carriedItem(game(), InventorySlotBack);
    if (!bag)
        return;
    // Closing is tried first, and the bag is opened only if nothing was closed. The search goes by
    // item id, not by this particular item.
    if (!closeContainerByItemId(game(), bag->id()))
        game().containers().open(bag);
}

void GameInterface::onGameStart()
{
    show();
    game().features().set(GameMagicEffectU16);
    // The feature is set to true or false on each start, so a value from an earlier login does not
    // linger.
    game().features().set(GameForceFirstAutoWalkStep, !lib().loginKeys().isOfficialOrmund());
}

Widget GameInterface::itemGhost(int itemId, int count)
{
    return ItemWidget(ui().create("ItemGhost", ui().overlay(), {scope().folder()})).setItemId(itemId, count);
}

void GameInterface::show()
{
    // While the screen is up, a request to close the program ends in the exit question. Hiding
    // cancels this wrapper, so closing then works as it did before.
    m_closeRequest = scope().wrap(client().application().closeRequested, [this](const auto&) { return tryExit(); });
    module<background::Background>().hide();
    // The root must have the focus for the keys that are bound to it.
    m_panels.root.show().focus();
    map().geometry()->follow(game().localPlayer());
    m_viewModes.enterGame();
    m_logoutButton.setTooltip(tr("Logout"));
}

void GameInterface::hide()
{
    // What still waits for the player is dropped here, because a logout box, a picked tool or a
    // stack question refers to the game that is being left.
    m_closeRequest.cancel();
    m_logoutButton.setTooltip(tr("Exit"));
    m_logout.closeBoxes();
    m_picker.cancel();
    m_useWith.forget();
    m_countWindow.close();
    m_panels.root.hide();
    module<background::Background>().show();
}

void GameInterface::pickTargetFor(int slot)
{
    m_picker.startChooseItem([this, slot](const MouseEvent& event) {
        // The tool is looked up at the click and not when the choice starts, so a slot that was
        // emptied or refilled meanwhile counts as it is now. Without a tool or a target, or with
        // the right button, nothing is used.
        const ItemPtr tool = carriedItem(game(), slot);
        const ThingPtr target = toolTargetAt(event);
        if (tool && target && (event.button == Qt::LeftButton || event.button == Qt::MiddleButton))
            game().useInventoryItemWith(tool->id(), target);
    });
}

ThingPtr GameInterface::toolTargetAt(const MouseEvent& event) const
{
    if (event.target != map())
        return UICreatureButton::around(event.target).getCreature();
    const Tile* tile = map().tileAt(event.position);
    if (!tile)
        return nullptr;
    const ThingPtr loose = tile->topMoveThing();
    // The top movable thing may be a creature, so only an item is taken from it. Otherwise the
    // tile's top creature is the target, and that may be null.
    return loose && loose->asItem() ? loose : tile->topCreature();
}

} // namespace velmo::interface
