#pragma once

#include "game_adminpanel/staff_state.h"
#include "gamelib/module.h"
#include "gamelib/two_click.h"

#include <map>
#include <memory>

namespace velmo::adminpanel {

/// A creature view showing the look; an unknown one shows nothing.
void showLook(const Widget& view, const Look& look);

/// The game master's window. The server alone says who is staff and checks every command again; the panel only
/// sends requests and shows what comes back.
class AdminPanel : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// The key and the top bar's crown: hides a shown window, or asks the server to open it.
    Q_INVOKABLE void toggle();

private:
    // The frame: staff state, tabs, status line and log, confirmations, teleports.
    void wire(const Widget& window);
    void buildTab(const QString& key, const Widget& page);
    void onStaff(const Message& message);
    void onNoStaff();
    void onOpen();
    void onState(const Message& message);
    void leaveStaff();
    void renderState();
    void renderTowns();
    void applyGating();
    void showTab(const QString& key);
    void status(const QString& text, bool ok);
    /// True on the second click for the same key and subject; the first arms it.
    bool confirm(const QString& key, const QString& subject = {});
    void wireTeleports(const Widget& window);
    void addFavourite();
    void renderFavourites();
    void dropDebugKey();

    // Players, items and species.
    void wirePlayers(const Widget& tab);
    void wireItems(const Widget& tab);
    void wireMons(const Widget& tab);
    void renderPlayers();
    /// What the list showed of a player, kept for the card of the one chosen.
    struct PlayerCard {
        QString name;
        /// The row's second line, and the card's, which also says where an online player is.
        QString info;
        QString detail;
        QString ids;
        Color colour;
    };
    static PlayerCard cardOf(const FoundCharacter& found);
    static PlayerCard cardOf(const OnlinePlayer& player);
    /// The card of the player of that name in the list shown, if it holds one.
    std::optional<PlayerCard> listedCard(const QString& name) const;
    void selectPlayer(const QString& name, qint64 playerId, qint64 accountId, bool online);
    void drawPlayerCard();
    void searchPlayers();
    void playerAction(const QString& action, const QStringList& extra = {});
    void chooseCurrency(const QString& code);
    void onItems();
    void renderItems();
    void searchItems();
    void onMons();
    void renderMons();
    void drawMonName();
    std::optional<QString> attributes();
    void spawn();
    void giveBall();

    // Editor, castles, server, self and staff roles.
    void wireEditor(const Widget& window);
    void loadTeam();
    void renderTeam(const Message& message);
    void drawTeam();
    void fillEditor(const Record& record);
    void drawEditorTotals();
    void drawDevice();
    void saveEditor();
    void editorAction(const QString& action);
    bool hasEditedPokemon();
    void wireCastles(const Widget& window);
    void onCastles(const Message& message);
    void renderCastles();
    const Castle* chosenCastle() const;
    void castleAction(const QString& action, const QString& value = {}, bool needsCastle = true);
    void chooseClan();
    void renderClans();
    void wireServer(const Widget& tab);
    void wireSelf(const Widget& tab);
    void wireStaff(const Widget& tab);
    void renderRates();
    void renderSelf();
    void onStaffList(const Message& message);
    void renderStaff();
    void applyRole();

    /// Sent once at login, so it outlives a reload.
    StaffState& staff() const { return *game().keptForGame<StaffState>(); }
    void addButton();
    /// A widget of the window, or none while its tab has not been made.
    Widget field(const QString& id) const { return m_window.widget().find(id); }
    QString txt(const QString& id) const { return field(id).text(); }
    void setOnGroup(const QStringList& ids, const QString& chosen) const;

    Channel m_channel;
    FeatureWindow m_window;
    Widget m_button;
    SelfState m_self;
    QString m_tab = "players";
    /// The rank of the last "STATE", which alone gates the widgets.
    std::optional<int> m_gatedRank;
    bool gatedAtLeast(int minimum) const { return m_gatedRank && *m_gatedRank >= minimum; }

    struct Confirmation {
        std::unique_ptr<TwoClick> click;
        QString subject;
    };
    std::map<QString, Confirmation> m_confirms;
    struct LogLine {
        QString text;
        bool ok = true;
    };
    std::vector<LogLine> m_log;

    std::vector<OnlinePlayer> m_online;
    std::optional<std::vector<FoundCharacter>> m_found;
    QString m_chosenPlayer;
    QString m_currency = "GOLD";
    std::vector<Item> m_items;
    std::optional<Item> m_item;
    QString m_itemDestination = "bag";
    std::vector<Species> m_species;
    std::optional<Species> m_mon;
    bool m_shiny = false;
    QString m_sex = "R";
    QString m_ballDestination = "team";

    QString m_editTarget;
    qint64 m_editSlot = 0;
    /// The target and slot of the last full record, which alone may be saved.
    std::optional<std::pair<QString, qint64>> m_filled;
    std::vector<TeamMember> m_team;
    QString m_gender;
    bool m_device = false;
    QString m_moves;

    std::vector<Castle> m_castles;
    qint64 m_castleId = 0;
    bool m_warActive = false;
    QString m_warMinutes;
    std::vector<Clan> m_clans;

    std::vector<StaffMember> m_staffList;
    int m_role = 0;
};

} // namespace velmo::adminpanel
