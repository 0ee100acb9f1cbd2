#pragma once

#include "client_topmenu/drawer.h"
#include "client_topmenu/phone_menu.h"
#include "gamelib/module.h"

namespace velmo::topmenu {

struct Button {
    QString id;
    /// The tooltip. Its words take part in finding the button a place.
    QString description;
    /// Relative to the owner's folder unless it begins with "/". The bar has its own picture for many ids.
    QString icon;
    Action callback;
    bool front = false;
};

/// The bar across the top of the window. It alone decides where a game button goes.
class TopMenu : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// The button lasts as long as `owner`, which may switch it on, hide it or change its tooltip.
    /// System buttons show before the game too.
    Widget addLeftButton(ModuleScope& owner, const Button& button);
    Widget addRightButton(ModuleScope& owner, const Button& button);
    /// Whatever side or toggling the caller has in mind, the fixed layout places it.
    Widget addGameButton(ModuleScope& owner, const Button& button);

    Widget getTopMenu() const { return m_bar; }
    Widget getButton(const QString& id) const { return m_bar.find(id); }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void setPingVisible(bool visible);
    Q_INVOKABLE void setFpsVisible(bool visible);
    Q_INVOKABLE void showGameButtons();
    Q_INVOKABLE void hideGameButtons();
    Q_INVOKABLE void updatePing(int ping);
    Q_INVOKABLE void updateFps(int fps);

    Q_INVOKABLE void toggleMenu(const QString& category = "combate")
    {
        createCategoryButtons();
        m_drawer->openCategory(category);
    }
    Q_INVOKABLE void velmoMenuCelular()
    {
        createCategoryButtons();
        m_drawer->openCategory(AllCategories);
    }
    Q_INVOKABLE void velmoFecharMenu() { m_drawer->closeDrawer(); }
    std::vector<MenuGroup> velmoGruposMenu() const;

private:
    void createCategoryButtons();
    void bindInput();
    Widget addSystemButton(const Widget& panel, ModuleScope& owner, const Button& button);
    /// True when the button must never show.
    bool prepareButton(const Widget& widget, ModuleScope& owner, const Button& button);
    void refreshBar();
    void updatePingLabel();

    Widget m_bar;
    ButtonPool m_pool;
    std::optional<Drawer> m_drawer;
    Action m_scheduleRefresh;
    bool m_categoriesMade = false;
    bool m_showPing = false;
    int m_ping = -1;
};

} // namespace velmo::topmenu
