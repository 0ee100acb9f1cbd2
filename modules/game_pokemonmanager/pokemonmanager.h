#pragma once

#include "game_pokemonmanager/actions.h"
#include "gamelib/module.h"

namespace velmo::manager {

/// The window in which the player looks after the team. It owns the channel, the team cache, the navigation and the
/// pages, which handle their own records and actions; the operations below are the pages' own, offered by name.
class PokemonManager : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide() { m_window.hide(); }
    Q_INVOKABLE void toggle() { m_window.isVisible() ? hide() : show(); }
    /// The next opening builds the window anew.
    Q_INVOKABLE void destroy();
    /// Asks for the team afresh, starting on the first member.
    Q_INVOKABLE void request();
    /// Asks for the team and keeps the selection. Too soon after the last one, it is dropped.
    Q_INVOKABLE void softRefresh();
    Q_INVOKABLE void showPage(const QString& page) { pageSwitch(page); }
    /// What a click on the side menu does.
    void navigate(const QString& page);
    Q_INVOKABLE void selectPokemon(int index);
    /// Selects without a refresh.
    Q_INVOKABLE void selectBaseSlot(int index);
    Q_INVOKABLE void updateUI();

    /// Rows are the stats, from 1.
    Q_INVOKABLE void setEVPending(int row, int value) { page<EvPlan>().setPending(row, value); }
    Q_INVOKABLE void changeEVPending(int row, int delta) { page<EvPlan>().changePending(row, delta); }
    Q_INVOKABLE void resetEVPending() { page<EvPlan>().resetPending(); }
    Q_INVOKABLE void applyEV() { page<EvPlan>().apply(); }
    /// A count of 0 uses all that are carried.
    Q_INVOKABLE void sendEvAdd(int count = 1) { page<EvPlan>().useEvAdd(count); }
    /// Slot 0 is the selected member.
    Q_INVOKABLE void requestVitaminUse(const QString& key, int slot = 0) { page<VitaminShelf>().use(key, slot); }

    Q_INVOKABLE void sendMoveLearn(const QString& name) { page<MoveBook>().learn(name); }
    Q_INVOKABLE void sendMoveForget(const QString& name) { page<MoveBook>().forget(name); }
    /// In upper case.
    Q_INVOKABLE QString moveType(const QString& name) const { return page<MoveBook>().typeOf(name); }
    Q_INVOKABLE void comboAdd(int moveIndex) { page<MoveBook>().comboAdd(moveIndex); }
    Q_INVOKABLE void comboRemove(int position) { page<MoveBook>().comboRemove(position); }
    Q_INVOKABLE void comboMove(int position, int by) { page<MoveBook>().comboMove(position, by); }
    Q_INVOKABLE void comboClear() { page<MoveBook>().comboClear(); }
    Q_INVOKABLE void comboUndo() { page<MoveBook>().comboUndo(); }
    Q_INVOKABLE void sendComboSave() { page<MoveBook>().comboSave(); }

    Q_INVOKABLE void requestHeldItems() { page<HeldRack>().requestBag(); }
    Q_INVOKABLE void sendHeldEquip(qint64 itemId) { page<HeldRack>().equip(itemId); }
    Q_INVOKABLE void sendHeldRemove(const QString& word = "held") { page<HeldRack>().remove(word); }
    Q_INVOKABLE void requestEvolution() { page<EvolutionChoice>().request(); }
    /// The mode is "level" or "stone".
    Q_INVOKABLE void sendEvolve(int row, const QString& mode) { page<EvolutionChoice>().evolve(row, mode); }
    Q_INVOKABLE void requestIncubators() { page<IncubatorRoom>().request(); }
    Q_INVOKABLE void startIncubator(int slot, int itemId) { page<IncubatorRoom>().start(slot, itemId); }

    /// Empty until the first opening of a game.
    Widget window() const { return m_window.exists() ? m_window.widget() : Widget(); }
    Cache& cache() { return m_cache; }
    /// What the cards of the party bar and of the pages' strips share.
    void drawTeamCard(const Widget& card, const Pokemon& member, int number);
    void fail(const QString& text);
    /// Redraws the window, when it is on show, once for all that arrives together.
    void redrawSoon() { m_redrawSoon(); }
    /// Tells every page, which may drop a plan or a choice; it draws nothing.
    void teamChanged(TeamChange change);

    /// Every switch of page passes through it; after `next`, the page's widgets exist.
    Hook<void(const QString& page)> pageSwitch{[this](const QString& page) { switchPage(page); }};

private:
    template<typename Kind>
    Kind& page() const
    {
        for (const auto& [layout, page] : m_pages) {
            if (auto* found = dynamic_cast<Kind*>(page.get()))
                return *found;
        }
        // Every kind is made with the module.
        std::abort();
    }

    void makePages();
    void route();
    void onGameStart();
    void onGameEnd();

    void wireWindow(const Widget& window);
    void prepareWindow(const Widget& window);
    /// The page of that layout, drawn in `view` if it is not drawn yet.
    Page& pageIn(const QString& layout, const Widget& view);
    void switchPage(const QString& name);
    void drawHeader();
    void updatePartyBar();

    Channel m_channel;
    FeatureWindow m_window;
    Cache m_cache;
    Throttle m_refreshes{800ms};
    Action m_redrawSoon;
    /// By layout, for the module's whole life.
    std::map<QString, std::unique_ptr<Page>> m_pages;
    Page* m_page = nullptr;
    QString m_pageName;
};

} // namespace velmo::manager
