/*
 * Keeps one mini window per open container, in a map keyed by the container. The signals connected
 * in init drive it: an opening creates a window or takes over that of the previous container, size
 * and item changes redraw it, and a closing drops its entry. The buttons only ask the engine's
 * containers to seek, close or go to the parent; the drawing follows from the signals that come
 * back.
 */
#include "game_containers/containers.h"

#include "engine/ui/item_widget.h"
#include "game_interface/game_interface.h"

VELMO_MODULE(game_containers, velmo::containers::ContainerWindows)

namespace velmo::containers {
namespace {

/// Counted from 1.
int pageOf(const Container& container, int index)
{
    // With a capacity of 20, index 45 is on page 1 + 45 / 20 = 3. An empty container asks for
    // index -1 and gets page 1; a capacity of 0 must not reach the division.
    return container.capacity > 0 ? 1 + std::max(index, 0) / container.capacity : 1;
}

} // namespace

void ContainerWindows::init()
{
    Containers& containers = game().containers();
    scope().on(containers.opened, [this](const auto& opened, const auto& previous) { onOpened(opened, previous); });
    scope().on(containers.closed, [this](const ContainerPtr& container) { m_windows.erase(container); });
    scope().on(containers.sizeChanged, [this](const ContainerPtr& container, int) { draw(container); });
    scope().on(containers.itemUpdated, [this](const ContainerPtr& container, const auto&...) { draw(container); });
    scope().onGameEnd([this] { clean(); });
    // Containers that were open before the module started send no opening, so they are picked up
    // here.
    reloadContainers();
}

void ContainerWindows::reloadContainers()
{
    clean();
    for (const auto& [id, container] : game().containers().all())
        onOpened(container, nullptr);
}

MiniWindow ContainerWindows::window(const ContainerPtr& container) const
{
    const auto found = m_windows.find(container);
    return found == m_windows.end() ? MiniWindow() : found->second.window;
}

void ContainerWindows::onOpened(const ContainerPtr& container, const ContainerPtr& previous)
{
    // Taken out before the new entry goes in, so the window changes its key without being
    // destroyed. A null previous finds nothing, and a new window is made.
    auto takenOver = m_windows.extract(previous);
    m_windows.emplace(container, takenOver ? std::move(takenOver.mapped()) : createWindow());

    const MiniWindow shown = window(container);
    shown.setId(format("container%d", container->id)).show();
    shown.set("title", capitalized(container->name)).set("capacity", container->capacity);
    shown.set("paged", container->hasPages);
    shown["upButton"].setVisible(container->hasParent);
    ItemWidget(shown["containerItemWidget"]).setItem(container->item);
    wire(shown, container);
    draw(container);
    shown.call("rewind");
    // Moving the window out leaves the node itself filled, so this still tells the two cases
    // apart. A window taken over keeps its height and place.
    if (!takenOver) {
        shown.call("fitItems", {int(container->items.size())});
        shown.scrollIntoView();
    }
}

ContainerWindows::OwnedWindow ContainerWindows::createWindow()
{
    const MiniWindow window(scope().create("ContainerWindow", module<interface::GameInterface>().getRightPanel()));
    window.setup(false);
    return {window, window.ownership()};
}

// Runs for a window taken over as well, because the handlers hold the container they act on.
void ContainerWindows::wire(const MiniWindow& window, const ContainerPtr& container)
{
    Containers& containers = game().containers();
    const auto turnPage = [&containers, container](int pages) {
        containers.seek(container->id, container->firstIndex + pages * container->capacity);
    };
    window.onClose([&containers, container, window] {
        containers.close(container);
        window.hide();
    });
    window["upButton"].onClick([&containers, container] { containers.openParent(container); });
    window["prevPageButton"].onClick([turnPage] { turnPage(-1); });
    window["nextPageButton"].onClick([turnPage] { turnPage(+1); });
}

void ContainerWindows::draw(const ContainerPtr& container)
{
    const MiniWindow shown = window(container);
    if (!shown)
        return;
    // One cell for each place of the page, so places without an item are drawn too.
    const auto slots = std::views::iota(0, container->capacity);
    itemsPanel(container).fill("ContainerSlot", slots, [&](const Widget& cell, int slot) {
        cell.setId(format("item%d", slot)).set("locked", !container->unlocked);
        ItemWidget(cell).setItem(container->itemAt(slot)).setItemPosition(container->slotPosition(slot));
    });

    const int page = pageOf(*container, container->firstIndex);
    // The last item's index decides: 40 items at 20 a page give index 39 and 2 pages, 41 give 3.
    const int pages = pageOf(*container, container->size - 1);
    shown["pagePanel"].set("page", page).set("pages", pages).setText(tr("Page %i of %i", page, pages));
}

} // namespace velmo::containers
