/*
 * Sets both pictures on each call and empties the one it hides, so a reused row shows nothing of
 * its former goods.
 */
#include "gamelib/goods.h"

#include "engine/ui/widget.h"

namespace velmo {

void showGoods(const Widget& row, const Resources& resources, const Goods& goods, PortraitFallback fallback)
{
    row["portrait"]
        .setImage(goods.isPokemon ? portraitPath(resources, goods.name, fallback) : QString())
        .setVisible(goods.isPokemon);
    row["item"].set("itemId", goods.isPokemon ? 0 : goods.clientId).setVisible(!goods.isPokemon);
}

} // namespace velmo
