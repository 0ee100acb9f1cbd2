/*
 * Keeps the registered buttons and shares the slots of the layout among them. `computeAssign`
 * starts afresh each time: it drops dead buttons, matches by id, and fills what is left by words.
 * `entriesOf` reads the result, so the assignment must be computed again after buttons or their
 * hidden flags change.
 */
#include "client_topmenu/button_pool.h"

namespace velmo::topmenu {

// Counts from 1, so "Combo", the third slot of "atalhos", gives 3. The entry must have a slot, and
// it must point into `layout()`.
int PoolEntry::slotNumber() const
{
    return int(
        std::count_if(layout().data(), slot + 1, [this](const Slot& other) { return other.place == slot->place; }));
}

PoolEntry* ButtonPool::find(const QString& id)
{
    const auto found =
        std::ranges::find_if(m_entries, [&](const PoolEntry& entry) { return entry.id == id && entry.button; });
    return found != m_entries.end() ? &*found : nullptr;
}

PoolEntry& ButtonPool::add(const QString& id, const Widget& button, bool front)
{
    // Each later button at the front gets a lower number, -3 before -1, so the newest comes first.
    ++m_counter;
    return m_entries.emplace_back(PoolEntry{id, button, front ? -m_counter : m_counter});
}

void ButtonPool::computeAssign()
{
    // Pointers to the removed entries end here. Those to the others stay valid, as the entries
    // live in a list.
    m_entries.remove_if([](const PoolEntry& entry) { return !entry.button; });
    for (PoolEntry& entry : m_entries)
        entry.slot = nullptr;

    QStringList takenIcons;
    // Refuses a missing, hidden or already placed button, so an entry holds one slot at most.
    const auto place = [&](PoolEntry* entry, const Slot& slot) {
        if (!entry || entry->hidden || entry->slot)
            return false;
        entry->slot = &slot;
        // Empty paths are left out, or one placed button without a picture would bar the others
        // like it from the word pass.
        if (!entry->iconPath().isEmpty())
            takenIcons << entry->iconPath();
        return true;
    };

    // Words wait until every slot has tried its ids. Otherwise an early slot could take by tooltip
    // a button that a later slot names.
    std::vector<const Slot*> empty;
    for (const Slot& slot : layout()) {
        if (std::ranges::none_of(slot.ids, [&](const QString& id) { return place(find(id), slot); }))
            empty.push_back(&slot);
    }
    for (const Slot* slot : empty)
        place(bestByWords(*slot, takenIcons), *slot);
}

PoolEntry* ButtonPool::bestByWords(const Slot& slot, const QStringList& takenIcons)
{
    PoolEntry* best = nullptr;
    for (PoolEntry& entry : m_entries) {
        // A picture already on the bar marks a likely double, so its button is passed over. Among
        // the matches the lowest order wins.
        if (entry.slot || entry.hidden || takenIcons.contains(entry.iconPath()) || (best && best->order < entry.order))
            continue;
        const QString text = entry.id + u' ' + entry.button.tooltip();
        if (containsAny(text, slot.words) && !containsAny(text, slot.exclude))
            best = &entry;
    }
    return best;
}

std::vector<const PoolEntry*> ButtonPool::entriesOf(const QString& place, const QString& search) const
{
    std::vector<const PoolEntry*> listed;
    for (const PoolEntry& entry : m_entries) {
        if (!entry.slot || !entry.button.isShown())
            continue;
        // A search looks through every place and ignores the one asked for.
        if (search.isEmpty()
                ? place == AllCategories || place == entry.slot->place
                : containsAny(entry.slot->label + u' ' + entry.id + u' ' + entry.button.tooltip(), {search}))
            listed.push_back(&entry);
    }
    std::ranges::stable_sort(
        listed, {}, [&](const PoolEntry* entry) { return search.isEmpty() ? entry->slotNumber() : entry->order; });
    return listed;
}

} // namespace velmo::topmenu
