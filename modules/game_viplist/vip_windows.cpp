/*
 * Opens the dialogs that add and edit a VIP and sends what was entered to the session's list. Both
 * go through `present`, which ties the buttons, Enter and closing to the same two actions.
 */
#include "game_viplist/vip_windows.h"

#include "engine/ui/radio_group.h"
#include "gamelib/constants.h"
#include "gamelib/module.h"

namespace velmo::viplist {

void VipWindows::present(const Widget& window, Action confirm)
{
    const Action close = [window] { window.destroy(); };
    // `confirm` runs first because it still reads the window's fields.
    const Action accept = [confirm = std::move(confirm), close] {
        confirm();
        close();
    };
    window["buttonOK"].onClick(accept);
    window["buttonCancel"].onClick(close);
    window.onEnter(accept).onClose(close).present();
}

void VipWindows::createAddWindow()
{
    if (m_addWindow)
        return;
    m_addWindow = m_module.scope().create("addvip", m_module.ui().root());
    present(m_addWindow, [this] { addVip(); });
}

void VipWindows::addVip()
{
    if (m_addWindow)
        m_module.game().vips().add(m_addWindow["name"].text());
    destroyAddWindow();
}

void VipWindows::createEditWindow(const Vip& vip)
{
    // While an edit window is open, a second call is ignored, even for another VIP.
    if (m_editWindow)
        return;
    m_editWindow = m_module.scope().create("editvip", m_module.ui().root());
    m_editWindow["nameLabel"].setText(vip.name);
    m_editWindow["descriptionText"].setText(vip.description);
    m_editWindow["checkBoxNotify"].setChecked(vip.notifyLogin);
    RadioGroup icons;
    for (int icon = VipIconFirst; icon <= VipIconLast; ++icon)
        icons.add(m_editWindow["icons"].add("VipIconBox", format("icon%d", icon)).set("iconId", icon));
    // An icon above the last known one has no box to select, so the first is chosen instead.
    icons.select(vip.icon <= VipIconLast ? vip.icon : VipIconFirst);

    // The id is captured by value, so a later OK doesn't depend on the `vip` reference.
    present(m_editWindow, [this, icons, id = vip.id] {
        m_module.game().vips().edit(id, m_editWindow["descriptionText"].text(), icons.selected(),
                                    m_editWindow["checkBoxNotify"].isChecked());
    });
}

} // namespace velmo::viplist
