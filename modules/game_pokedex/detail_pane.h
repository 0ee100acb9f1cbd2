#pragma once

#include "engine/ui/widget.h"
#include "game_pokedex/detail.h"

namespace velmo::pokemonmoves {
class PokemonMoves;
}

namespace velmo::pokedex {

/// The right half of the window: one species, or a notice in its place.
class DetailPane {
public:
    using NameHandler = std::function<void(const QString& name)>;

    /// The handlers hear of a click on a form, and on a registered member of the family.
    DetailPane(const Widget& pane, pokemonmoves::PokemonMoves& moves, NameHandler onForm, NameHandler onRelative);

    void renderDetail(const Detail& detail, const Stats& maxima) const;
    void showNotice(const QString& text) const;
    /// Back to the notice that it starts with.
    void reset() const { showNotice("Escolha um pokemon para ver os detalhes."); }

private:
    void showTab(const QString& name) const;
    void drawIdentity(const Detail& detail) const;
    void drawCatches(const Detail& detail) const;
    void drawForms(const Detail& detail) const;
    void drawStats(const Detail& detail, const Stats& maxima) const;
    void drawMoves(const Detail& detail) const;
    void drawFamily(const Detail& detail) const;
    void drawDrops(const Detail& detail) const;

    Widget m_pane;
    pokemonmoves::PokemonMoves& m_moves;
    NameHandler m_onForm;
    NameHandler m_onRelative;
};

} // namespace velmo::pokedex
