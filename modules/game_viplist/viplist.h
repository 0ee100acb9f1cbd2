#pragma once

#include "engine/ui/mini_window.h"
#include "game_viplist/vip_windows.h"
#include "gamelib/module.h"

namespace velmo {
class PopupMenu;
}

namespace velmo::viplist {

/// The side panel of the player's friends, drawn from the session's list.
class VipList : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void toggle() { m_window.toggle(); }
    Q_INVOKABLE void refresh();
    /// Takes the rows away until the next refresh; the session keeps its list.
    Q_INVOKABLE void clear();

    Q_INVOKABLE void createAddWindow() { m_dialogs.createAddWindow(); }
    Q_INVOKABLE void destroyAddWindow() { m_dialogs.destroyAddWindow(); }
    Q_INVOKABLE void createEditWindow(const QString& name);
    /// Without a name, the one in the add window.
    Q_INVOKABLE void addVip() { m_dialogs.addVip(); }
    Q_INVOKABLE void addVip(const QString& name) { game().vips().add(name); }
    /// Letter case counts here, but not in `removeVip`.
    Q_INVOKABLE bool hasVip(const QString& name) const { return game().vips().hasVip(name); }
    Q_INVOKABLE void removeVip(const QString& name);

    Q_INVOKABLE void hideOffline(bool hide);
    Q_INVOKABLE bool isHiddingOffline() const;
    /// "status", "name" or "type".
    Q_INVOKABLE void sortBy(const QString& key);
    Q_INVOKABLE QString getSortedBy() const;

private:
    /// Without regard to case; null when there is none.
    const Vip* find(const QString& name) const;
    void createWindow();
    void drawRow(const Widget& row, const Vip& vip);
    void announce(const Vip& vip);
    void showRowMenu(const Vip& vip, QPoint position);
    void showListMenu(QPoint position);
    void addViewEntries(PopupMenu& menu, bool offerType);

    MiniWindow m_window;
    Widget m_button;
    VipWindows m_dialogs{*this};
};

} // namespace velmo::viplist
