/*
 * Chooses the pictures, icons and colours of the professions windows from fixed tables keyed by
 * category, item id or recipe id. The two show functions look an item up in their own table and
 * hand the result to one shared helper, which decides between picture and item. An id without an
 * entry gives an empty file name, and that emptiness is what selects the item instead.
 */
#include "game_profissoes/looks.h"

#include "engine/ui/widget.h"

#include <QHash>

namespace velmo::profissoes {
namespace {

void showItem(const Widget& view, int itemId, const QString& file)
{
    // Picture and item exclude each other, and both are set on each call so that a reused widget
    // keeps nothing from before. Item 5901 in a material slot gets wood.png and itemId 0; an id
    // without a picture gets an empty path and its own id, with negatives raised to 0.
    view.setImage(imagePath(file)).set("itemId", file.isEmpty() ? std::max(itemId, 0) : 0);
}

} // namespace

QString imagePath(const QString& file)
{
    // Empty has to stay empty: with the folder put in front, a missing picture would look like a
    // real path.
    return file.isEmpty() ? file : "/game_profissoes/images/" + file;
}

QString categoryIcon(const QString& category)
{
    static const QHash<QString, QString> CATEGORY_ICON{{"pokebolas", "pokeball_icon.png"},
                                                       {"varas", "fishing_icon.png"},
                                                       {"iscas", "fishing_icon.png"},
                                                       {"aparelhos", "device_icon.png"}};
    return CATEGORY_ICON.value(category);
}

QString outputImage(int itemId)
{
    static const QHash<int, QString> files{{39346, "base_ball.png"}, {26662, "pokeball.png"}, {26660, "greatball.png"},
                                           {26688, "utraball.png"},  {26820, "old-rod.png"},  {38897, "great-rod.png"},
                                           {38898, "super-rod.png"}, {38899, "ultra-rod.png"}};
    return files.value(itemId);
}

QString materialImage(int itemId)
{
    static const QHash<int, QString> files{
        {39358, "barra_ferro.png"},   {39356, "bolas_carvao.png"},   {1294, "small_stone.png"},
        {39346, "base_ball.png"},     {39342, "fruta_vermelha.png"}, {39339, "fruta_azul.png"},
        {39341, "fruta_amarela.png"}, {39344, "fruta_preta.png"},    {2120, "rope.png"},
        {5901, "wood.png"},           {27668, "water-gem.png"},      {27678, "water-pendant.png"},
        {27721, "water-orb.png"},     {26662, "pokeball.png"},       {26660, "greatball.png"},
        {26688, "utraball.png"}};
    return files.value(itemId);
}

Color rarityColor(const QString& recipeId)
{
    static const QHash<QString, QString> RARITY{
        {"pokeball", "#E8484A"},  {"greatball", "#45A8FF"}, {"ultraball", "#FFC83D"}, {"masterball", "#C46BE0"},
        {"great_rod", "#45A8FF"}, {"super_rod", "#FFC83D"}, {"ultra_rod", "#C46BE0"}};
    // Recipes without an entry share this one neutral colour, so a new recipe needs no entry to be
    // drawn.
    return RARITY.value(recipeId, "#8FA3B8");
}

void showProduct(const Widget& view, int itemId)
{
    showItem(view, itemId, outputImage(itemId));
}

void showMaterial(const Widget& view, int itemId)
{
    showItem(view, itemId, materialImage(itemId));
}

} // namespace velmo::profissoes
