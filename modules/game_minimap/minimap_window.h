#pragma once

#include "engine/ui/mini_window.h"
#include "game_minimap/route.h"
#include "gamelib/minimap.h"
#include "gamelib/module.h"

namespace velmo::minimap {

/// The explored map in a mini window or over the whole screen, with its marks and the GPS route to one of them.
class MinimapWindow : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;
    void terminate() override;

    Q_INVOKABLE void toggle() { m_window.toggle(); }
    Q_INVOKABLE void toggleFullMap();
    Q_INVOKABLE void cycleSize();
    Q_INVOKABLE void toggleMarks();

    void startRoute(Position target);
    /// For scripts, which give "x", "y" and "z". The name is not shown anywhere.
    Q_INVOKABLE void startRoute(const QVariantMap& target, const QString& name = {});
    Q_INVOKABLE void stopRoute(bool arrived = false);

    /// Loads the map ahead of the game, whose start then keeps what is explored.
    Q_INVOKABLE void preload();
    Q_INVOKABLE void loadMap(bool clean = false);
    Q_INVOKABLE void saveMap();
    Q_INVOKABLE void updateCameraPosition();

private:
    void createWindow();
    void bindKeys();
    void online();
    void offline();
    void leaveFullMap();
    void restyle(const Widget& flag, const QString& icon);
    bool onFlagRelease(const Widget& flag, const MouseEvent& event);
    void onMarcaDoServidor(Position position, int icon, const QString& description);
    void drawRouteOrTown(Position player);
    QString cachePath() const;

    Widget m_button;
    /// Both are made at the first game start, and stay.
    MiniWindow m_window;
    std::optional<UIMinimap> m_map;
    std::optional<Route> m_route;
    /// Where the view that is not showing was left.
    std::optional<Position> m_otherCamera;
    bool m_marksHidden = false;
    bool m_preloaded = false;
};

} // namespace velmo::minimap
