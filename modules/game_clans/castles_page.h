#pragma once

#include "game_clans/clan_state.h"
#include "game_clans/controls.h"

namespace velmo::clans {

/// The castles' cards, beside the guardians or the vault of the selected one.
class CastlesPage {
public:
    /// `redraw` runs when the player selects something else.
    CastlesPage(Module& module, Controls& controls, Action redraw);

    void setExtras(CastleExtras extras) { m_extras = std::move(extras); }
    void buildCastles(const Widget& page, const ClanState& state);

private:
    enum class Side { Guardians, Vault };

    void drawCard(const Widget& card, const ClanCastle& castle);
    void select(qint64 castle, Side side);
    void buildGuardians(const Widget& page, const ClanState& state, const ClanCastle& castle);
    void buildVault(const Widget& page, const ClanCastle& castle);
    bool deposit(qint64 castle, const Drag& drag);

    Module& m_module;
    Controls& m_controls;
    Action m_redraw;
    CastleExtras m_extras;
    std::optional<qint64> m_selected;
    Side m_side = Side::Guardians;
};

} // namespace velmo::clans
