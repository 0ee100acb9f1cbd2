#pragma once

#include "engine/ui/widget.h"
#include "game_pokedex/detail.h"

#include <optional>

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

    /// The tab in view is drawn at once, the others when they are opened.
    void renderDetail(const Detail& detail, const Stats& maxima);
    void showNotice(const QString& text);
    /// Back to the notice that it starts with.
    void reset() { showNotice("Escolha um pokemon para ver os detalhes."); }

private:
    void showTab(const QString& name);
    void drawTab(const QString& name);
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
    QString m_tab;
    std::optional<Detail> m_detail;
    /// The tabs not drawn for `m_detail` yet; "Status" is drawn with the rest of the details.
    QStringList m_undrawn;
};

} // namespace velmo::pokedex
