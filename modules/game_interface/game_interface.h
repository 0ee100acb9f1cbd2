#pragma once

#include "engine/ui/map_widget.h"
#include "game_interface/logout.h"
#include "game_interface/target_picker.h"
#include "game_interface/view_modes.h"
#include "game_interface/walk_keys.h"
#include "gamelib/game_screen.h"
#include "gamelib/module.h"

namespace velmo::screen {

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

    Q_INVOKABLE int currentViewMode() const { return m_viewModes.current(); }
    Q_INVOKABLE void setupViewMode(int mode) { m_viewModes.setup(mode); }
    Q_INVOKABLE void nextViewMode() { m_viewModes.next(); }
    Q_INVOKABLE void limitZoom() { m_viewModes.limitZoom(); }
    Q_INVOKABLE void updateStretchShrink() { m_viewModes.updateStretchShrink(); }

    Q_INVOKABLE void tryLogout(bool prompt = true) { m_logout.tryLogout(prompt); }
    Q_INVOKABLE bool tryExit() { return m_logout.tryExit(); }
    Q_INVOKABLE bool forceExit() { return m_logout.forceExit(); }

    WalkKeys& walkKeys() { return m_walkKeys; }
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
    Widget m_logoutButton;
    Subscription m_closeRequest;
};

} // namespace velmo::screen
