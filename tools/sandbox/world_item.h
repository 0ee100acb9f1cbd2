#pragma once

#include "engine/world/protocol/world.h"

#include <memory>

namespace velmo::sandbox {

struct WorldItem;
using WorldItemPtr = std::shared_ptr<WorldItem>;
using Pile = std::vector<WorldItemPtr>;

/// An item as the server knows it.
struct WorldItem {
    static constexpr int MaxStack = 100;

    int id = 0;
    /// Invalid for an id that the things file lacks.
    const ThingType* type = nullptr;
    QString name;
    int count = 1;
    /// What is written on it.
    QString text;
    /// An object of a script: it stays where it is, whatever its type.
    bool fixed = false;

    /// It lies either in a container or at a position: a tile or an inventory slot.
    std::weak_ptr<WorldItem> parent;
    Position position;

    Pile contents;
    /// The slots of a page. A container grows further pages as it fills.
    int capacity = 20;
    bool locked = false;

    bool has(ThingAttr attribute) const { return type->has(attribute); }
    protocol::ItemData data() const { return {quint16(id), quint16(count)}; }
};

} // namespace velmo::sandbox
