#pragma once

#include "game_velmomobile/hud_part.h"

namespace velmo::velmomobile {

/// The phone menu: the top bar's systems as tiles, one group at a time.
class GroupMenu : HudPart {
public:
    GroupMenu(Module& module, const Widget& overlay);

    /// Closes it when it is open.
    void abrirMenu();
    void fecharMenu() { m_menu.hide(); }

private:
    void mostrarGrupo(int index);

    const Widget m_menu = m_overlay["menuCelular"].hide();
    int m_group = 0;
};

} // namespace velmo::velmomobile
