#include "game_adminpanel/adminpanel.h"

#include "client_topmenu/topmenu.h"
#include "gamelib/pages.h"

VELMO_MODULE(game_adminpanel, velmo::adminpanel::AdminPanel)

namespace velmo::adminpanel {
namespace {

constexpr int OPCODE = 101;
constexpr auto HOTKEY = "Ctrl+Alt+A";
constexpr int LogLines = 18;
constexpr auto NoRight = "Seu cargo nao permite";

struct Tab {
    const char* key;
    const char* nav;
    const char* panel;
    const char* style;
};
constexpr std::array Tabs{Tab{"players", "navPlayers", "tabPlayers", "AdmPlayersTab"},
                          Tab{"items", "navItems", "tabItems", "AdmItemsTab"},
                          Tab{"mons", "navMons", "tabMons", "AdmMonsTab"},
                          Tab{"edit", "navEdit", "tabEdit", "AdmEditTab"},
                          Tab{"castle", "navCastle", "tabCastle", "AdmCastleTab"},
                          Tab{"tele", "navTele", "tabTele", "AdmTeleTab"},
                          Tab{"server", "navServer", "tabServer", "AdmServerTab"},
                          Tab{"me", "navMe", "tabMe", "AdmMeTab"},
                          Tab{"staff", "navStaff", "tabStaff", "AdmStaffTab"}};
constexpr std::array DirectorTabs{"edit", "castle", "staff"};

struct Gate {
    const char* id;
    int minimum;
};
constexpr std::array Gates{
    Gate{"pKick", Suporte},          Gate{"pBan", Suporte},          Gate{"pUnban", Suporte},
    Gate{"pCoins", Diretor},         Gate{"curGOLD", Diretor},       Gate{"curTOKENS", Diretor},
    Gate{"curRUDEREVUV", Dono},      Gate{"curDONATE", Dono},        Gate{"pPremium", Dono},
    Gate{"itemCreate", Diretor},     Gate{"spawnButton", Diretor},   Gate{"ballButton", Diretor},
    Gate{"editSave", Diretor},       Gate{"editHeal", Diretor},      Gate{"editMovesAll", Diretor},
    Gate{"editMovesLevel", Diretor}, Gate{"editMovesNone", Diretor}, Gate{"editUnexcl", Diretor},
    Gate{"castleCreate", Diretor},   Gate{"castleGive", Diretor},    Gate{"castleClear", Diretor},
    Gate{"warAll", Diretor},         Gate{"warOne", Diretor},        Gate{"warStop", Diretor},
    Gate{"srvSave", Diretor},        Gate{"srvClean", Diretor}};

struct ConfirmButton {
    const char* key;
    const char* button;
    const char* label;
};
constexpr std::array ConfirmButtons{ConfirmButton{"kick", "pKick", "Expulsar"},
                                    ConfirmButton{"ban", "pBan", "Banir"},
                                    ConfirmButton{"movesnone", "editMovesNone", "Travar golpes"},
                                    ConfirmButton{"give", "castleGive", "Dar castelo"},
                                    ConfirmButton{"clear", "castleClear", "Tirar dono"},
                                    ConfirmButton{"warall", "warAll", "Iniciar (todos)"},
                                    ConfirmButton{"warone", "warOne", "So o escolhido"},
                                    ConfirmButton{"warstop", "warStop", "Parar guerra"},
                                    ConfirmButton{"clean", "srvClean", "Limpar mapa"},
                                    ConfirmButton{"role", "staffApply", "Aplicar cargo"}};

} // namespace

void AdminPanel::init()
{
    m_window = scope().window("adminpanel", [this](const Widget& window) { wire(window); });
    for (const ConfirmButton& entry : ConfirmButtons) {
        Confirmation& confirmation = m_confirms[entry.key];
        confirmation.click = std::make_unique<TwoClick>(*this, 3s, [this, entry, &confirmation] {
            field(entry.button).setText(confirmation.click->isArmed(confirmation.subject) ? "Confirmar?" : entry.label);
        });
    }

    m_channel = scope().channel(OPCODE);
    m_channel.on("NOSTAFF", [this](const Message&) { onNoStaff(); });
    m_channel.on("STAFF", [this](const Message& message) { onStaff(message); });
    m_channel.on("OPEN", [this](const Message&) { onOpen(); });
    m_channel.on("STATE", [this](const Message& message) { onState(message); });
    m_channel.on("PLAYERS", [this](const Message& message) {
        m_online.clear();
        readLines(message, {{"P", [this](const Record& record) { m_online.push_back(OnlinePlayer::read(record)); }}});
        renderPlayers();
    });
    m_channel.on("PFOUND", [this](const Message& message) {
        std::vector<FoundCharacter> found;
        readLines(message, {{"F", [&](const Record& record) { found.push_back(FoundCharacter::read(record)); }}});
        if (found.empty())
            status("Nenhum personagem encontrado.", false);
        m_found = std::move(found);
        renderPlayers();
    });
    m_channel.on("ITEMLIST", [this](const Message& message) {
        m_items.clear();
        readLines(message, {{"I", [this](const Record& record) { m_items.push_back(Item::read(record)); }}});
        onItems();
    });
    m_channel.on("MONLIST", [this](const Message& message) {
        m_species.clear();
        readLines(message, {{"M", [this](const Record& record) { m_species.push_back(Species::read(record)); }}});
        onMons();
    });
    m_channel.on("STAFFLIST", [this](const Message& message) { onStaffList(message); });
    m_channel.on("PKTEAM", [this](const Message& message) { renderTeam(message); });
    m_channel.on("PKFULL", [this](const Message& message) { fillEditor(message.head()); });
    m_channel.on("CASTLES", [this](const Message& message) { onCastles(message); });
    m_channel.on("CLANS", [this](const Message& message) {
        m_clans = readClans(message.text().mid(6));
        renderClans();
    });
    // Their text is all that follows the tag, separators and line feeds included.
    m_channel.on("OK", [this](const Message& message) { status(message.text().mid(3), true); });
    m_channel.on("ERR", [this](const Message& message) { status(message.text().mid(4), false); });

    scope().onGameEnd([this] { leaveStaff(); });
    scope().key(HOTKEY, [this] {
        if (staff().staff)
            toggle();
    });
    // The names' diagnostic overlay has no key in this game, for anyone; its module binds it only once.
    scope().after(3s, [this] { dropDebugKey(); });
    scope().onGameStart([this] {
        gameScope().after(1500ms, [this] { dropDebugKey(); });
        if (staff().staff)
            addButton();
    });
}

void AdminPanel::dropDebugKey()
{
    call("game_pokeinfo", "unbindDebugKey");
}

void AdminPanel::wire(const Widget& window)
{
    for (const Tab& tab : Tabs)
        window[tab.nav].onClick([this, key = QString(tab.key)] { showTab(key); });
    // Until the server tells the rank, the tabs that need a director are not offered.
    for (const char* key : DirectorTabs)
        for (const Tab& tab : Tabs)
            if (QString(tab.key) == key)
                window[tab.nav].hide();
    window["closeButton"].onClick([window] { window.hide(); });
    showTab("players");
}

void AdminPanel::buildTab(const QString& key, const Widget& page)
{
    using Build = void (AdminPanel::*)(const Widget&);
    static const std::map<QString, Build> builders{
        {"players", &AdminPanel::wirePlayers}, {"items", &AdminPanel::wireItems},
        {"mons", &AdminPanel::wireMons},       {"edit", &AdminPanel::wireEditor},
        {"castle", &AdminPanel::wireCastles},  {"tele", &AdminPanel::wireTeleports},
        {"server", &AdminPanel::wireServer},   {"me", &AdminPanel::wireSelf},
        {"staff", &AdminPanel::wireStaff}};
    (this->*builders.at(key))(page);
    // What is gated waits for the rank of a "STATE"; before it, it is refused.
    for (const Gate& gate : Gates)
        if (const Widget widget = page.find(gate.id))
            widget.setEnabled(gatedAtLeast(gate.minimum)).setTooltip(gatedAtLeast(gate.minimum) ? QString() : NoRight);
}

void AdminPanel::toggle()
{
    if (m_window.isVisible())
        return m_window.hide();
    m_channel.send("OPEN");
}

void AdminPanel::onStaff(const Message& message)
{
    staff().readStaff(message.head());
    addButton();
}

void AdminPanel::addButton()
{
    if (m_button)
        return;
    m_button = module<topmenu::TopMenu>().addGameButton(
        scope(), {"adminButton", format("Painel ADM (%s)", HOTKEY), "topbutton", [this] { toggle(); }});
}

void AdminPanel::onNoStaff()
{
    staff().staff = false;
    staff().god = false;
    staff().rank = 0;
    m_window.hide();
    m_button.destroy();
    m_button = {};
}

void AdminPanel::leaveStaff()
{
    onNoStaff();
    staff().role.clear();
}

void AdminPanel::onOpen()
{
    staff().staff = true;
    m_window.show();
    renderFavourites();
}

void AdminPanel::onState(const Message& message)
{
    m_self.read(message.head(), staff());
    renderState();
}

void AdminPanel::renderState()
{
    m_gatedRank = staff().rank;
    const QString role = !staff().role.isEmpty() ? staff().role : staff().god ? "GOD" : "GM";
    field("whoLabel").setText(format("%s  (%s)", m_self.name, role));
    field("myPos").setText(format("voce: %s, %s, %s", m_self.x, m_self.y, m_self.z));
    renderSelf();
    renderTowns();
    renderRates();
    applyGating();
    if ((m_currency == "RUDEREVUV" || m_currency == "DONATE") && !staff().atLeast(Dono))
        chooseCurrency("GOLD");
    const bool director = staff().atLeast(Diretor);
    for (const Tab& tab : Tabs)
        if (std::ranges::find(DirectorTabs, QString(tab.key)) != DirectorTabs.end())
            field(tab.nav).setVisible(director);
    if (!director && std::ranges::find(DirectorTabs, m_tab) != DirectorTabs.end())
        showTab("players");
}

void AdminPanel::renderTowns()
{
    field("townList").fill("AdmButton", m_self.towns, [this](const Widget& button, const Town& town) {
        button.setText(town.name).setTooltip(format("%s, %s, %s", town.x, town.y, town.z));
        button.onClick([this, id = town.id] { m_channel.send("TOWN", id); });
    });
}

void AdminPanel::applyGating()
{
    for (const Gate& gate : Gates) {
        const bool allowed = gatedAtLeast(gate.minimum);
        field(gate.id).setEnabled(allowed).setTooltip(allowed ? QString() : NoRight);
    }
}

void AdminPanel::showTab(const QString& requested)
{
    m_tab = requested == "staff" && !staff().atLeast(Diretor) ? "players" : requested;
    if (m_tab == "staff")
        m_channel.send("STAFFLIST");
    if (m_tab == "castle") {
        m_channel.send("CASTLES");
        m_channel.send("CLANS");
    }
    for (const Tab& tab : Tabs) {
        field(tab.nav).setOn(m_tab == tab.key);
        if (m_tab != tab.key)
            continue;
        // A tab is made when it is first shown.
        const Widget host = m_window["tabHost"];
        const bool isNew = !host.find(tab.panel);
        const Widget page = showOnlyPage(host, tab.style, tab.panel);
        if (isNew)
            buildTab(tab.key, page);
    }
}

void AdminPanel::status(const QString& text, bool ok)
{
    field("statusLabel").setText(text).setColor(ok ? palette::success : palette::failure);
    m_log.insert(m_log.begin(), {scheduler().wallClock().toLocalTime().toString("HH:mm") + "  " + text, ok});
    if (m_log.size() > LogLines)
        m_log.resize(LogLines);
    // A refusal stands out in the log as it did on the status line.
    field("logList").fill("AdmLabel", m_log, [](const Widget& label, const LogLine& line) {
        label.setText(line.text).setColor(line.ok ? palette::quiet : palette::failure);
    });
    field("logEmpty").hide();
}

bool AdminPanel::confirm(const QString& key, const QString& subject)
{
    Confirmation& confirmation = m_confirms.at(key);
    confirmation.subject = subject;
    return confirmation.click->confirms(subject);
}

void AdminPanel::setOnGroup(const QStringList& ids, const QString& chosen) const
{
    for (const QString& id : ids)
        field(id).setOn(id == chosen);
}

void AdminPanel::wireTeleports(const Widget& window)
{
    window["posGo"].onClick([this] { m_channel.send("GOTO", txt("posX"), txt("posY"), txt("posZ")); });
    window["posFill"].onClick([this] {
        field("posX").setText(QString::number(m_self.x));
        field("posY").setText(QString::number(m_self.y));
        field("posZ").setText(QString::number(m_self.z));
    });
    window["floorUp"].onClick([this] { m_channel.send("FLOOR", "up"); });
    window["floorDown"].onClick([this] { m_channel.send("FLOOR", "down"); });
    window["favAdd"].onClick([this] { addFavourite(); });
    window["favName"].onEnter([this] { addFavourite(); });
    renderTowns();
    renderFavourites();
}

void AdminPanel::addFavourite()
{
    std::vector<Favourite> favourites = readFavourites(settings().text("adminFavs"));
    const QString typed = txt("favName");
    const QString name = typed.isEmpty() ? format("Ponto %s,%s", m_self.x, m_self.y) : typed;
    favourites.push_back(
        {name, std::max<qint64>(0, m_self.x), std::max<qint64>(0, m_self.y), std::max<qint64>(0, m_self.z)});
    settings().set("adminFavs", writeFavourites(favourites));
    field("favName").setText({});
    renderFavourites();
}

void AdminPanel::renderFavourites()
{
    const std::vector<Favourite> favourites = readFavourites(settings().text("adminFavs"));
    const std::vector<int> indices = [&] {
        std::vector<int> all(favourites.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }();
    field("favList").fill("AdmFavRow", indices, [this, favourites](const Widget& row, int index) {
        const Favourite& favourite = favourites[index];
        row["name"].setText(format("%s   (%s, %s, %s)", favourite.name, favourite.x, favourite.y, favourite.z));
        row["goButton"].onClick([this, favourite] { m_channel.send("GOTO", favourite.x, favourite.y, favourite.z); });
        row["removeButton"].onClick([this, favourites, index] {
            std::vector<Favourite> rest = favourites;
            rest.erase(rest.begin() + index);
            settings().set("adminFavs", writeFavourites(rest));
            renderFavourites();
        });
    });
}

} // namespace velmo::adminpanel
