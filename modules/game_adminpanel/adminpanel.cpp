/*
 * Connects the staff panel to its server channel. Each message is routed by its tag to a handler,
 * which replaces the stored list and redraws from it, or writes to the status line. The hotkey and
 * the panel's button depend on the staff state, which is checked anew at each use because the
 * bindings outlive a single game.
 */
#include "game_adminpanel/adminpanel.h"

#include "game_adminpanel/panel_tables.h"

VELMO_MODULE(game_adminpanel, velmo::adminpanel::AdminPanel)

// The frame: the channel, the status line and its log, and the two-click confirmations.

namespace velmo::adminpanel {
namespace {

constexpr int OPCODE = 101;
constexpr int LogLines = 18;

// `key` is the name that confirm() takes, `button` the field whose text changes, and `label` the
// text it returns to when it is not armed. A new two-click action needs a row here, since init()
// builds the confirmations from this table and confirm() looks them up without adding any.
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
        // The callback below keeps this reference, so the container must not move its elements
        // when further keys are added.
        Confirmation& confirmation = m_confirms[entry.key];
        // The button asks "Confirmar?" only while the click is armed for the subject last given to
        // confirm(); otherwise it shows its own label.
        confirmation.click = std::make_unique<TwoClick>(*this, 3s, [this, entry, &confirmation] {
            field(entry.button).setText(confirmation.click->isArmed(confirmation.subject) ? "Confirmar?" : entry.label);
        });
    }

    m_channel = scope().channel(OPCODE);
    m_channel.on("NOSTAFF", [this](const Message&) { onNoStaff(); });
    m_channel.on("STAFF", [this](const Message& message) { onStaff(message); });
    m_channel.on("OPEN", [this](const Message&) { onOpen(); });
    m_channel.on("STATE", [this](const Message& message) { onState(message); });
    // The old list is dropped before reading, so a message without P lines leaves it empty.
    // Drawing waits until all lines are in.
    m_channel.on("PLAYERS", [this](const Message& message) {
        m_online.clear();
        readLines(message, {{"P", [this](const Record& record) { m_online.push_back(OnlinePlayer::read(record)); }}});
        renderPlayers();
    });
    m_channel.on("PFOUND", [this](const Message& message) {
        std::vector<FoundCharacter> found;
        readLines(message, {{"F", [&](const Record& record) { found.push_back(FoundCharacter::read(record)); }}});
        // An empty result is reported and still replaces the earlier one, so no outdated matches
        // stay on view.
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
        // The text still begins with its tag: 6 skips the five letters of "CLANS" and one
        // separator, as 3 does for "OK" and 4 for "ERR".
        m_clans = readClans(message.text().mid(6));
        renderClans();
    });
    // Their text is all that follows the tag, separators and line feeds included.
    m_channel.on("OK", [this](const Message& message) { status(message.text().mid(3), true); });
    m_channel.on("ERR", [this](const Message& message) { status(message.text().mid(4), false); });

    scope().onGameEnd([this] { leaveStaff(); });
    // Bound for everyone, but it does nothing without staff rights.
    scope().key(HOTKEY, [this] {
        if (staff().staff)
            toggle();
    });
    // The names' diagnostic overlay has no key in this game, for anyone; its module binds it only once.
    scope().after(3s, [this] { dropDebugKey(); });
    scope().onGameStart([this] {
        // Tied to the game's scope, so a game that ends sooner takes the timer with it.
        gameScope().after(1500ms, [this] { dropDebugKey(); });
        if (staff().staff)
            addButton();
    });
}

void AdminPanel::dropDebugKey()
{
    call("game_pokeinfo", "unbindDebugKey");
}

// Hiding is done here, but opening is only requested: the server's own OPEN message is what leads
// to onOpen().
void AdminPanel::toggle()
{
    if (m_window.isVisible())
        return m_window.hide();
    m_channel.send("OPEN");
}

// Each status is also kept in the log, newest first, with the local time before it.
void AdminPanel::status(const QString& text, bool ok)
{
    field("statusLabel").setText(text).setColor(ok ? palette::success : palette::failure);
    m_log.insert(m_log.begin(), {scheduler().wallClock().toLocalTime().toString("HH:mm") + "  " + text, ok});
    // The newest line went in at the front, so cutting the end drops the oldest: a 19th line
    // pushes out the first.
    if (m_log.size() > LogLines)
        m_log.resize(LogLines);
    // A refusal stands out in the log as it did on the status line.
    field("logList").fill("AdmLabel", m_log, [](const Widget& label, const LogLine& line) {
        label.setText(line.text).setColor(line.ok ? palette::quiet : palette::failure);
    });
    // The log has at least the line just added, so the note for an empty one no longer applies.
    field("logEmpty").hide();
}

// Returns true only when the click counts as the confirming one; callers act on that alone.
bool AdminPanel::confirm(const QString& key, const QString& subject)
{
    Confirmation& confirmation = m_confirms.at(key);
    // Stored before the click is counted, because the label's callback compares against this
    // field.
    confirmation.subject = subject;
    return confirmation.click->confirms(subject);
}

// Works like a radio group: one id is switched on and the rest off. A `chosen` that is not in the
// list switches them all off.
void AdminPanel::setOnGroup(const QStringList& ids, const QString& chosen) const
{
    for (const QString& id : ids)
        field(id).setOn(id == chosen);
}

} // namespace velmo::adminpanel
