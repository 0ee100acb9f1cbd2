#pragma once

#include "engine/core/text.h"
#include "engine/ui/widget.h"
#include "game_pokemonmanager/cache.h"
#include "game_pokemonmanager/tones.h"

namespace velmo {
class Resources;
}

namespace velmo::manager {

class PokemonManager;

/// One page of the window. It is made when it is first shown, and binds its controls in its constructor.
class Page {
public:
    Page(PokemonManager& manager, const Widget& view);
    virtual ~Page() = default;

    /// Draws all of it from the cache.
    virtual void redraw() = 0;
    /// The page was switched to and has been drawn; here it asks for what it needs.
    virtual void enter() {}
    virtual void leave() {}
    /// The player chose another member.
    virtual void memberChanged() {}

protected:
    const Pokemon& member() const { return m_cache.member(); }
    void showPortrait(const Widget& picture, const QString& name) const;
    /// They differ when the team has a gap.
    enum Numbering { ByIndex, ByPosition };
    /// Fills the title's strip with a card for each member, whose id is `prefix` and its number.
    /// `finish` may add to each.
    void drawStrip(const QString& prefix, Numbering numbering,
                   const std::function<void(const Widget&, const Pokemon&)>& finish = {}) const;

    PokemonManager& m_manager;
    Cache& m_cache;
    Widget m_view;
};

using PageMaker = std::unique_ptr<Page>(PokemonManager&, const Widget& view);
PageMaker makeProfilePage, makeSummaryPage, makeAttributesPage, makeVitaminsPage, makeMovesPage, makeAbilitiesPage,
    makeHeldPage, makeFriendshipPage, makeIncubatorsPage, makeEvolutionPage;

const Widget& write(const Widget& label, const FormatArg& text);
const Widget& write(const Widget& label, const FormatArg& text, Color color);
/// For a `PMBar`.
const Widget& drawBar(const Widget& bar, double ratio, Color color);
/// For a `PMCard`.
void paintCard(const Widget& card, Color accent, Color border);
/// Shows a sprite on an item view, or hides the view when there is none.
void showItem(const Widget& view, int clientId);
/// "stem1", "stem2"... for the indexes 0, 1...
QString numbered(const QString& stem, int index);
/// The picture of a species, under the name that "|" and ":" cannot break.
QString portraitOf(const Resources& resources, const QString& name);
/// A picture of the module's images folder.
QString managerImage(const QString& name);

} // namespace velmo::manager
