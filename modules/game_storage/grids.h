#pragma once

#include "game_storage/pc_context.h"

namespace velmo::storage {

/// The cells of a box and of an item tab, and all that is dragged into, among and out of them.
class Grids {
public:
    explicit Grids(PcContext& pc) : m_pc(pc) {}

    void buildPokeGrid();
    void buildItemGrid();

    /// Stores a dragged item of the player's; in slot 0 the server chooses where.
    bool deposit(const Drag& drag, int slot = 0);
    /// False when something else than a Pokémon of the shown box is dragged.
    bool movePokemon(const Drag& drag, int box, int slot);

private:
    void showPokemon(const Widget& cell, const StoredPokemon& pokemon);
    void wirePokemonCell(const Widget& cell, int slot);
    void wireItemCell(const Widget& cell, const std::optional<StoredItem>& item);
    void onDragEnd(const Drag& drag);

    PcContext& m_pc;
};

} // namespace velmo::storage
