#pragma once

#include "engine/ui/map_widget.h"
#include "engine/world/thing.h"
#include "game_interface/count_window.h"
#include "game_interface/logout.h"
#include "game_interface/mouse_actions.h"
#include "game_interface/target_picker.h"
#include "game_interface/thing_drag.h"
#include "game_interface/thing_menu.h"
#include "game_interface/use_with.h"
#include "game_interface/view_modes.h"
#include "game_interface/walk_keys.h"
#include "gamelib/game_screen.h"
#include "gamelib/module.h"

namespace velmo::interface {

/// The payload of a drag from the map or from an item slot: `drag.carried<DraggedThing>()`.
struct DraggedThing {
    ThingPtr thing;
};

/// The game screen. Every feature's window lives in one of its panels.
class GameInterface : public Module, public GameScreen {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;
    void terminate() override { hide(); }

    Widget getRootPanel() const override { return m_panels.root; }
    Widget getMapPanel() const override { return m_panels.map; }
    Widget getLeftPanel() const override { return m_panels.left; }
    Widget getRightPanel() const override { return m_panels.right; }
    Widget getBottomPanel() const override { return m_panels.bottom; }
    Widget getShowTopMenuButton() const override { return m_panels.map["showTopMenuButton"]; }
    Widget bottomSplitter() const { return m_panels.splitter; }
    const MapWidget& map() const { return m_panels.map; }

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();

    /// A picture of an item, for `Drag::ghost`.
    Widget itemGhost(int itemId, int count = 1);

    Q_INVOKABLE int currentViewMode() const { return m_viewModes.current(); }
    Q_INVOKABLE void setupViewMode(int mode) { m_viewModes.setup(mode); }
    Q_INVOKABLE void nextViewMode() { m_viewModes.next(); }
    Q_INVOKABLE void limitZoom() { m_viewModes.limitZoom(); }
    Q_INVOKABLE void updateStretchShrink() { m_viewModes.updateStretchShrink(); }

    Q_INVOKABLE void tryLogout(bool prompt = true) { m_logout.tryLogout(prompt); }
    Q_INVOKABLE bool tryExit() { return m_logout.tryExit(); }
    Q_INVOKABLE bool forceExit() { return m_logout.forceExit(); }

    WalkKeys& walkKeys() { return m_walkKeys; }
    /// Those of `walkKeys`, with a direction by its number. A number that is no direction does nothing.
    Q_INVOKABLE void bindWalkKey(const QString& key, int direction);
    Q_INVOKABLE void unbindWalkKey(const QString& key) { m_walkKeys.unbindWalkKey(key); }
    Q_INVOKABLE void changeWalkDir(int direction, bool pop = false);
    Q_INVOKABLE bool smartWalk(int direction);
    Q_INVOKABLE void stopSmartWalk() { m_walkKeys.stopSmartWalk(); }

    TargetPicker& picker() { return m_picker; }

    /// Each uses the item of one inventory slot on what is clicked next.
    Q_INVOKABLE void toggleFishing() { pickTargetFor(InventorySlotNeck); }
    Q_INVOKABLE void toggleDex() { pickTargetFor(InventorySlotExt3); }
    Q_INVOKABLE void toggleEvolve() { pickTargetFor(InventorySlotFinger); }
    Q_INVOKABLE void toggleOrder() { pickTargetFor(InventorySlotExt2); }
    void pickTargetFor(int slot);
    /// What a tool would be used on at a point: on the map a loose item or else a creature, or the creature of a
    /// creature button. Null when there is none.
    ThingPtr toolTargetAt(const MouseEvent& event) const;

    /// Every click on the map or on an item slot; true when it did something.
    Hook<bool(const MouseAction&)> processMouseAction{
        [this](const MouseAction& action) { return m_mouse.process(action); }};
    bool isClassicControl() const { return m_mouse.isClassic(); }
    /// Opens a container, starts a use-with for what needs a target, and uses anything else.
    void useThing(const ThingPtr& thing) { m_mouse.use(thing); }
    /// Greets the NPC, or tells the player that it is too far away.
    void checkMaxDistanceToGreetingNpc(const Creature& npc) { m_mouse.greet(npc); }
    void moveStackableItem(const ItemPtr& item, Position toPos) { m_countWindow.moveStackableItem(item, toPos); }

    void startUseWith(const ThingPtr& thing) { m_useWith.start(thing, UseWith::Kind::Use); }
    void startTradeWith(const ThingPtr& thing) { m_useWith.start(thing, UseWith::Kind::Trade); }
    /// What waits for its target; it is still set while `onUseWith` runs.
    const ThingPtr& selectedThing() const { return m_useWith.thing(); }
    /// The click that ends a use-with: the top-most widget under the pointer, and the point in the window.
    Hook<void(const Widget&, QPoint)> onUseWith{
        [this](const Widget& clicked, QPoint position) { m_useWith.useOn(clicked, position); }};

    void createThingMenu(QPoint menuPosition, const ThingPtr& lookThing, const ThingPtr& useThing,
                         const CreaturePtr& creatureThing)
    {
        m_menu.display({menuPosition, lookThing, useThing, creatureThing});
    }
    /// It replaces the category's entry of that name.
    void addMenuHook(const QString& category, const QString& name, MenuHook hook)
    {
        m_menu.addHook(category, name, std::move(hook));
    }
    /// Without a name, the whole category.
    void removeMenuHook(const QString& category, const QString& name = {}) { m_menu.removeHook(category, name); }
    Q_INVOKABLE void resetCheckpoint() { m_menu.resetCheckpoint(); }

private:
    void buildPanels();
    void bindKeys();
    void onGameStart();
    void onLeftPanelHidden();
    void openBag();

    Panels m_panels;
    ViewModes m_viewModes{*this, m_panels};
    WalkKeys m_walkKeys{*this, m_panels.root};
    Logout m_logout{*this};
    TargetPicker m_picker{*this};
    MouseActions m_mouse{*this};
    UseWith m_useWith{*this};
    ThingDrag m_drag{*this};
    CountWindow m_countWindow{*this};
    ThingMenu m_menu{*this};
    Widget m_logoutButton;
    Subscription m_closeRequest;
};

} // namespace velmo::interface
