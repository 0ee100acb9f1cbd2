#pragma once

#include "engine/world/things.h"
#include "tools/sandbox/world_item.h"

namespace velmo::sandbox {

/// Things by the name, or the number, that a script gives. An unknown name throws `StepError`.
class Catalog {
public:
    explicit Catalog(const Things& things) : m_things(things) {}

    quint16 id(ThingCategory category, const QString& name) const;
    WorldItemPtr item(const QString& name, int count = 1) const;
    /// "NAME" or "NAME:COUNT": stacks of it, or that many of what does not stack.
    Pile items(const QString& order) const;

private:
    const Things& m_things;
};

} // namespace velmo::sandbox
