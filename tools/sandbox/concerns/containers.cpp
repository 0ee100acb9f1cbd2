/*
 * Keeps a map from window numbers to the containers the player has open, and tells the client when
 * what a window shows changes. Client requests and script steps end in open or close, the two
 * methods that write the map. Once a container may be on show, its contents change through insert
 * and remove; these and refresh hand the affected index to report, which sends either a message
 * about one slot or, through open, the whole page again.
 */
#include "tools/sandbox/concerns/containers.h"

namespace velmo::sandbox {
namespace {

/// The server opens and moves things from afar, so "near" is what the player can see.
constexpr int Reach = 8;

// A container that is exactly full counts as paged too: with capacity 20, the answer turns true at
// the 20th item, not the 21st.
bool hasPages(const WorldItem& container)
{
    return std::ssize(container.contents) >= container.capacity;
}

int indexIn(const WorldItem& container, const WorldItemPtr& item)
{
    return int(std::ranges::find(container.contents, item) - container.contents.begin());
}

// Fills the contents directly, without insert, because no window shows the new container yet. For
// the same reason toggle always opens it here. It takes the player's position so that
// closeOutOfReach can measure how far the player has walked from it.
void openListed(World& world, const Step& step, bool locked)
{
    const WorldItemPtr container = world.catalog().item("bag");
    container->name = step.text(0);
    container->capacity = std::clamp(step.integer(1), 0, 255);
    container->locked = locked;
    container->position = world.player().position;
    for (const QString& order : step.texts(2)) {
        for (const WorldItemPtr& item : world.catalog().items(order))
            container->contents.emplace_back(item)->parent = container;
    }
    world.part<OpenContainers>().toggle(container);
}

const Concern concern(Concern::of<OpenContainers>);

} // namespace

OpenContainers::OpenContainers(World& world) : m_world(world)
{
    world.on<client::CloseContainer>([this](const client::CloseContainer& request) { close(request.id); });
    world.on<client::OpenParent>([this](const client::OpenParent& request) {
        const WorldItemPtr container = containerAt(Position::containerSlot(request.id, 0));
        if (const WorldItemPtr parent = container ? container->parent.lock() : nullptr)
            open(parent, request.id);
    });
    world.on<client::SeekContainer>([this](const client::SeekContainer& request) {
        if (const WorldItemPtr container = containerAt(Position::containerSlot(request.id, 0)))
            open(container, request.id, request.firstIndex);
    });
    world.scope().on(world.playerMoved, [this] { closeOutOfReach(); });

    Rules& rules = world.rules();
    rules.step("container NAME CAPACITY [ITEMS...]", [&world](const Step& step) { openListed(world, step, false); });
    rules.step("locked-container NAME CAPACITY [ITEMS...]",
               [&world](const Step& step) { openListed(world, step, true); });
    rules.step("close-container NUMBER", [this](const Step& step) { close(quint8(step.integer(0))); });
}

void OpenContainers::open(const WorldItemPtr& container, quint8 id, int firstIndex)
{
    if (id >= protocol::MaxContainers)
        return;
    const int size = int(container->contents.size());
    // A capacity of 0 would divide by zero below. The index is brought back to an existing item,
    // then down to the start of its page: 25 items, capacity 20 and a request for 30 give 24, then
    // 20.
    const int pageSize = std::max(container->capacity, 1);
    firstIndex = std::min(firstIndex, std::max(size - 1, 0)) / pageSize * pageSize;
    m_windows[id] = {container, firstIndex};

    server::ContainerOpen message{.id = id,
                                  .item = container->data(),
                                  .name = container->name,
                                  .capacity = quint8(container->capacity),
                                  .hasParent = !container->parent.expired(),
                                  .unlocked = !container->locked,
                                  .hasPages = hasPages(*container),
                                  .size = quint16(size),
                                  .firstIndex = quint16(firstIndex)};
    for (int index = firstIndex; index < std::min(size, firstIndex + container->capacity); ++index)
        message.items.push_back(container->contents[index]->data());
    m_world.send(message);
}

void OpenContainers::toggle(const WorldItemPtr& container)
{
    const auto shown =
        std::ranges::find(m_windows, container, [](const auto& entry) { return entry.second.container; });
    if (shown != m_windows.end()) {
        close(shown->first);
        return;
    }
    // Picks the lowest free number. When all below MaxContainers are taken, the loop stops there
    // and open ignores the request.
    quint8 id = 0;
    while (m_windows.contains(id))
        ++id;
    open(container, id);
}

void OpenContainers::close(quint8 id)
{
    if (m_windows.erase(id))
        m_world.send(server::ContainerClose{id});
}

void OpenContainers::closeOutOfReach()
{
    // Loops over a copy, since close erases from m_windows. A bag within a bag is judged by the
    // outermost one, and a position that is valid but not on the map keeps its window open however
    // far the player goes.
    for (const auto& [id, window] : std::map(m_windows)) {
        WorldItemPtr outermost = window.container;
        while (const WorldItemPtr parent = outermost->parent.lock())
            outermost = parent;
        const Position position = outermost->position;
        if (!position.isValid() || (position.isOnMap() && !position.isInRange(m_world.player().position, Reach, Reach)))
            close(id);
    }
}

const OpenContainers::Window* OpenContainers::windowAt(Position slot) const
{
    for (const auto& [id, window] : m_windows) {
        if (slot == Position::containerSlot(id, slot.z))
            return &window;
    }
    return nullptr;
}

WorldItemPtr OpenContainers::containerAt(Position slot) const
{
    const Window* window = windowAt(slot);
    return window ? window->container : nullptr;
}

WorldItemPtr OpenContainers::itemAt(Position slot) const
{
    // The slot counts from the start of the page: on a page that begins at 20, slot 3 is
    // contents[23].
    const Window* window = windowAt(slot);
    if (!window || window->firstIndex + slot.z >= std::ssize(window->container->contents))
        return nullptr;
    return window->container->contents[window->firstIndex + slot.z];
}

void OpenContainers::insert(const WorldItemPtr& container, const WorldItemPtr& item)
{
    // Taken before the push, as reaching the capacity changes hasPages and each window then needs
    // a new ContainerOpen.
    const bool hadPages = hasPages(*container);
    container->contents.push_back(item);
    item->parent = container;
    report(container, indexIn(*container, item), hadPages != hasPages(*container), [&](quint8 id, quint16 slot) {
        m_world.send(server::ContainerAdd{id, slot, item->data()});
    });
}

void OpenContainers::remove(const WorldItemPtr& item)
{
    const WorldItemPtr container = std::exchange(item->parent, {}).lock();
    const bool hadPages = hasPages(*container);
    // The index must be found before the erase, while the item is still in the list.
    const int index = indexIn(*container, item);
    std::erase(container->contents, item);
    report(container, index, hadPages != hasPages(*container), [&](quint8 id, quint16 slot) {
        server::ContainerRemove message{id, slot};
        // Items behind the gap have moved up by now, so the last slot of the page may hold one
        // that was not on it before. With 25 items, capacity 20 and slot 3 removed on the first
        // page, that is the former contents[20], now at 19.
        const WorldItemPtr last = itemAt(Position::containerSlot(id, container->capacity - 1));
        if (last && slot < container->capacity)
            message.last = last->data();
        m_world.send(message);
    });
}

void OpenContainers::refresh(const WorldItemPtr& item)
{
    const WorldItemPtr container = item->parent.lock();
    report(container, indexIn(*container, item), false, [&](quint8 id, quint16 slot) {
        if (slot < container->capacity)
            m_world.send(server::ContainerUpdate{id, slot, item->data()});
    });
}

void OpenContainers::report(const WorldItemPtr& container, int index, bool repaged,
                            const std::function<void(quint8, quint16)>& send)
{
    for (const auto& [id, window] : std::map(m_windows)) {
        if (window.container != container)
            continue;
        // With capacity 20, 21 items and the second page open, removing one leaves 20: hasPages
        // stays true, but the page starting at 20 is empty, and open falls back to the one at 0. A
        // removal before firstIndex shifts every slot on the page, so that sends it anew as well.
        const bool pageIsGone = window.firstIndex > 0 && window.firstIndex >= std::ssize(container->contents);
        if (repaged || pageIsGone || index < window.firstIndex)
            open(container, id, window.firstIndex);
        else
            send(id, quint16(index - window.firstIndex));
    }
}

} // namespace velmo::sandbox
