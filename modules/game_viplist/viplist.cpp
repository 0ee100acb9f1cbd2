/*
 * Shows the session's VIP list in a side window and passes the player's choices back to it. The
 * session owns the entries: a change there leads to `refresh`, which copies the list, filters and
 * sorts the copy and draws it as rows. The filter and the sort order live in the settings, not in
 * members, so changing one means storing it and refreshing. The button and the key last as long as
 * the module, while the window is made at each game start.
 */
#include "game_viplist/viplist.h"

#include "client_topmenu/topmenu.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/popup_menu.h"
#include "engine/world/chat.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/chat_console.h"
#include "gamelib/chat_entries.h"
#include "gamelib/side_window.h"

VELMO_MODULE(game_viplist, velmo::viplist::VipList)

namespace velmo::viplist {
namespace {

constexpr auto SettingsNode = "VipList";

Color colorOf(VipState state)
{
    return state == VipState::Online ? "#00ff00" : state == VipState::Pending ? "#ffca38" : "#ff0000";
}

/// Lower groups stand first, and each is sorted by name.
int groupOf(const Vip& vip, const QString& sortKey)
{
    // Higher icons come first: icon 10 gives -10 and so stands above icon 3 with -3.
    if (sortKey == u"type")
        return -vip.icon;
    // By status, online VIPs form group 0, and pending ones share group 1 with the offline. With
    // "name" everyone is in group 0, which leaves the name alone to decide.
    return sortKey == u"status" && vip.state != VipState::Online ? 1 : 0;
}

} // namespace

void VipList::init()
{
    m_button = module<topmenu::TopMenu>().addGameButton(
        scope(), {"vipListButton", tr("VIP List") + " (Ctrl+P)", "/images/topbuttons/viplist", [this] { toggle(); }});
    m_button.setOn(true);
    scope().key("Ctrl+P", [this] { toggle(); });
    // A refresh redraws the whole list, so changes are coalesced. State changes are not, since
    // each one carries the VIP to announce.
    scope().on(game().vips().changed, scope().coalesce([this] { refresh(); }));
    scope().on(game().vips().stateChanged, [this](const Vip& vip) { announce(vip); });
    scope().onGameStart([this] { createWindow(); });
}

void VipList::createWindow()
{
    m_window = createSideWindow(*this, gameScope(), "viplist", m_button);
    m_window["contentsPanel"].onRightClick([this](const MouseEvent& event) { showListMenu(event.position); });
    refresh();
}

void VipList::refresh()
{
    const auto& all = game().vips().all();
    std::vector<Vip> shown;
    // Pending VIPs stay visible even while offline ones are hidden.
    std::ranges::copy_if(
        all | std::views::values, std::back_inserter(shown),
        [hide = isHiddingOffline()](const Vip& vip) { return !hide || vip.state != VipState::Offline; });
    // Pairs compare by group first, then by lower-case name: by status, an online "bob" (0, "bob")
    // stands above an offline "Ana" (1, "ana").
    std::ranges::stable_sort(
        shown, {}, [key = getSortedBy()](const Vip& vip) { return std::pair(groupOf(vip, key), vip.name.toLower()); });
    // The text depends on the full list, not on the rows: a player whose friends are all hidden as
    // offline is not told to add one.
    m_window["contentsPanel"]
        .set("emptyText", all.empty() ? tr("Right-click to add a friend.") : tr("Nobody is online."))
        .setRows(std::move(shown), [this](const Widget& row, const Vip& vip) { drawRow(row, vip); });
}

void VipList::clear()
{
    m_window["contentsPanel"].setRows(std::vector<Vip>(), [](const Widget&, const Vip&) {});
}

void VipList::drawRow(const Widget& row, const Vip& vip)
{
    row.setId(format("vip%d", vip.id)).setText(vip.name).setTooltip(vip.description);
    row.setColor(colorOf(vip.state)).set("iconId", vip.icon);
    // The handlers keep their own copy of the VIP, because `shown` is gone once the refresh ends.
    row.onDoubleClick([this, vip] { game().chat().openPrivateChannel(vip.name); });
    row.onRightClick([this, vip](const MouseEvent& event) { showRowMenu(vip, event.position); });
}

void VipList::announce(const Vip& vip)
{
    // Pending says nothing about presence, so it is not announced.
    if (vip.notifyLogin && vip.state != VipState::Pending) {
        module<textmessage::TextMessage>().displayFailureMessage(
            tr(vip.state == VipState::Online ? "%s has logged in." : "%s has logged out.", vip.name));
    }
}

void VipList::showRowMenu(const Vip& vip, QPoint position)
{
    Chat& chat = game().chat();
    PopupMenu menu;
    menu.addOption(tr("Send Message"), [&chat, vip] { chat.openPrivateChannel(vip.name); });
    menu.addOption(tr("Add new VIP"), [this] { createAddWindow(); });
    menu.addOption(tr("Edit %s", vip.name), [this, vip] { m_dialogs.createEditWindow(vip); });
    menu.addOption(tr("Remove %s", vip.name), [this, vip] { game().vips().remove(vip.id); });
    menu.addSeparator().addOption(tr("Copy Name"), std::bind_front(copyToClipboard, vip.name));
    if (const auto* console = service<ChatConsole>(); console && console->hasOwnPrivateTab())
        addOwnChannelEntries(menu.addSeparator(), *this, vip.name);
    // Sorting by type is offered only in the menu of the list itself.
    addViewEntries(menu, false);
    scope().own(menu.display(ui(), position));
}

void VipList::showListMenu(QPoint position)
{
    PopupMenu menu;
    menu.addOption(tr("Add new VIP"), [this] { createAddWindow(); }).addSeparator();
    addViewEntries(menu, true);
    scope().own(menu.display(ui(), position));
}

void VipList::addViewEntries(PopupMenu& menu, bool offerType)
{
    // The value is taken when the menu is built, so the option does what its text says even if the
    // setting changes while the menu is open.
    const bool hiding = isHiddingOffline();
    menu.addOption(tr(hiding ? "Show Offline" : "Hide Offline"), [this, hiding] { hideOffline(!hiding); });
    // The order in use is left out: while sorted by status, a row's menu offers only the name.
    const auto offer = [&](const QString& text, const QString& key) {
        if (key != getSortedBy())
            menu.addOption(text, [this, key] { sortBy(key); });
    };
    offer(tr("Sort by name"), "name");
    offer(tr("Sort by status"), "status");
    if (offerType)
        offer(tr("Sort by type"), "type");
}

const Vip* VipList::find(const QString& name) const
{
    for (const auto& [id, vip] : game().vips().all()) {
        if (vip.name.compare(name, Qt::CaseInsensitive) == 0)
            return &vip;
    }
    return nullptr;
}

void VipList::createEditWindow(const QString& name)
{
    // An unknown name opens nothing.
    if (const Vip* vip = find(name))
        m_dialogs.createEditWindow(*vip);
}

void VipList::removeVip(const QString& name)
{
    if (const Vip* vip = find(name))
        game().vips().remove(vip->id);
}

void VipList::hideOffline(bool hide)
{
    // Stored before the refresh, which reads the setting back.
    settings().set({SettingsNode, "hideOffline"}, hide);
    refresh();
}

bool VipList::isHiddingOffline() const
{
    return settings().boolean({SettingsNode, "hideOffline"});
}

void VipList::sortBy(const QString& key)
{
    settings().set({SettingsNode, "sortedBy"}, key);
    refresh();
}

QString VipList::getSortedBy() const
{
    // Until an order is chosen, the list is sorted by status.
    return settings().text({SettingsNode, "sortedBy"}, "status");
}

} // namespace velmo::viplist
