#pragma once

#include "client_topmenu/bar_tables.h"
#include "engine/ui/widget.h"

#include <list>

namespace velmo::topmenu {

/// The drawer's category that stands for every placed button.
inline constexpr auto AllCategories = "*";

struct PoolEntry {
    QString id;
    Widget button;
    /// Negative for a button that was added at the front.
    int order = 0;
    Action callback;
    bool hidden = false;
    bool reported = false;
    /// Null without a place.
    const Slot* slot = nullptr;

    QString iconPath() const { return button.get("image").toString(); }
    /// Its rank within its place.
    int slotNumber() const;
};

/// The game buttons, and which of them has which slot.
class ButtonPool {
public:
    /// Null unless its button is alive.
    PoolEntry* find(const QString& id);
    PoolEntry& add(const QString& id, const Widget& button, bool front);

    /// Forgets destroyed buttons and gives the others their slots.
    void computeAssign();
    std::list<PoolEntry>& entries() { return m_entries; }

    /// The placed buttons that their owners show: those of a place in slot order or, with a search text,
    /// those of any place that match it, in their order of registration.
    std::vector<const PoolEntry*> entriesOf(const QString& place, const QString& search = {}) const;

private:
    PoolEntry* bestByWords(const Slot& slot, const QStringList& takenIcons);

    std::list<PoolEntry> m_entries;
    int m_counter = 0;
};

} // namespace velmo::topmenu
