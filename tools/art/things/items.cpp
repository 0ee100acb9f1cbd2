/*
 * Turns an item's entry into a design, by filling in the game properties and then choosing how it
 * is drawn. `designItem` calls `readProperties` first, because each of the three ways to draw
 * copies the type into its design. A texture takes precedence over scenery, and scenery over a
 * drawing.
 */
#include "tools/art/things/items.h"

#include "tools/art/things/drawing.h"
#include "tools/art/things/grounds.h"
#include "tools/art/things/scenery.h"

namespace velmo::art {

namespace {

using enum ThingAttr;

// The words that the key "is" may list. Their attributes add up, so "container carried" sets both
// `Container` and `Pickupable`; one word can also set several.
const std::map<QString, std::vector<ThingAttr>> Traits{
    {"ground", {Ground, FullGround, NotMoveable}},
    {"wall", {OnBottom, NotWalkable, NotMoveable, BlockProjectile}},
    {"obstacle", {NotWalkable, NotMoveable}},
    {"fixed", {NotMoveable}},
    {"passage", {FloorChange, NotMoveable, NotPathable}},
    {"carried", {Pickupable}},
    {"bottom", {OnBottom}},
    {"top", {OnTop}},
    {"container", {Container}},
    {"stackable", {Stackable}},
    {"usable", {Usable}},
    {"forceUse", {ForceUse}},
    {"multiUse", {MultiUse, Usable}},
    {"writable", {Writable}},
    {"fluid", {FluidContainer}},
    {"rotatable", {Rotateable}},
    {"corpse", {LyingCorpse}},
};

void readProperties(ThingType& type, const Entry& entry)
{
    for (const QString& word : entry.words("is")) {
        for (const ThingAttr attribute : lookUp(Traits, word, "trait"))
            type.attributes.set(size_t(attribute));
    }
    // These attributes follow from the presence of a key, whatever its value, and so have no word
    // in `Traits`.
    const std::pair<const char*, ThingAttr> implied[]{{"light", ThingAttr::Light},
                                                      {"elevation", Elevation},
                                                      {"minimap", MinimapColor},
                                                      {"slot", Cloth},
                                                      {"market", Market}};
    for (const auto& [key, attribute] : implied)
        type.attributes.set(size_t(attribute), entry.has(key));

    type.light = {quint8(entry.bounded("light", 0, 0, 16)), entry.color("lightColor", QColor(0xffd9a0)).rgb()};
    type.elevation = entry.bounded("elevation", 0, 0, TileSize);
    type.groundCost = entry.bounded("cost", 100, 1, 1000);
    // Without the key the colour is fully transparent, and `rgba` keeps that alpha where `rgb`
    // would make it opaque.
    type.minimapColor = entry.color("minimap", QColor(0, 0, 0, 0)).rgba();
    type.clothSlot = entry.bounded("slot", 0, 0, 255);
    type.meanPrice = entry.bounded("price", 0, 0, 999'999'999);
    // The item is traded and shown under its own id.
    if (entry.has("market"))
        type.market = {.category = entry.bounded("market", 0, 1, 255), .tradeAs = type.id, .showAs = type.id};
}

} // namespace

Design designItem(ThingType type, const Entry& entry, Workspace& workspace, const QDir& folder)
{
    entry.allowOnly("id is texture borders scenery drawing svg glyph text color ink animated light lightColor "
                    "elevation cost minimap slot market price");
    readProperties(type, entry);
    if (entry.has("texture"))
        return designGround(type, entry);
    if (entry.has("scenery"))
        return designScenery(type, entry);

    const Drawing drawing(entry, workspace, folder);
    type.width = drawing.tiles().width();
    type.height = drawing.tiles().height();
    // The SVG's frames become either phases in time or patterns side by side. Three frames with
    // "animated" at 200 play for 200 milliseconds each; without the key they are three patterns.
    if (entry.has("animated")) {
        type.phases = drawing.frames();
        type.phaseDuration = std::chrono::milliseconds(entry.bounded("animated", 0, 1, 60000));
    } else {
        type.patternsX = drawing.frames();
    }
    // Only one of the two counts was set from the frames above, so the sum is the number of the
    // frame to show. The function keeps its own copy of the drawing.
    return {type, [drawing](Frame frame, double zoom) { return drawing.draw(frame.x + frame.phase, zoom); }};
}

} // namespace velmo::art
