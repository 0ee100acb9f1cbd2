/*
 * Converts hotkey settings between their forms: forItem builds one from an item, read and write go
 * from and to stored JSON, and makeItem turns a setting back into an item. read accepts loosely
 * typed values and puts defaults for what it cannot use, so it refuses no record.
 */
#include "game_hotkeys/hotkey_setting.h"

#include <QVariant>

namespace velmo::hotkeys {
namespace {

/// Any value may have been stored as a text.
QString asText(const QJsonValue& value)
{
    return value.toVariant().toString();
}

// "7" and 7 both give 7; a missing value, "abc" or 2.5 gives nothing.
std::optional<int> asNumber(const QJsonValue& value)
{
    bool valid = false;
    const int number = asText(value).toInt(&valid);
    return valid ? std::optional(number) : std::nullopt;
}

} // namespace

HotkeySetting HotkeySetting::forItem(const Item& item)
{
    return {.itemId = item.id(),
            .subType = item.has(ThingAttr::FluidContainer) ? std::optional(item.subType()) : std::nullopt,
            .useType = item.has(ThingAttr::MultiUse) ? UseType::WithCrosshair : UseType::Plain};
}

HotkeySetting HotkeySetting::read(const QJsonObject& stored)
{
    const QString flag = asText(stored["autoSend"]).trimmed().toLower();
    // Numbers outside 1 to 4, the range from OnSelf to OnSummon, end up as Plain: 0, -1 and 9 all
    // do.
    const int use = asNumber(stored["useType"]).value_or(0);
    return {.autoSend = flag == u"true" || flag == u"1",
            .itemId = asNumber(stored["itemId"]),
            .subType = asNumber(stored["subType"]),
            .useType = use > 0 && use <= int(UseType::OnSummon) ? UseType(use) : UseType::Plain,
            .value = asText(stored["value"])};
}

QJsonObject HotkeySetting::write() const
{
    QJsonObject stored{{"autoSend", autoSend}, {"value", value}};
    if (itemId)
        stored["itemId"] = *itemId;
    if (subType)
        stored["subType"] = *subType;
    if (useType != UseType::Plain)
        stored["useType"] = int(useType);
    return stored;
}

ItemPtr HotkeySetting::makeItem(const Things& things) const
{
    // An empty optional compares below any number, so a missing subtype, like a negative one,
    // becomes 1.
    return itemId ? std::make_shared<Item>(things, *itemId, subType >= 0 ? *subType : 1) : nullptr;
}

} // namespace velmo::hotkeys
