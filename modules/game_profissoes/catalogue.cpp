/*
 * Stores categories and recipes as their records arrive and answers the lookups that the views
 * make. A record with an id already stored replaces the old entry, so repeated sending updates
 * instead of duplicating. Recipes refer to their category by id alone and nothing checks that it
 * exists, so the two kinds of record may come in either order.
 */
#include "game_profissoes/catalogue.h"

#include "engine/core/text.h"
#include "gamelib/formatting.h"

#include <QHash>

namespace velmo::profissoes {
namespace {

// An entry counts only if its id and name are filled and its count is a number. Fields 12, 3, Iron
// and 5 become id 12, 3 needed and 5 in stock; a stock that cannot be parsed is taken as 0.
std::vector<ProfessionMaterial> readMaterials(const std::vector<Record>& entries)
{
    std::vector<ProfessionMaterial> materials;
    for (const Record& entry : entries) {
        const auto count = entry.optionalNumber(2);
        if (count && !entry.text(1).isEmpty() && !entry.text(3).isEmpty())
            materials.push_back({entry.integer(1), *count, parseNumber(entry.rest(4)).value_or(0), entry.text(3)});
    }
    return materials;
}

} // namespace

QString ProfessionRecipe::tooltip() const
{
    QString text =
        format("%s\nProduz: x%d\nTempo: %s\nExperiencia: +%d", name, outputCount, minutesText(duration), exp);
    if (!materials.empty())
        text += "\n\nMateriais:";
    for (const ProfessionMaterial& material : materials)
        text += format("\n  %s  %d/%d", material.name, material.have, material.count);
    return text;
}

void Catalogue::readCategory(const Record& record)
{
    const Category category{record.text(2), record.text(3, record.text(2)), record.text(4)};
    if (category.id.isEmpty())
        return;
    // Replacing in place keeps the category's position in the list.
    if (const auto known = std::ranges::find(m_categories, category.id, &Category::id); known != m_categories.end())
        *known = category;
    else
        m_categories.push_back(category);
}

void Catalogue::readRecipe(const Record& record, const QString& primary)
{
    // The whole recipe is replaced, so a field left out goes back to its default, such as 180
    // seconds, and not to the earlier value. The owner is settled now: if the primary profession
    // changes later, recipes without an owner keep the old one until they are read again.
    m_recipes[record.text(2)] = {.id = record.text(2),
                                 .category = record.text(3),
                                 .name = record.text(4),
                                 .outputId = record.integer(5),
                                 .outputCount = record.number(6),
                                 .duration = record.integer(7, 180),
                                 .minLevel = record.number(8),
                                 .exp = record.number(10, 1),
                                 .profession = record.filledText(11, primary),
                                 .materials = readMaterials(record.records(9, u';', u':'))};
}

const Category* Catalogue::selectedCategory() const
{
    if (m_categories.empty())
        return nullptr;
    // A selected id that matches no category falls back to the first. The pointer leads into the
    // vector, so do not keep it across readCategory(), which may reallocate.
    const auto found = std::ranges::find(m_categories, m_selected, &Category::id);
    return found == m_categories.end() ? &m_categories.front() : &*found;
}

const ProfessionRecipe* Catalogue::find(const QString& id) const
{
    const auto found = m_recipes.find(id);
    return found == m_recipes.end() ? nullptr : &found->second;
}

QString Catalogue::nameOf(const QString& id) const
{
    const ProfessionRecipe* recipe = find(id);
    return recipe ? recipe->name : id;
}

int Catalogue::productOf(const QString& id) const
{
    const ProfessionRecipe* recipe = find(id);
    return recipe ? recipe->outputId : 0;
}

int Catalogue::countRecipes(const QString& category) const
{
    return int(std::ranges::count_if(m_recipes, [&](const auto& entry) { return entry.second.category == category; }));
}

std::vector<ProfessionRecipe> Catalogue::orderedRecipes(const QString& category) const
{
    static const QHash<QString, QStringList> RECIPE_ORDER_BY_CATEGORY{
        {"pokebolas", {"base_ball", "pokeball", "greatball", "ultraball"}},
        {"varas", {"old_rod", "great_rod", "super_rod", "ultra_rod"}}};
    const QStringList fixed = RECIPE_ORDER_BY_CATEGORY.value(category);

    std::vector<ProfessionRecipe> recipes;
    for (const auto& [id, recipe] : m_recipes) {
        if (recipe.category == category)
            recipes.push_back(recipe);
    }
    // Listed recipes come first in their fixed places: in "pokebolas", base_ball is 0 and
    // ultraball 3, while an unlisted recipe gets 4 and follows them. Ties go by level, then name,
    // then id, which makes the order definite. A category with no fixed list gives every recipe 0,
    // so level decides.
    std::ranges::sort(recipes, {}, [&](const ProfessionRecipe& recipe) {
        const qsizetype place = fixed.indexOf(recipe.id);
        return std::tuple(place < 0 ? fixed.size() : place, recipe.minLevel, recipe.name, recipe.id);
    });
    return recipes;
}

} // namespace velmo::profissoes
