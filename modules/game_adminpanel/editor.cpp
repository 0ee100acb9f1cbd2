/*
 * Lets staff load a player's team, choose a Pokemon, change its fields and send them back.
 * loadTeam requests the team, renderTeam stores the answer, and a click on a row requests the full
 * record that fillEditor spreads over the widgets. The edits live in those widgets, with gender
 * and device in members, until saveEditor gathers them into one message. m_editTarget and
 * m_editSlot name the chosen Pokemon, while m_filled names the one whose record the fields hold;
 * saving requires the two to agree.
 */
#include "game_adminpanel/adminpanel.h"

namespace velmo::adminpanel {
namespace {

// Both the widget ids within a stat row and the order of the groups in the record and in EditRows.
// Reordering them would put values under the wrong heading.
constexpr std::array EditFields{"iv", "ev", "vit", "bonus"};
constexpr std::array EditActions{std::pair{"editHeal", "heal"}, std::pair{"editUnexcl", "unexclusive"},
                                 std::pair{"editMovesAll", "movesall"}, std::pair{"editMovesLevel", "moveslevel"}};

// Text that is no number counts as 0, so "10", "x" and "5" add up to 15. Each value is clamped
// first, which keeps the sum of a few rows far from overflow whatever is typed.
qint64 sumOf(const std::vector<Widget>& rows, const char* id)
{
    qint64 sum = 0;
    for (const Widget& row : rows)
        sum += std::clamp<qint64>(row[id].text().trimmed().toLongLong(), -1'000'000'000, 1'000'000'000);
    return sum;
}

} // namespace

void AdminPanel::wireEditor(const Widget& window)
{
    window["editLoad"].onClick([this] { loadTeam(); });
    window["editTarget"].onEnter([this] { loadTeam(); });
    const Widget rows = window["editRows"];
    // Filled only when empty, so wiring again leaves existing rows and their text alone.
    if (rows.children().empty())
        rows.fill("AdmEditStatRow", StatLabels, [](const Widget& row, const char* label) {
            row["statName"].setText(label);
            row["iv"].setTooltip("IV (acima de 31 so pelo painel)");
            row["ev"].setTooltip("EV");
            row["vit"].setTooltip("Vitaminas usadas nesse status (limite normal: 10 no total)");
            row["bonus"].setTooltip("Soma direto no status final");
        });
    window["editSexM"].onClick([this] {
        m_gender = "M";
        setOnGroup({"editSexM", "editSexF"}, "editSexM");
    });
    window["editSexF"].onClick([this] {
        m_gender = "F";
        setOnGroup({"editSexM", "editSexF"}, "editSexF");
    });
    window["editDevice"].onClick([this] {
        m_device = !m_device;
        drawDevice();
    });
    // Rewrites just the species text, adding or removing the shiny form; the button then follows
    // the "Shiny " prefix, as it does in fillEditor. The server hears of it on saving.
    window["editShiny"].onClick([this] {
        const QString species = toggledShiny(txt("editSpecies"));
        field("editSpecies").setText(species);
        field("editShiny").setOn(species.startsWith("Shiny "));
        status("Clique em Salvar para aplicar (o Shiny precisa existir como pokemon).", true);
    });
    const auto setAll = [this](const char* id, const QString& value) {
        for (const Widget& row : field("editRows").children())
            row[id].setText(value);
    };
    // IVs and bonuses are not part of the totals line, so these two buttons skip the redraw that
    // the EV and vitamin ones need.
    window["editIv31"].onClick([setAll] { setAll("iv", "31"); });
    window["editEvZero"].onClick([this, setAll] {
        setAll("ev", "0");
        drawEditorTotals();
    });
    window["editVitZero"].onClick([this, setAll] {
        setAll("vit", "0");
        drawEditorTotals();
    });
    window["editBonusZero"].onClick([setAll] { setAll("bonus", "0"); });
    window["editSave"].onClick([this] { saveEditor(); });
    for (const auto& [id, action] : EditActions)
        window[id].onClick([this, action] { editorAction(action); });
    // The subject holds target and slot, so a confirmation armed for one Pokemon does not count
    // for another.
    window["editMovesNone"].onClick([this] {
        if (confirm("movesnone", format("%s|%s", m_editTarget, m_editSlot)))
            editorAction("movesnone");
    });
    drawTeam();
    drawEditorTotals();
    drawDevice();
}

// Slot 0 means no Pokemon chosen. Clearing it here makes saveEditor and editorAction refuse until
// a row of the team is clicked.
void AdminPanel::loadTeam()
{
    m_editSlot = 0;
    m_channel.send("PKTEAM", txt("editTarget"));
}

void AdminPanel::renderTeam(const Message& message)
{
    // From here on the name in the reply is used, not the text in "editTarget", so typing another
    // name there does not redirect later commands.
    m_editTarget = message.head().rest(2);
    m_team.clear();
    readLines(message, {{"K", [this](const Record& record) { m_team.push_back(TeamMember::read(record)); }}});
    if (m_team.empty())
        status(m_editTarget + " nao tem pokemon na equipe.", false);
    drawTeam();
}

void AdminPanel::drawTeam()
{
    field("editTeam").setRows(m_team, [this](const Widget& row, const TeamMember& member) {
        row["name"].setText(format("%s)  %s   Lv %s", member.slot, member.name, member.level));
        showLook(row["creature"], member.look);
        row.setOn(member.slot == m_editSlot);
        row.onClick([this, slot = member.slot] {
            // The slot changes at once but the record comes later. If slot 2 is loaded and slot 3
            // is clicked, m_filled still says 2 and saving is refused until the record of 3 has
            // filled the fields.
            m_editSlot = slot;
            drawTeam();
            m_channel.send("PKFULL", m_editTarget, slot);
        });
    });
}

// Reads the record by position, so the numbers here must match the server's field order. Target
// and slot are taken from the record itself, which keeps them in step with the values shown.
void AdminPanel::fillEditor(const Record& record)
{
    m_editTarget = record.text(2);
    m_editSlot = record.number(3);
    m_filled = std::pair{m_editTarget, m_editSlot};
    const QString species = record.text(4);
    const Look look = Look::read(record, 45);
    showLook(field("editPreview"), look);
    field("editName")
        .setText(format("%s   (slot %s de %s)%s", species, m_editSlot, m_editTarget,
                        record.text(11) == "1" ? "   [Exclusivo]" : ""));
    field("editInfo").setText(format("Vida %s / %s", record.text(19, "0"), record.text(20, "0")));
    // Kept in a member because drawEditorTotals prints it, also when only the totals change. It
    // must be set before that call below.
    m_moves = format("Golpes liberados: %s / %s", record.text(17, "0"), record.text(18, "0"));
    field("editSpecies").setText(species);
    field("editShiny").setOn(species.startsWith("Shiny "));
    // Widget id, then the record's field and the fallback text. Gender (8) and device (16) are
    // read apart, since they are buttons backed by members.
    const std::array<std::pair<const char*, std::pair<int, const char*>>, 8> texts{{{"editLevel", {5, "1"}},
                                                                                    {"editBoost", {6, "0"}},
                                                                                    {"editNature", {7, ""}},
                                                                                    {"editTera", {9, "0"}},
                                                                                    {"editFriend", {10, "0"}},
                                                                                    {"editHeld", {13, ""}},
                                                                                    {"editHeldY", {14, ""}},
                                                                                    {"editHeld3", {15, ""}}}};
    for (const auto& [id, source] : texts)
        field(id).setText(record.text(source.first, source.second));
    m_gender = record.text(8);
    field("editSexM").setOn(m_gender == "M");
    field("editSexF").setOn(m_gender == "F");
    m_device = record.text(16) == "1";
    drawDevice();
    const std::vector<Widget> rows = field("editRows").children();
    // The stats lie group by group from field 21: all IVs, then all EVs, vitamins and bonuses. The
    // EV of stat 2 is thus at 21 + StatCount + 2. The second bound leaves the loop idle while the
    // rows have not been made.
    for (int stat = 0; stat < StatCount && stat < std::ssize(rows); ++stat)
        for (int group = 0; group < int(EditFields.size()); ++group)
            rows[stat][EditFields[group]].setText(record.text(21 + group * StatCount + stat, "0"));
    drawEditorTotals();
}

void AdminPanel::drawDevice()
{
    field("editDevice").setOn(m_device).setText(m_device ? "Device: LIGADO" : "Attachment Device");
}

// Adds up what the rows show at the moment of the call, so code that changes EVs or vitamins has
// to call it again. The 10 is just part of the label; nothing is limited here.
void AdminPanel::drawEditorTotals()
{
    const std::vector<Widget> rows = field("editRows").children();
    field("editTotals")
        .setText(format("EV total: %s     Vitaminas: %s / 10     %s", sumOf(rows, "ev"), sumOf(rows, "vit"), m_moves));
}

// Also tells the user what is missing, so callers need only stop when it returns false.
bool AdminPanel::hasEditedPokemon()
{
    if (m_editSlot > 0)
        return true;
    status("Escolha um pokemon da equipe.", false);
    return false;
}

void AdminPanel::saveEditor()
{
    // The fields hold the last full record; they may be saved only onto the Pokemon they came from.
    if (m_editSlot <= 0 || m_filled != std::pair{m_editTarget, m_editSlot})
        return status("Escolha um pokemon da equipe.", false);
    EditRows values;
    const std::vector<Widget> rows = field("editRows").children();
    for (int stat = 0; stat < StatCount && stat < std::ssize(rows); ++stat)
        for (int group = 0; group < int(EditFields.size()); ++group)
            values[stat][group] = rows[stat][EditFields[group]].text();
    StatError error;
    // No result means a value could not be read; error then names the stat and field for the
    // message, and nothing is sent.
    const std::optional<QStringList> stats = editStats(values, error);
    if (!stats)
        return status(format("%s (%s): use so numeros.", StatLabels[error.stat], error.field), false);
    // The order is the message's format. After target and slot it follows the order in which
    // fillEditor reads the same values, and the stats come last.
    QStringList fields{"PKEDIT",
                       m_editTarget,
                       QString::number(m_editSlot),
                       txt("editSpecies"),
                       txt("editLevel"),
                       txt("editBoost"),
                       txt("editNature"),
                       m_gender,
                       txt("editTera"),
                       txt("editFriend"),
                       txt("editHeld"),
                       txt("editHeldY"),
                       txt("editHeld3"),
                       m_device ? "1" : "0"};
    fields << *stats;
    // Runs on the single values before the join, so the separators added afterwards are not
    // affected by it.
    for (QString& value : fields)
        value = freeText(value);
    m_channel.sendText(fields.join(u'|'));
}

// Sends no field contents, so a chosen slot is enough and m_filled does not matter, unlike in
// saveEditor.
void AdminPanel::editorAction(const QString& action)
{
    if (hasEditedPokemon())
        m_channel.send("PKDO", m_editTarget, m_editSlot, action);
}

} // namespace velmo::adminpanel
