/*
 * Fills the phone menu from the groups that the top menu module supplies. Opening it shows the
 * group last chosen, and a tap on a tab runs mostrarGrupo again, which rebuilds both tabs and
 * tiles.
 */
#include "game_velmomobile/group_menu.h"

#include "client_topmenu/topmenu.h"

namespace velmo::velmomobile {

GroupMenu::GroupMenu(Module& module, const Widget& overlay) : HudPart(module, overlay)
{
    m_menu["fechar"].onClick([this] { fecharMenu(); });
}

void GroupMenu::abrirMenu()
{
    if (m_menu.isShown())
        return fecharMenu();
    mostrarGrupo(m_group);
    m_menu.show();
}

void GroupMenu::mostrarGrupo(int index)
{
    const auto groups = m_module.module<topmenu::TopMenu>().velmoGruposMenu();
    if (groups.empty())
        return;
    // The remembered index may exceed a list that has since shrunk: index 5 with three groups
    // becomes 2.
    m_group = std::min(index, int(groups.size()) - 1);
    m_menu["titulo"].setText("MENU  -  " + groups[m_group].nome);
    m_menu["grupos"].fill("VelmoAba", groups, [this](const Widget& tab, const topmenu::MenuGroup& group, int at) {
        tab.setText(group.nome).setImage(group.icon).setOn(at == m_group).onClick([this, at] { mostrarGrupo(at); });
    });
    m_menu["itens"].fill("VelmoTile", groups[m_group].itens, [this](const Widget& tile, const topmenu::MenuItem& item) {
        tile.setText(item.label).setImage(item.icon).onClick([this, run = item.run] {
            // The menu closes before the action runs, so whatever the action opens isn't met by an
            // open menu.
            fecharMenu();
            if (run)
                run();
        });
    });
}

} // namespace velmo::velmomobile
