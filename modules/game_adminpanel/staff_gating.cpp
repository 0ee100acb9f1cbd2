/*
 * Applies the staff messages to the shared StaffState and brings the button, window, tabs and
 * gated widgets in line with it. onStaff gives the first rank and makes the button; each later
 * state passes through renderState, which redraws everything that depends on the rank.
 */
#include "game_adminpanel/adminpanel.h"

#include "client_topmenu/topmenu.h"
#include "game_adminpanel/panel_tables.h"

// Who is staff and of what rank: the top bar's button, opening the window, and what a rank lets through.

namespace velmo::adminpanel {

void AdminPanel::onStaff(const Message& message)
{
    staff().readStaff(message.head());
    addButton();
}

void AdminPanel::addButton()
{
    if (m_button)
        return;
    m_button = module<topmenu::TopMenu>().addGameButton(
        scope(), {"adminButton", format("Painel ADM (%s)", HOTKEY), "topbutton", [this] { toggle(); }});
}

// Resets the button handle too, so that addButton can make a new one later. The role is kept here;
// leaveStaff clears it.
void AdminPanel::onNoStaff()
{
    staff().staff = false;
    staff().god = false;
    staff().rank = 0;
    m_window.hide();
    m_button.destroy();
    m_button = {};
}

void AdminPanel::leaveStaff()
{
    onNoStaff();
    staff().role.clear();
}

void AdminPanel::onOpen()
{
    staff().staff = true;
    m_window.show();
    renderFavourites();
}

void AdminPanel::onState(const Message& message)
{
    m_self.read(message.head(), staff());
    renderState();
}

void AdminPanel::renderState()
{
    // Taken before applyGating below, which tests every gate against the new rank.
    m_gatedRank = staff().rank;
    const QString role = !staff().role.isEmpty() ? staff().role : staff().god ? "GOD" : "GM";
    field("whoLabel").setText(format("%s  (%s)", m_self.name, role));
    field("myPos").setText(format("voce: %s, %s, %s", m_self.x, m_self.y, m_self.z));
    renderSelf();
    renderTowns();
    renderRates();
    applyGating();
    // These two currencies need Dono, so a lower rank falls back to gold.
    if ((m_currency == "RUDEREVUV" || m_currency == "DONATE") && !staff().atLeast(Dono))
        chooseCurrency("GOLD");
    const bool director = staff().atLeast(Diretor);
    for (const Tab& tab : Tabs)
        if (std::ranges::find(DirectorTabs, QString(tab.key)) != DirectorTabs.end())
            field(tab.nav).setVisible(director);
    // The tab on display may just have been hidden.
    if (!director && std::ranges::find(DirectorTabs, m_tab) != DirectorTabs.end())
        showTab("players");
}

void AdminPanel::applyGating()
{
    for (const Gate& gate : Gates) {
        const bool allowed = gatedAtLeast(gate.minimum);
        field(gate.id).setEnabled(allowed).setTooltip(allowed ? QString() : NoRight);
    }
}

} // namespace velmo::adminpanel
