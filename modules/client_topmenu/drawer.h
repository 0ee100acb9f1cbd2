#pragma once

#include "client_topmenu/button_pool.h"
#include "gamelib/module.h"

namespace velmo::topmenu {

/// The tiles of one category, below the bar, with a search over all placed buttons.
class Drawer {
public:
    Drawer(Module& module, const ButtonPool& pool, const Widget& bar);

    /// Closes it when that category is open already.
    void openCategory(const QString& category);
    void closeDrawer();
    /// Does nothing while it is closed.
    void renderDrawer();

    /// Empty while it is closed.
    const QString& category() const { return m_category; }
    /// Null until it is first opened.
    const Widget& widget() const { return m_drawer; }

private:
    /// Made when it is first opened, so that the login window does not wait for it.
    const Widget& drawer();
    Widget categoryButton() const { return m_bar.find("cat_" + m_category); }
    std::vector<const PoolEntry*> listed() const { return m_pool.entriesOf(m_category, m_drawer["search"].text()); }
    void placeDrawer(int count);
    void run(const Action& callback);

    Module& m_module;
    const ButtonPool& m_pool;
    Widget m_bar;
    Widget m_drawer;
    QString m_category;
};

} // namespace velmo::topmenu
