/*
 * Hands the module's calls on to the move bar and the move icons, and draws a move's icon on
 * widgets of other windows.
 */
#include "game_pokemonmoves/pokemonmoves.h"

#include "engine/ui/mouse.h"

VELMO_MODULE(game_pokemonmoves, velmo::pokemonmoves::PokemonMoves)

namespace velmo::pokemonmoves {

void PokemonMoves::createMenu()
{
    m_bar->createMenu(ui().mouse().position());
}

MoveIcons& PokemonMoves::icons()
{
    return m_icons ? *m_icons : m_icons.emplace(resources(), scope().folder());
}

bool PokemonMoves::applyMoveIcon(const Widget& widget, const QString& moveName, int size)
{
    if (!widget)
        return false;
    if (size > 0)
        widget.set("implicitWidth", size).set("implicitHeight", size).setSize({size, size});
    // The glyph child is looked up first, so drawing again on the same widget does not add a
    // second.
    Widget glyph = widget.find("velmoGlyph");
    if (!glyph)
        glyph = widget.add("TintedPicture", "velmoGlyph").fillParent();
    getMoveIcon(moveName).draw(widget, glyph);
    return true;
}

} // namespace velmo::pokemonmoves
