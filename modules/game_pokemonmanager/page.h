#pragma once

#include "engine/core/text.h"
#include "engine/ui/widget.h"
#include "game_pokemonmanager/cache.h"
#include "game_pokemonmanager/tones.h"
#include "gamelib/channel.h"

namespace velmo {
class Resources;
}

namespace velmo::manager {

class PokemonManager;

/// What changed in the team, for the pages whose own state depends on it.
enum class TeamChange {
    /// A list begins: the members are sent again.
    ListBegins,
    /// A member or the end of its list arrived.
    MemberArrived,
    /// The server applied an EV plan or a vitamin; the member follows.
    StatsApplied,
    /// The player chose a member.
    Selected,
    /// The team was forgotten before a full request.
    Forgotten,
};

/// One page of the window: its tags on the manager's channel, its actions, its state, and its widgets. It lives as
/// long as the module; its widgets are made when it is first shown, and go with the window.
class Page {
public:
    explicit Page(PokemonManager& manager);
    virtual ~Page() = default;

    /// The manager's channel, made anew at every game start, on which the page handles its tags and sends.
    void listen(const Channel& channel);
    /// The page's widgets, just built; it binds its controls.
    void attach(const Widget& view);
    /// The window is gone.
    void detach();
    bool isDrawn() const { return bool(m_view); }

    /// Draws all of it from the cache; only while it is drawn.
    virtual void redraw() = 0;
    /// The page was switched to and has been drawn; here it asks for what it needs.
    virtual void enter() {}
    virtual void leave() {}
    /// The player chose another member while the page is on show.
    virtual void memberChanged() {}
    virtual void teamChanged(TeamChange) {}

protected:
    /// Routes the page's tags on `m_channel`.
    virtual void route() {}
    /// Binds the controls of `m_view`, which was just built.
    virtual void wire() {}
    virtual void unwire() {}

    const Pokemon& member() const { return m_cache.member(); }
    template<typename... Fields>
    void sendForMember(const char* command, const Fields&... fields) const
    {
        m_channel.send(command, m_cache.selected(), fields...);
    }
    /// A refusal of the server, shown with its text or `fallback` when it brings none.
    void refusal(const QString& tag, const QString& fallback, std::function<void()> then = {}) const;
    void fail(const QString& text) const;
    /// Redraws the window soon, once for all that arrives together.
    void redrawSoon() const;

    void showPortrait(const Widget& picture, const QString& name) const;
    /// They differ when the team has a gap.
    enum Numbering { ByIndex, ByPosition };
    /// Fills the title's strip with a card for each member, whose id is `prefix` and its number.
    /// `finish` may add to each.
    void drawStrip(const QString& prefix, Numbering numbering,
                   const std::function<void(const Widget&, const Pokemon&)>& finish = {}) const;

    PokemonManager& m_manager;
    Cache& m_cache;
    Channel m_channel;
    Widget m_view;
};

using PageMaker = std::unique_ptr<Page>(PokemonManager&);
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
