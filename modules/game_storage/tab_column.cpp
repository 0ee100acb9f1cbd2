/*
 * Turns the tab list held in the state into rows, each with a heading, a picture, a count and a
 * click that hands its index to the caller's function.
 */
#include "game_storage/tab_column.h"

#include "engine/core/resources.h"
#include "gamelib/formatting.h"

namespace velmo::storage {
namespace {

// Indexed by the value of Section, so the order here must follow that enum.
constexpr std::array SectionTitles{"POKEMONS", "ITENS", "MERCADO", "FORJA"};

// A tab named "Old Coins" looks for "old_coins" in the icons folder; empty when there is no such
// picture.
QString iconOf(Module& module, const Tab& tab)
{
    const QString path = picturePath(module.scope().folder() + "/icons", tab.name.toLower().replace(' ', '_'));
    return module.resources().hasPicture(path) ? path : QString();
}

} // namespace

void buildTabs(const PcContext& pc, const std::function<void(int tab)>& openTab)
{
    std::optional<Section> previous;
    pc.window["tabList"].fill("PCTab", pc.state.tabs, [&](const Widget& row, const Tab& tab) {
        const Section section = sectionOf(tab.index);
        // Sections 0, 0, 1 give a heading, none, a heading: the first row is compared with an
        // empty optional, which equals no section.
        row.set("heading",
                std::exchange(previous, section) == section ? "" : SectionTitles[static_cast<size_t>(section)]);
        const QString icon = iconOf(pc.module, tab);
        // The item stands in only where the picture is missing, and a negative id becomes 0.
        row.set("icon", icon).set("itemId", icon.isEmpty() ? std::max(0, tab.clientId) : 0);
        row.set("name", tab.name)
            .set("count", tab.count > 999 ? "999+" : amountText(tab.count))
            .set("empty", tab.count <= 0);

        const bool active = pc.state.isActive(tab.index);
        row["tabButton"].setOn(active).onClick([openTab, active, index = tab.index] {
            if (!active)
                openTab(index);
        });
    });
}

} // namespace velmo::storage
