/*
 * Turns a creature's words and colours into a clay monster and frames it for a tile. designMonster
 * reads the recipe once; its closure then builds the figure twice for a picture, standing to set
 * the camera and in the phase's step to be drawn. Since the camera depends on the standing figure
 * alone, the creature keeps its size and place while it walks.
 */
#include "tools/art/things/species.h"

#include "tools/art/figures/camera.h"
#include "tools/art/figures/monster.h"

namespace velmo::art {

namespace {

// Phase 0 is the standing pose that also sets the camera; the others are a stride and its
// opposite.
constexpr std::array<float, 3> Steps{0, 1, -1};

/// North, east and south. No view is straight on, least of all for a long body, which would hide behind its head.
std::array<float, 3> turnsOf(const Monster& monster)
{
    return {monster.prone ? 150.f : 160.f, 66, monster.prone ? -38.f : -22.f};
}

struct Recipe {
    std::vector<Shaper> shapers;
    std::array<QRgb, 3> colors;

    // The shapers run in the order of the words, each on what the earlier ones left, and the eyes
    // come after them all.
    Monster build(float step) const
    {
        Monster monster{.main = colors[0], .second = colors[1], .accent = colors[2], .step = step};
        for (const Shaper shaper : shapers)
            shaper(monster);
        addEyes(monster);
        return monster;
    }
};

Recipe readRecipe(const Entry& entry)
{
    Recipe recipe;
    // The first word names the body plan and the later ones features, so the order in the file
    // matters.
    for (const QString& word : entry.words("body"))
        recipe.shapers.push_back(recipe.shapers.empty() ? lookUp(bodyPlans(), word, "body plan")
                                                        : lookUp(features(), word, "feature"));
    const QStringList colors = entry.words("colors");
    // This comes before the loop below, which reads exactly three colours.
    if (recipe.shapers.empty() || colors.size() != 3)
        entry.fail("a creature has a \"body\" and three \"colors\"");
    for (size_t index = 0; index < recipe.colors.size(); ++index)
        recipe.colors[index] = parseColor(colors[qsizetype(index)]).rgb();
    return recipe;
}

/// Frames the standing figure at one scale for all directions, as large as the tile allows times `size`.
Camera cameraFor(const Monster& standing, int facing, double size)
{
    constexpr double Room = 60;
    constexpr double Bottom = 60;
    constexpr double LargestScale = 1.3;
    double scale = LargestScale;
    for (const float turn : turnsOf(standing)) {
        const QRectF box = Camera{turn}.bounds(standing.clay);
        // The tightest direction wins. A box 75 wide allows 60 / 75 = .8, and one from -70 to 2
        // allows 57 / (6 + 70) = .75.
        scale = std::min({scale, Room / box.width(), (Room - 3) / (std::max(box.bottom(), 6.0) - box.top())});
    }
    // The facing is an index into three angles, so it must be 0, 1 or 2.
    Camera camera{.turn = turnsOf(standing)[size_t(facing)], .scale = float(scale * size)};
    const QRectF box = camera.bounds(standing.clay);
    // At full size and a scale of .8, a box that ends at 10 puts the origin at 60 - 8 = 52, and
    // the feet at 60.
    camera.origin = {camera.side / 2 - box.center().x() * camera.scale,
                     Bottom - std::max(box.bottom() * camera.scale, 6 * scale)};
    return camera;
}

} // namespace

std::vector<Entry> readSpecies(Workspace& workspace)
{
    const Entry manifest = workspace.readManifest(workspace.source().filePath("data/species.json"));
    const QJsonArray species = manifest["species"].toArray();
    std::vector<Entry> rows;
    for (const QJsonValue& row : species)
        rows.push_back(manifest.child(row["name"].toString(), row));
    return rows;
}

Design designMonster(ThingType type, const Entry& entry)
{
    type.patternsX = West + 1;
    type.phases = Steps.size();
    const auto draw = [recipe = readRecipe(entry), size = entry.bounded("size", 100, 40, 100) / 100.0](Frame frame,
                                                                                                       double zoom) {
        return cameraFor(recipe.build(0), frame.x, size).picture(recipe.build(Steps[size_t(frame.phase)]).clay, zoom);
    };
    return {.type = type, .draw = draw, .symmetric = true};
}

} // namespace velmo::art
