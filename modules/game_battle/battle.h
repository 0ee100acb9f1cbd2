#pragma once

#include "engine/ui/mini_window.h"
#include "game_battle/battle_rules.h"
#include "gamelib/creature_button.h"
#include "gamelib/module.h"

namespace velmo::battle {

/// One row for each creature on the player's floor. An event touches only its creature's row.
class Battle : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void toggle() { m_window.toggle(); }
    /// Builds the list anew.
    Q_INVOKABLE void checkCreatures();
    Q_INVOKABLE void removeAllCreatures();

    Q_INVOKABLE QString getSortType() const;
    Q_INVOKABLE void setSortType(const QString& type);
    Q_INVOKABLE QString getSortOrder() const;
    Q_INVOKABLE void setSortOrder(const QString& order);
    Q_INVOKABLE bool isSortAsc() const { return !isSortDesc(); }
    Q_INVOKABLE bool isSortDesc() const { return getSortOrder() == u"desc"; }

    Q_INVOKABLE bool isHidingFilters() const;
    Q_INVOKABLE void setHidingFilters(bool hiding);
    Q_INVOKABLE void hideFilterPanel() { setHidingFilters(true); }
    Q_INVOKABLE void showFilterPanel() { setHidingFilters(false); }
    Q_INVOKABLE void toggleFilterPanel() { setHidingFilters(!isHidingFilters()); }

    bool doCreatureFitFilters(const Creature& creature) const;
    bool hasCreature(const CreaturePtr& creature) const { return bool(rowOf(creature)); }
    void addCreature(const CreaturePtr& creature);
    void removeCreature(const CreaturePtr& creature);

private:
    void listen();
    void createWindow(const Widget& button);
    void drawControls();
    /// Empty when it has none.
    UICreatureButton rowOf(const CreaturePtr& creature) const;
    UICreatureButton createRow(const CreaturePtr& creature);
    void addOrRemove(const CreaturePtr& creature);
    SortKey sortKey(const Creature& creature, const QString& type) const;
    void sortIn(const UICreatureButton& row);
    void updateBattleButton(const UICreatureButton& row) const;
    void onCreatureMoved(const CreaturePtr& creature, Position from);
    void onPlayerStep();
    bool onBattleButtonMouseRelease(const CreaturePtr& creature, const MouseEvent& event);
    Position playerPosition() const { return game().localPlayer()->position; }

    MiniWindow m_window;
    Widget m_panel;
    Filters m_filters;
    std::unordered_map<CreatureId, UICreatureButton> m_rows;
    /// In seconds, since the list was last built.
    std::unordered_map<CreatureId, qint64> m_firstSeen;
    /// A look with both buttons is over when the second one comes up.
    bool m_swallowNextRelease = false;
};

} // namespace velmo::battle
