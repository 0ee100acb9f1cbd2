/*
 * Draws the category buttons and the recipe cards of the selected category. Both functions ask the
 * catalogue which category is selected, so they agree as long as both are called after a change.
 * Clicks only pass an id to onPick; the highlight and the cards follow when the caller has updated
 * the catalogue and refreshes.
 */
#include "game_profissoes/catalogue_view.h"

#include "game_profissoes/looks.h"
#include "gamelib/formatting.h"

namespace velmo::profissoes {
namespace {

void drawRecipeCard(const Widget& card, const ProfessionRecipe& recipe, const Career& career)
{
    const QString level = format("NIVEL %d", recipe.minLevel);
    // Only a level that is too low disables the card. Missing materials merely leave "ready" off,
    // so such a recipe can still be opened.
    card.setId(recipe.id).setEnabled(recipe.isUnlocked(career)).setTooltip(recipe.tooltip());
    card.set("rarity", rarityColor(recipe.id)).set("ready", recipe.isReady(career));
    showProduct(card["product"], recipe.outputId);
    card["productTitle"].setText(short_text(recipe.name.toUpper(), 16, "."));
    card["productAmount"].setText(format("x%d  -  %s", recipe.outputCount, minutesText(recipe.duration)));
    card["productLevel"].setText(recipe.minLevel > 0 ? level : "LIVRE");
    card["productExp"].setText(format("+%d EXP", recipe.exp));
    card["productLock"].setText(level);
}

} // namespace

void refreshCategories(const Widget& window, const Catalogue& catalogue, const Pick& onPick)
{
    const Category* selected = catalogue.selectedCategory();
    window["products"].setText(selected ? "RECEITAS - " + selected->name.toUpper() : QString("RECEITAS"));

    std::vector<std::pair<Category, int>> rows;
    for (const Category& category : catalogue.categories())
        rows.emplace_back(category, catalogue.countRecipes(category.id));
    // `current` comes from selectedCategory() and not from the raw selection, so the first button
    // is checked when nothing has been picked yet. Without any category it is empty.
    window["categoryList"].setRows(std::move(rows), [onPick, current = selected ? selected->id : QString()](
                                                        const Widget& button, const auto& row) {
        const auto& [category, count] = row;
        const ProfessionInfo owner = ProfessionInfo::of(category.profession);
        button.setId(category.id).setChecked(category.id == current).setImage(imagePath(categoryIcon(category.id)));
        // A category without recipes stays in the list, marked as coming soon in place of a count.
        button.setText(category.name.toUpper() + (count > 0 ? format(" (%d)", count) : QString(" - EM BREVE")));
        button.set("owner", owner.isKnown() ? owner.color : palette::idle);
        button.onClick([onPick, id = category.id] { onPick(id); });
    });
}

void refreshRecipes(const Widget& window, const Catalogue& catalogue, const Career& career, const Pick& onPick)
{
    const Category* category = catalogue.selectedCategory();
    std::vector<ProfessionRecipe> recipes;
    const Widget notice = window["recipeEmpty"];
    // Having no profession is tested first, so that message wins even when categories and recipes
    // have already arrived. In the first two branches the list stays empty, which is what makes
    // the notice visible.
    if (!career.hasProfession()) {
        notice.setText("Voce ainda nao possui uma profissao. Clique em ESCOLHER no topo para comecar.");
    } else if (!category) {
        notice.setText("Carregando receitas...");
    } else {
        // Set in advance; it shows only if the category turns out to have no recipes.
        notice.setText("Receitas desta categoria em breve.");
        recipes = catalogue.orderedRecipes(category->id);
    }
    notice.setVisible(recipes.empty());

    // This count and the caption below must be done before the list is moved into setRows(). Four
    // recipes of which two are ready give "4 RECEITAS  -  2 PRONTA(S)".
    const auto ready = std::ranges::count_if(recipes, [&](const ProfessionRecipe& one) { return one.isReady(career); });
    window["recipeCount"].setText(recipes.empty() ? QString()
                                                  : format("%d %s  -  %d PRONTA(S)", recipes.size(),
                                                           recipes.size() == 1 ? "RECEITA" : "RECEITAS", ready));
    // The row function takes copies of the career and the callback, so it does not rely on the
    // caller's objects if a row is drawn later.
    window["recipeList"].setRows(std::move(recipes),
                                 [career, onPick](const Widget& card, const ProfessionRecipe& recipe) {
                                     drawRecipeCard(card, recipe, career);
                                     card.onClick([onPick, id = recipe.id] { onPick(id); });
                                 });
}

} // namespace velmo::profissoes
