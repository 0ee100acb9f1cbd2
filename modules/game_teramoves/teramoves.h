#pragma once

#include "game_teramoves/tera_state.h"
#include "gamelib/module.h"

namespace velmo::teramoves {

/// Tera moves, bought with a currency item, for the team's Pokémon that have a tera type. The window opens from a
/// button on the manager's moves page; the server decides what exists, what it costs and every learn and forget.
class TeraMoves : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// On the member of that name when there is one; before the first list arrives, once it has.
    Q_INVOKABLE void openWindow(const QString& pokeName = {});
    Q_INVOKABLE void closeWindow() { m_window.hide(); }
    Q_INVOKABLE void refresh();

private:
    void wire(const Widget& window);
    void linkManager();
    void addButton();
    void choose(const QString& name);

    void drawTeam(const TeamMember* shown);
    void drawLearned(const TeamMember& member);
    void drawCatalogue(const TeamMember& member);
    void showMoveIcon(const Widget& icon, const QString& move);

    Channel m_channel;
    FeatureWindow m_window;
    TeraState m_state;
    qint64 m_slot = 0;
};

} // namespace velmo::teramoves
