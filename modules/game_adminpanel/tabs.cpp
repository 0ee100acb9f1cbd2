#include "game_adminpanel/adminpanel.h"

#include "game_adminpanel/panel_tables.h"
#include "gamelib/pages.h"

// The tab bar: wiring it, showing a tab, and making a tab the first time it is shown.

namespace velmo::adminpanel {

void AdminPanel::wire(const Widget& window)
{
    for (const Tab& tab : Tabs)
        window[tab.nav].onClick([this, key = QString(tab.key)] { showTab(key); });
    // Until the server tells the rank, the tabs that need a director are not offered.
    for (const char* key : DirectorTabs)
        for (const Tab& tab : Tabs)
            if (QString(tab.key) == key)
                window[tab.nav].hide();
    window["closeButton"].onClick([window] { window.hide(); });
    showTab("players");
}

void AdminPanel::buildTab(const QString& key, const Widget& page)
{
    using Build = void (AdminPanel::*)(const Widget&);
    static const std::map<QString, Build> builders{
        {"players", &AdminPanel::wirePlayers}, {"items", &AdminPanel::wireItems},
        {"mons", &AdminPanel::wireMons},       {"edit", &AdminPanel::wireEditor},
        {"castle", &AdminPanel::wireCastles},  {"tele", &AdminPanel::wireTeleports},
        {"server", &AdminPanel::wireServer},   {"me", &AdminPanel::wireSelf},
        {"staff", &AdminPanel::wireStaff}};
    (this->*builders.at(key))(page);
    // What is gated waits for the rank of a "STATE"; before it, it is refused.
    for (const Gate& gate : Gates)
        if (const Widget widget = page.find(gate.id))
            widget.setEnabled(gatedAtLeast(gate.minimum)).setTooltip(gatedAtLeast(gate.minimum) ? QString() : NoRight);
}

void AdminPanel::showTab(const QString& requested)
{
    m_tab = requested == "staff" && !staff().atLeast(Diretor) ? "players" : requested;
    if (m_tab == "staff")
        m_channel.send("STAFFLIST");
    if (m_tab == "castle") {
        m_channel.send("CASTLES");
        m_channel.send("CLANS");
    }
    for (const Tab& tab : Tabs) {
        field(tab.nav).setOn(m_tab == tab.key);
        if (m_tab != tab.key)
            continue;
        // A tab is made when it is first shown.
        const Widget host = m_window["tabHost"];
        const bool isNew = !host.find(tab.panel);
        const Widget page = showOnlyPage(host, tab.style, tab.panel);
        if (isNew)
            buildTab(tab.key, page);
    }
}

} // namespace velmo::adminpanel
