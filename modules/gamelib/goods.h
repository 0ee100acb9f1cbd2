#pragma once

#include "gamelib/portrait.h"

namespace velmo {

class Widget;

/// What players store, sell and trade: a Pokémon by its species, or an item by its sprite.
struct Goods {
    bool isPokemon;
    QString name;
    int clientId;
};

/// For a row that holds a `portrait` and an `item`, of which one shows.
void showGoods(const Widget& row, const Resources& resources, const Goods& goods,
               PortraitFallback fallback = PortraitFallback::Mega);

} // namespace velmo
