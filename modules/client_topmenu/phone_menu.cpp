/*
 * Turns the bar's placed buttons into the groups of the phone's menu. Each pool entry goes through
 * groupOf(), which keeps its bar place, moves it to the first group or drops it, and its label,
 * icon and callback are then copied into the matching group.
 */
#include "client_topmenu/phone_menu.h"

#include "client_topmenu/button_pool.h"

namespace velmo::topmenu {
namespace {

/// Empty for what a phone has no use for.
QString groupOf(const Slot& slot)
{
    if (slot.label == u"Hotbar" || slot.label == u"Hotkeys")
        return {};
    return slot.label == u"Autoloot" || slot.label == u"Jornada" ? LeftPlace : slot.place;
}

} // namespace

std::vector<MenuGroup> phoneGroups(const ButtonPool& pool, Action terminal)
{
    std::vector<Category> places = categories();
    places.insert(places.begin(), {LeftPlace, "Pokemon", {"pokeball"}});
    places.push_back({RightPlace, "Servidor", {"info"}});

    auto entries = pool.entriesOf(AllCategories);
    // Buttons that moved go behind those that stayed, with the order inside both halves kept, so
    // Jornada and Autoloot come after Celular.
    std::ranges::stable_partition(entries,
                                  [](const PoolEntry* entry) { return groupOf(*entry->slot) == entry->slot->place; });

    std::vector<MenuGroup> groups;
    for (const Category& place : places) {
        MenuGroup& group = groups.emplace_back(MenuGroup{place.name, iconPath(place.icons.first())});
        for (const PoolEntry* entry : entries) {
            if (groupOf(*entry->slot) == place.id)
                group.itens.push_back({entry->slot->label, entry->iconPath(), entry->callback});
        }
    }
    // Servidor was pushed last, so back() is that group. This must precede the removal of empty
    // groups, or Servidor would be lost when the terminal is its sole item.
    if (terminal)
        groups.back().itens.push_back({"Terminal", iconPath("options"), std::move(terminal)});
    std::erase_if(groups, [](const MenuGroup& group) { return group.itens.empty(); });
    return groups;
}

} // namespace velmo::topmenu
