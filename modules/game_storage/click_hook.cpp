/*
 * Wraps the game's mouse action so that a click on scenery beside a PC becomes a click on the PC.
 * The client ids that count as a PC come from a record, and each new record replaces the set.
 */
#include "game_storage/click_hook.h"

#include "engine/world/map.h"
#include "game_interface/game_interface.h"

namespace velmo::storage {

void ClickHook::installClickHook(Module& module)
{
    auto& hook = module.module<interface::GameInterface>().processMouseAction;
    module.scope().wrap(hook, [this, &module](const auto& next, interface::MouseAction action) {
        const ThingPtr used = action.useThing;
        const bool onScenery = !used || used->has(ThingAttr::Ground) || used->has(ThingAttr::NotMoveable);
        // Creatures, movable items and a PC clicked directly keep their own action.
        if (onScenery && !action.creatureThing && !isPc(used) && action.autoWalkPos.isOnMap()) {
            if (const ItemPtr pc = findPcNear(module.game().map(), action.autoWalkPos))
                action.lookThing = action.useThing = pc;
        }
        // Passed on in every case, changed or not, so other clicks work as before.
        return next(action);
    });
}

void ClickHook::setIds(const Record& record)
{
    m_pcClientIds.clear();
    for (int field = 2; field <= record.size(); ++field) {
        if (const auto id = record.optionalNumber(field))
            m_pcClientIds.insert(*id);
    }
}

bool ClickHook::isPc(const ThingPtr& thing) const
{
    const ItemPtr item = thing ? thing->asItem() : nullptr;
    return item && m_pcClientIds.contains(item->id());
}

ItemPtr ClickHook::findPcNear(const Map& map, Position position) const
{
    // The picture reaches up and left of its tile: a PC at (10, 10) is found from (9, 9), (10, 9),
    // (9, 10) and (10, 10).
    for (const QPoint offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const Tile* tile = map.tile(position.translated(offset.x(), offset.y()));
        if (!tile)
            continue;
        const auto found = std::ranges::find_if(tile->items, [this](const ItemPtr& item) { return isPc(item); });
        if (found != tile->items.end())
            return *found;
    }
    return nullptr;
}

} // namespace velmo::storage
