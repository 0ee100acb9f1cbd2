#pragma once

#include "game_pokemonmanager/page.h"
#include "gamelib/module.h"

namespace velmo::manager {

/// The window in which the player looks after the team. It owns the channel, the cache and the pages.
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
    Q_INVOKABLE void setEVPending(int row, int value);
    Q_INVOKABLE void changeEVPending(int row, int delta);
    Q_INVOKABLE void resetEVPending();
    Q_INVOKABLE void applyEV();
    /// A count of 0 uses all that are carried.
    Q_INVOKABLE void sendEvAdd(int count = 1) { sendForMember("EVADD_USE", count); }
    /// Slot 0 is the selected member.
    Q_INVOKABLE void requestVitaminUse(const QString& key, int slot = 0);

    Q_INVOKABLE void sendMoveLearn(const QString& name) { sendForMember("MOVE_LEARN", name); }
    Q_INVOKABLE void sendMoveForget(const QString& name) { sendForMember("MOVE_FORGET", name); }
    /// In upper case.
    Q_INVOKABLE QString moveType(const QString& name) const;
    Q_INVOKABLE void comboAdd(int moveIndex);
    Q_INVOKABLE void comboRemove(int position);
    Q_INVOKABLE void comboMove(int position, int by);
    Q_INVOKABLE void comboClear();
    Q_INVOKABLE void comboUndo();
    Q_INVOKABLE void sendComboSave() { sendForMember("COMBO_SET", m_cache.training().combo.draftText()); }

    Q_INVOKABLE void requestHeldItems();
    Q_INVOKABLE void sendHeldEquip(qint64 itemId) { sendForMember("HELD_EQUIP", itemId); }
    Q_INVOKABLE void sendHeldRemove(const QString& word = "held") { sendForMember("HELD_REMOVE", word); }
    Q_INVOKABLE void requestEvolution();
    /// The mode is "level" or "stone".
    Q_INVOKABLE void sendEvolve(int row, const QString& mode) { sendForMember("EVO_DO", row, mode); }
    Q_INVOKABLE void requestIncubators() { m_channel.send("INCUBATOR_REQUEST"); }
    Q_INVOKABLE void startIncubator(int slot, int itemId);

    /// Empty until the first opening of a game.
    Widget window() const { return m_window.exists() ? m_window.widget() : Widget(); }
    Cache& cache() { return m_cache; }
    const Channel& channel() const { return m_channel; }
    /// What the cards of the party bar and of the pages' strips share.
    void drawTeamCard(const Widget& card, const Pokemon& member, int number);

    /// Every switch of page passes through it; after `next`, the page's widgets exist.
    Hook<void(const QString& page)> pageSwitch{[this](const QString& page) { switchPage(page); }};

private:
    template<typename... Fields>
    void sendForMember(const char* command, const Fields&... fields)
    {
        m_channel.send(command, m_cache.selected, fields...);
    }

    void onRecord(const Record& record);
    void onGameStart();
    void onGameEnd();
    void fail(const QString& text);

    void wireWindow(const Widget& window);
    void switchPage(const QString& name);
    void drawHeader();
    void updatePartyBar();

    Channel m_channel;
    FeatureWindow m_window;
    Cache m_cache;
    Throttle m_refreshes{800ms};
    Action m_redrawSoon;
    /// By layout.
    std::map<QString, std::unique_ptr<Page>> m_pages;
    Page* m_page = nullptr;
};

} // namespace velmo::manager
