#pragma once

#include "game_storage/pc_context.h"

namespace velmo::storage {

/// The search field, and the hits that cover the Pokémon and item tabs while it holds a text.
class SearchPage {
public:
    explicit SearchPage(PcContext& pc) : m_pc(pc) {}

    bool isActive() const { return !m_gSearch.isEmpty() && m_pc.state.tab >= PokemonTab; }
    /// True when the search across the PC has changed.
    bool onEdit(const QString& typed);
    void onResult(const Message& message) { m_gRes = SearchResult::read(message); }
    /// Ends it without telling the server.
    void clear();
    void buildSearch();

private:
    void showHit(const Widget& row, const PokemonHit& hit);
    void showHit(const Widget& row, const ItemHit& hit);
    void goToTab(int tab);

    PcContext& m_pc;
    QString m_gSearch;
    QString m_searchSent;
    std::optional<SearchResult> m_gRes;
};

} // namespace velmo::storage
