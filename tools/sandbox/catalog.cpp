/*
 * Turns the names in scripts into thing numbers and items. items() builds on item(), and both
 * resolve names through id().
 */
#include "tools/sandbox/catalog.h"

#include "engine/core/format.h"
#include "tools/sandbox/step.h"

namespace velmo::sandbox {

quint16 Catalog::id(ThingCategory category, const QString& name) const
{
    // A number that fits 16 bits is returned without a lookup. "70000" does not fit, so it is
    // looked up as a name.
    bool isNumber = false;
    if (const quint16 number = name.toUShort(&isNumber); isNumber)
        return number;
    const ThingType& type = m_things.type(category, name);
    if (!type.isValid())
        throw StepError(format("the things file has no \"%s\"", name));
    return quint16(type.id);
}

WorldItemPtr Catalog::item(const QString& name, int count) const
{
    const int itemId = id(ThingCategory::Item, name);
    const ThingType& type = m_things.type(ThingCategory::Item, itemId);
    return std::make_shared<WorldItem>(
        WorldItem{.id = itemId, .type = &type, .name = type.name.isEmpty() ? name : type.name, .count = count});
}

Pile Catalog::items(const QString& order) const
{
    constexpr qint64 MostItems = 1000;
    const WorldItemPtr model = item(order.section(u':', 0, 0));
    const qint64 stack = model->has(ThingAttr::Stackable) ? WorldItem::MaxStack : 1;
    qint64 left = order.contains(u':') ? toNumber(order.section(u':', 1)) : 1;
    Pile pile;
    // If MaxStack is 100, "coin:250" gives piles of 100, 100 and 50. The limit is 1000 stacks, and
    // a count of zero or less gives an empty pile.
    for (left = std::min(left, MostItems * stack); left > 0; left -= stack) {
        pile.push_back(std::make_shared<WorldItem>(*model));
        pile.back()->count = int(std::min(left, stack));
    }
    return pile;
}

} // namespace velmo::sandbox
