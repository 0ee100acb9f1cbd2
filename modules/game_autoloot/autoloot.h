#pragma once

#include "game_autoloot/loot_list.h"
#include "gamelib/module.h"
#include "gamelib/two_click.h"

namespace velmo::autoloot {

/// The server loots for the player; this window keeps the mode and the list of items that it loots.
class AutoLoot : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide() { m_window.hide(); }
    Q_INVOKABLE void toggle() { m_window.isVisible() ? hide() : show(); }
    Q_INVOKABLE void toggleSystem() { m_channel.send("TOGGLE"); }
    Q_INVOKABLE void setMode(int mode);
    /// "name", or "id" for staff.
    Q_INVOKABLE void setFilter(const QString& filter);
    Q_INVOKABLE void doSearch();
    Q_INVOKABLE void prevPage();
    Q_INVOKABLE void nextPage();

private:
    void wire(const Widget& window);
    void onList(const Message& message);
    void onResults(const Message& message);
    void requestPage(qint64 page);
    void showInfo(const QString& text, Color color);
    bool onDrop(const Drag& drag);
    void clear();

    void draw();
    void drawList();
    void drawFilter();
    void drawResults();
    void drawClearButton();
    QString tooltipOf(const AutoLootItem& item) const;

    Channel m_channel;
    FeatureWindow m_window;
    AutoLootState m_state;
    Search m_search;
    QString m_filter = "name";
    TwoClick m_clear{*this, 4s, [this] { drawClearButton(); }};
};

} // namespace velmo::autoloot
