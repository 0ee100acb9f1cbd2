/*
 * Connects the castle, server, self and staff tabs to the server and draws what it reports. Clicks
 * become messages on m_channel; replies replace the stored lists, and the render methods redraw
 * the widgets from them. The castle commands, the war on one castle and the clan menu share the
 * choice in m_castleId, as a staff change uses the one in m_role. Several commands pass confirm
 * first, with a subject naming the choice where there is one. Each wire method ends by drawing,
 * because data may have arrived before its tab was made.
 */
#include "engine/ui/popup_menu.h"
#include "game_adminpanel/adminpanel.h"

namespace velmo::adminpanel {
namespace {

constexpr auto ChooseCastle = "Escolha um castelo na lista.";
// Each word serves twice: behind "mk_" it is the button's id, and alone it is the action sent.
// Changing one means changing the window and the command together.
constexpr std::array Marks{"pos1",  "pos2",   "emperium", "home",     "exit", "room1",
                           "room2", "noroom", "guard",    "noguards", "show"};
// The button's id, then the place sent as the value of "goto".
constexpr std::array Gotos{std::pair{"goHome", "home"}, std::pair{"goEmp", "emperium"}, std::pair{"goExit", "exit"}};
// The position carries the meaning: role n sits at index n - 1, so the order must follow the role
// numbers.
const QStringList RoleButtons{"role1", "role2", "role3", "role4", "role5"};

} // namespace

void AdminPanel::wireCastles(const Widget& window)
{
    // The handlers run long after the loop, so they copy the pointer, which stays valid because it
    // points to a string literal.
    for (const char* mark : Marks)
        window[QString("mk_") + mark].onClick([this, mark] { castleAction(mark); });
    for (const auto& [id, place] : Gotos)
        window[id].onClick([this, place] { castleAction("goto", place); });
    window["castleHpApply"].onClick([this] { castleAction("hp", txt("castleHp")); });
    window["castleRename"].onClick([this] { castleAction("name", txt("castleNewName")); });
    // Sent directly with id 0 rather than through castleAction, since a new castle needs no chosen
    // one.
    window["castleCreate"].onClick([this] { m_channel.send("CASTLE", "new", 0, txt("castleNewName")); });
    // The castle is checked before confirm, so a click without one arms nothing. With castle 7 and
    // clan "X" the subject is "7|X"; changing either before the second click arms anew instead of
    // sending.
    window["castleGive"].onClick([this] {
        if (!chosenCastle())
            return status(ChooseCastle, false);
        if (confirm("give", format("%s|%s", m_castleId, txt("castleClan"))))
            castleAction("give", txt("castleClan"));
    });
    window["castleClear"].onClick([this] {
        if (!chosenCastle())
            return status(ChooseCastle, false);
        if (confirm("clear", QString::number(m_castleId)))
            castleAction("clear");
    });
    // The empty text holds the place where warOne puts its castle id, which keeps the minutes in
    // the same field of both messages.
    window["warAll"].onClick([this] {
        if (confirm("warall"))
            m_channel.send("CASTLE", "warstart", 0, "", txt("warMinutes"));
    });
    window["warOne"].onClick([this] {
        if (!chosenCastle())
            return status("Escolha um castelo.", false);
        if (confirm("warone", QString::number(m_castleId)))
            m_channel.send("CASTLE", "warstart", 0, m_castleId, txt("warMinutes"));
    });
    window["warStop"].onClick([this] {
        if (confirm("warstop"))
            m_channel.send("CASTLE", "warstop", 0);
    });
    window["clanReload"].onClick([this] { m_channel.send("CASTLE", "reload", 0); });
    window["castleRefresh"].onClick([this] {
        m_channel.send("CASTLES");
        m_channel.send("CLANS");
    });
    window["castleClan"].onMouseRelease([this](const MouseEvent& event) {
        if (event.button == Qt::LeftButton)
            chooseClan();
        return false;
    });
    renderCastles();
    renderClans();
}

// Null when nothing is chosen or the chosen castle has left the list; id 0 stands for no choice.
// The pointer leads into m_castles, so it must not be kept past the next onCastles, which refills
// that vector.
const Castle* AdminPanel::chosenCastle() const
{
    const auto found = std::ranges::find(m_castles, m_castleId, &Castle::id);
    return found == m_castles.end() || m_castleId == 0 ? nullptr : &*found;
}

// The id always comes from m_castleId, so callers pass just the action and its value. With
// needsCastle false the message goes out even when that id is 0.
void AdminPanel::castleAction(const QString& action, const QString& value, bool needsCastle)
{
    if (needsCastle && !chosenCastle())
        return status(ChooseCastle, false);
    m_channel.send("CASTLE", action, m_castleId, value);
}

void AdminPanel::onCastles(const Message& message)
{
    const Record head = message.head();
    m_warActive = head.flag(2);
    m_warMinutes = head.text(3, "?");
    // The reader below appends, so the old list has to go first.
    m_castles.clear();
    readLines(message, {{"C", [this](const Record& record) { m_castles.push_back(Castle::read(record)); }}});
    // Just the first filled list picks a castle by itself; later ones keep the user's choice. If
    // castles 3 and 7 arrive while the id is 0, 3 is chosen. If 3 is then missing from a later
    // list, the id stays 3, chosenCastle gives null and the panel asks for a choice.
    if (m_castleId == 0 && !m_castles.empty())
        m_castleId = m_castles.front().id;
    renderCastles();
}

// Redraws the war line, the list and the details from the stored state. It also writes the
// castle's life into "castleHp", so a value typed there but not applied is replaced by any redraw
// with a castle chosen.
void AdminPanel::renderCastles()
{
    field("warState")
        .setText(m_warActive ? format("ATIVA - termina em %s min", m_warMinutes) : QString("sem guerra agora"))
        .setColor(m_warActive ? palette::success : palette::quiet);
    field("castleList").setRows(m_castles, [this](const Widget& row, const Castle& castle) {
        row["name"].setText(format("%s)  %s", castle.id, castle.name));
        row["info"].setText((castle.owner.isEmpty() ? QString("Sem dono") : "Dono: " + castle.owner)
                            + (castle.atWar ? "   [EM GUERRA]" : ""));
        row.setOn(castle.id == m_castleId);
        // Keeps the id and not the castle, because the reference ends with the list it came from.
        // The redraw moves the highlight and the details to the new choice.
        row.onClick([this, id = castle.id] {
            m_castleId = id;
            renderCastles();
        });
    });
    const Castle* castle = chosenCastle();
    if (!castle) {
        field("castleName")
            .setText(m_castles.empty() ? "Nenhum castelo. Digite um nome e clique em Criar novo." : ChooseCastle);
        field("castleInfo").setText({});
        return;
    }
    field("castleName")
        .setText(format("%s) %s   -   %s", castle->id, castle->name,
                        castle->owner.isEmpty() ? QString("sem dono") : "dono: " + castle->owner));
    field("castleInfo")
        .setText(
            format("Area: %s  ate  %s\nEmperium: %s   (vida %s)\nEntrada: %s     Saida: %s\nSala: %s     Guardioes: %s",
                   castle->corner1, castle->corner2, castle->emperium, castle->hp, castle->entrance, castle->exit,
                   castle->room, castle->guardians));
    field("castleHp").setText(QString::number(castle->hp));
}

void AdminPanel::renderClans()
{
    QStringList names;
    for (const Clan& clan : m_clans)
        names << (clan.leader.isEmpty() ? clan.name : format("%s (lider %s)", clan.name, clan.leader));
    field("clanNames")
        .setText(m_clans.empty() ? "Nenhum cla criado ainda."
                                 : "Clas: " + names.join(", ") + "\nClique no campo do cla para escolher da lista.");
}

// Needs a chosen castle and a loaded clan list. With an empty list it requests one and stops, so
// the menu opens on a later click, once clans have come. Picking an entry fills the field and
// sends "give" straight away.
void AdminPanel::chooseClan()
{
    if (!chosenCastle())
        return status(ChooseCastle, false);
    if (m_clans.empty()) {
        m_channel.send("CLANS");
        return status("Nenhum cla carregado. Clique em Atualizar ou crie um cla.", false);
    }
    PopupMenu menu;
    for (const Clan& clan : m_clans)
        menu.addOption(clan.leader.isEmpty() ? clan.name : clan.name + "  -  lider " + clan.leader,
                       [this, name = clan.name] {
                           field("castleClan").setText(name);
                           castleAction("give", name);
                       });
    // It drops down from the field, leaving the buttons beside it in view, and goes with the panel.
    const QRect place = field("castleClan").rect();
    // QRect::bottom is the last row inside the field, hence the + 1: a field at top 100 with
    // height 20 ends at 119, and the menu starts at 120.
    scope().own(menu.display(ui(), {place.left(), place.bottom() + 1}, m_window.widget()));
}

void AdminPanel::wireServer(const Widget& window)
{
    // The list of pairs is a temporary, but its members point to string literals, so the colour
    // copied into the handler outlives it.
    for (const auto& [id, colour] :
         {std::pair{"bcRed", "red"}, std::pair{"bcWhite", "white"}, std::pair{"bcGreen", "green"}})
        window[id].onClick([this, colour] { m_channel.send("BCAST", colour, txt("bcText")); });
    window["srvSave"].onClick([this] { m_channel.send("SERVER", "save"); });
    window["srvClean"].onClick([this] {
        if (confirm("clean"))
            m_channel.send("SERVER", "clean");
    });
    renderRates();
}

// The buttons only send requests and change nothing in m_self; renderSelf shows the state stored
// there, not what was clicked.
void AdminPanel::wireSelf(const Widget& window)
{
    window["meGhost"].onClick([this] { m_channel.send("ME", "ghost"); });
    window["meHide"].onClick([this] { m_channel.send("ME", "hide"); });
    window["meHeal"].onClick([this] { m_channel.send("ME", "heal"); });
    window["lookApply"].onClick([this] { m_channel.send("ME", "look", txt("lookValue")); });
    window["effectApply"].onClick([this] { m_channel.send("ME", "effect", txt("effectValue")); });
    window["effectNext"].onClick([this] {
        bool isNumber = false;
        const qint64 typed = txt("effectValue").trimmed().toLongLong(&isNumber);
        // Steps from the typed number to the next: 41 gives 42. Text that is no number, or too
        // large for 64 bits, counts as 0 and gives 1. The cap comes before the addition, so the
        // result never passes MaxNumber.
        const qint64 next = (isNumber ? std::min<qint64>(typed, MaxNumber - 1) : 0) + 1;
        field("effectValue").setText(QString::number(next));
        m_channel.send("ME", "effect", next);
    });
    renderSelf();
}

void AdminPanel::wireStaff(const Widget& window)
{
    for (int role = 1; role <= int(RoleButtons.size()); ++role)
        window[RoleButtons[role - 1]].onClick([this, role] {
            // Only remembers the choice; nothing is sent until applyRole.
            m_role = role;
            setOnGroup(RoleButtons, RoleButtons[role - 1]);
        });
    window["staffApply"].onClick([this] { applyRole(); });
    window["staffRefresh"].onClick([this] { m_channel.send("STAFFLIST"); });
    renderStaff();
}

// The apply buttons are made per row, so their rank check sits here and not in the Gates table.
// Before the first "STATE" there is no gated rank and they stay disabled. The handler reads the
// row's text when clicked, so it sends what was typed, not the value drawn.
void AdminPanel::renderRates()
{
    field("rateList").fill("AdmRateRow", m_self.rates, [this](const Widget& row, const Rate& rate) {
        row["name"].setText(rate.key);
        row["value"].setText(rate.value);
        row["applyButton"].setEnabled(gatedAtLeast(Dono)).onClick([this, row, key = rate.key] {
            m_channel.send("RATE", key, row["value"].text());
        });
    });
}

void AdminPanel::renderSelf()
{
    field("meGhost").setOn(m_self.ghost).setText(m_self.ghost ? "Invisivel: LIGADO" : "Invisivel (ghost)");
    field("meHide")
        .setOn(m_self.hiddenHealth)
        .setText(m_self.hiddenHealth ? "Vida escondida: LIGADO" : "Esconder vida");
}

// Updates the rank only if the head holds a readable one; otherwise the earlier rank stays. This
// must precede renderStaff, which enables the role buttons by it. The rank used by gatedAtLeast is
// separate and does not change here.
void AdminPanel::onStaffList(const Message& message)
{
    if (const std::optional<int> rank = leadingRank(message.head().rest(2)))
        staff().rank = *rank;
    m_staffList.clear();
    readLines(message, {{"S", [this](const Record& record) { m_staffList.push_back(StaffMember::read(record)); }}});
    renderStaff();
}

// The highlighted member is the one whose name equals the text in "staffName". A row's click
// therefore writes that field before it draws again.
void AdminPanel::renderStaff()
{
    const QString typed = txt("staffName");
    field("staffList").setRows(m_staffList, [this, typed](const Widget& row, const StaffMember& member) {
        row["name"].setText(member.name);
        row["role"].setText(member.role);
        // An offline member's dot has its own slate colour.
        row["dot"].setBackgroundColor(member.online ? palette::success : Color::rgb(0x4a5f7a));
        row["info"].setText(member.online ? QString("online") : format("Lv %s", member.level));
        row.setOn(member.name == typed);
        row.onClick([this, member] {
            field("staffName").setText(member.name);
            // A group outside 1 to 5 has no button, so it becomes 0: group 3 selects "role3",
            // while group 6 selects none and applyRole then asks for a role.
            m_role = member.group >= 1 && member.group <= 5 ? int(member.group) : 0;
            renderStaff();
        });
    });
    const auto online = std::ranges::count_if(m_staffList, &StaffMember::online);
    field("staffCount").setText(format("%s na equipe, %s online", m_staffList.size(), online));
    // Roles up to and including the user's own rank can be chosen: rank 3 enables "role1" to
    // "role3".
    for (int role = 1; role <= int(RoleButtons.size()); ++role)
        field(RoleButtons[role - 1]).setEnabled(role <= staff().rank);
    // Role 0 must not reach the list, where it would read index -1.
    setOnGroup(RoleButtons, m_role > 0 ? RoleButtons[m_role - 1] : QString());
}

// Name and role together form the subject, so the second click counts only if both are unchanged
// since the first.
void AdminPanel::applyRole()
{
    const QString name = freeText(txt("staffName"));
    if (name.isEmpty())
        return status("Digite o nome do personagem.", false);
    if (m_role == 0)
        return status("Escolha o novo cargo.", false);
    if (confirm("role", format("%s|%s", name, m_role)))
        m_channel.send("SETROLE", name, m_role);
}

} // namespace velmo::adminpanel
