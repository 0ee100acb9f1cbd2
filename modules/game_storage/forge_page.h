#pragma once

#include "game_storage/pc_context.h"

namespace velmo::storage {

/// Merges Pokémon of one species into one. Only the way of paying is chosen here; the server keeps the rest.
class ForgePage {
public:
    explicit ForgePage(PcContext& pc) : m_pc(pc), m_forge(pc.state.forge) {}

    void buildForge();

private:
    void drawSpecies();
    void drawCandidates();
    void fillAttrs();
    void drawCosts();
    void drawButton();
    void forge();

    PcContext& m_pc;
    const ForgeState& m_forge;
    Widget m_page;
    std::optional<QString> m_forgeCurrency;
    TwoClick m_armed{m_pc.module, 4s, [this] { drawButton(); }};
};

} // namespace velmo::storage
