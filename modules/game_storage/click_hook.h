#pragma once

#include "engine/world/thing.h"
#include "gamelib/module.h"

#include <set>

namespace velmo::storage {

/// Makes a click on any of the four tiles under a PC's picture act on the PC.
class ClickHook {
public:
    void installClickHook(Module& module);
    void setIds(const Record& record);

private:
    bool isPc(const ThingPtr& thing) const;
    ItemPtr findPcNear(const Map& map, Position position) const;

    std::set<qint64> m_pcClientIds;
};

} // namespace velmo::storage
