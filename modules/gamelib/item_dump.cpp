/*
 * Writes an item type to the log as a framed table. `pdumpItemId` first makes sure there is a type
 * to show, then logs the heading and hands lists of names and values to `dumpGroup`, directly or
 * through `dumpAttributes`. The frame stays straight only while the row formats and the frame line
 * have the same width.
 */
#include "gamelib/item_dump.h"

#include "engine/core/log.h"
#include "engine/world/things.h"

namespace velmo {
namespace {

// Rows must come out as wide as this line. A property row is 4 + 25 + 3 + 24 + 2 = 58 characters,
// and a title row is 5 + 51 + 2 = 58.
constexpr auto FrameLine = "+--------------------------------------------------------+";
// Must equal the width in the `%-24s` of the property row: the format pads short values but does
// not cut long ones.
constexpr int ValueWidth = 24;

struct Property {
    const char* name;
    FormatArg value;
};

// The list is read only during the call, so callers can pass a braced list of temporaries.
void dumpGroup(const char* title, std::initializer_list<Property> properties)
{
    log::info("| >> %-51s |", title);
    log::info(FrameLine);
    for (const Property& property : properties)
        log::info("|   %-25s : %-24s |", property.name, property.value.text().left(ValueWidth));
    log::info(FrameLine);
}

void dumpAttributes(const ThingType& type)
{
    using enum ThingAttr;
    // Gives text rather than a bool, so a flag is logged as a word.
    const auto has = [&](ThingAttr attribute) { return type.has(attribute) ? "true" : "false"; };
    // clang-format off
    dumpGroup("MOVEMENT PROPERTIES", {
        {"Ground", has(Ground)}, {"GroundBorder", has(GroundBorder)}, {"OnBottom", has(OnBottom)},
        {"OnTop", has(OnTop)}, {"NotWalkable", has(NotWalkable)}, {"NotMoveable", has(NotMoveable)},
        {"NotPathable", has(NotPathable)}, {"BlockProjectile", has(BlockProjectile)}});
    dumpGroup("INTERACTIONS", {
        {"Pickupable", has(Pickupable)}, {"Usable", has(Usable)}, {"Container", has(Container)},
        {"Stackable", has(Stackable)}, {"ForceUse", has(ForceUse)}, {"MultiUse", has(MultiUse)},
        {"Writable", has(Writable)}, {"Chargeable", has(Chargeable)}, {"WritableOnce", has(WritableOnce)},
        {"FluidContainer", has(FluidContainer)}, {"Splash", has(Splash)}, {"Hangable", has(Hangable)},
        {"Rotateable", has(Rotateable)}, {"Market", has(Market)}});
    // The last three rows are values, not flags. `Elevation` tells whether the attribute is there
    // and `elevation` how much it is, and the colour is written as "#rrggbb".
    dumpGroup("SPECIFICATIONS / FLAGS", {
        {"Translucent", has(Translucent)}, {"Displacement", has(Displacement)}, {"Elevation", has(Elevation)},
        {"FloorChange", has(FloorChange)}, {"LyingCorpse", has(LyingCorpse)}, {"AnimateAlways", has(AnimateAlways)},
        {"MinimapColor", has(MinimapColor)}, {"LensHelp", has(LensHelp)}, {"FullGround", has(FullGround)},
        {"Look", has(Look)}, {"Cloth", has(Cloth)}, {"clothSlot", type.clothSlot}, {"elevation", type.elevation},
        {"minimapColor", QColor(type.minimapColor).name()}});
    // clang-format on
}

} // namespace

void pdumpItemId(const Things& things, std::optional<int> itemId)
{
    if (!itemId)
        return log::error("pdumpItemId: No itemId provided.");
    const ThingType& type = things.type(ThingCategory::Item, *itemId);
    // The lookup returns a reference for an unknown id too, so this check has to come before any
    // field is logged.
    if (!type.isValid())
        return log::error("pdumpItemId: Item %d not found.", *itemId);

    log::info(" ");
    log::info(FrameLine);
    log::info("| DUMPING ITEM ID: %-37d |", type.id);
    log::info(FrameLine);
    // The category is an enumeration and is cast to be logged as its number.
    dumpGroup("BASIC INFORMATION", {{"id", type.id}, {"name", type.name}, {"category", int(type.category)}});
    dumpGroup("DIMENSIONS AND TEXTURES", {{"width", type.width},
                                          {"height", type.height},
                                          {"layers", type.layers},
                                          {"phases", type.phases},
                                          {"patternsX", type.patternsX},
                                          {"patternsY", type.patternsY},
                                          {"displacement.x", type.displacement.x()},
                                          {"displacement.y", type.displacement.y()}});
    dumpAttributes(type);
    log::info(FrameLine);
    log::info(" ");
}

} // namespace velmo
