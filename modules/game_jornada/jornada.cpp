/*
 * Runs the journey window over one message channel. A status from the server goes into the state
 * kept for the game, and atualizar() redraws the tracker and the visible window from it. The
 * action button changes no progress itself: it sends a word such as PEGAR, and the step moves only
 * with a later status. On top of the status lies m_reading, which holds a mission's number while
 * that mission is read again and is empty while the window follows the current step.
 */
#include "game_jornada/jornada.h"

#include "client_topmenu/topmenu.h"
#include "engine/core/resources.h"
#include "engine/core/settings.h"
#include "engine/ui/creature_widget.h"
#include "engine/world/game.h"
#include "game_interface/game_interface.h"

VELMO_MODULE(game_jornada, velmo::jornada::Jornada)

namespace velmo::jornada {
namespace {

constexpr int OPCODE = 132;
constexpr auto HOTKEY = "Ctrl+Shift+J";
constexpr quint16 PROFESSOR_LOOK = 1987;
constexpr auto OpenedKey = "velmoJornadaAbriu_";
// With a tick every 25 ms this is 120 letters a second, so a speech of 300 letters takes 100
// ticks, or 2.5 seconds.
constexpr int LettersPerTick = 3;

struct RowColors {
    Color text;
    Color mark;
};

RowColors colorsOf(RowState state)
{
    switch (state) {
    case RowState::Done:
        return {Color::rgb(0x72e6a0), Color::rgb(0x3fbf6a)};
    case RowState::Current:
        return {Color::rgb(0xffffff), Color::rgb(0xf2c400)};
    case RowState::Locked:
        // Leaves the switch for the muted pair below. Without a default case, compilers can still
        // warn when a new state is not handled here.
        break;
    }
    return {Color::rgb(0x56698a), Color::rgb(0x2a3c56)};
}

} // namespace

void Jornada::init()
{
    // status() reads through this pointer, so it is fetched before the handlers below are set;
    // startGame() fetches it again for the game that begins.
    m_kept = game().keptForGame<Kept>();
    // Without readable data the texts are empty and count() is 0. The opening view still works
    // then, but no step has a mission, so atualizar() finds no view for it.
    m_texts = Texts::read(resources().readJson(scope().folder() + "/jornada_textos.json").value_or(QJsonObject()));

    // One record a message, read whole.
    m_channel = scope().channel(OPCODE, SinglePart, OneRecord);
    m_channel.otherwise([this](const Message& message) {
        // The bare word opens the window and carries no status; show() asks for one with INFO.
        if (message.text() == u"ABRIR") {
            show();
            return;
        }
        if (const auto status = Status::read(message.record(), m_texts.count()))
            onStatus(*status);
    });
    m_window = scope().window("jornada", [this](const Widget& window) { wire(window); });
    module<topmenu::TopMenu>().addGameButton(scope(), {"velmoJornadaButton", "Jornada do Treinador (Ctrl+Shift+J)",
                                                       "/images/topbuttons/velmo/shieldstar", [this] { toggle(); }});
    scope().key(HOTKEY, [this] { toggle(); });
    scope().onGameStart([this] { startGame(); });
    scope().onGameEnd([this] {
        hide();
        m_reading.reset();
    });
    // The status is kept for the game, so the window comes back without asking.
    scope().reopenAfterReload(m_window, "jornada", [this] {
        present();
        atualizar(false);
    });
}

void Jornada::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["botaoAcao"].onClick([this] { acao(); });
    window["mostrarQuadro"].onToggle([this](bool on) { onMostrarQuadro(on); });
    window["guiaButton"].onClick([this] { abrirGuia(); });
    // An empty m_rows is what makes atualizar() build the list. Rows kept from a former window
    // would be painted in its place and this one would stay without a list.
    m_rows.clear();
}

void Jornada::startGame()
{
    // createTracker() and atualizar() both read status(), so this game's state has to be in place
    // before them.
    m_kept = game().keptForGame<Kept>();
    createTracker();
    gameScope().after(2000ms, [this] {
        if (game().isOnline())
            m_channel.send("INFO");
    });
    atualizar(false);
}

void Jornada::onStatus(const Status& status)
{
    const Status before = std::exchange(m_kept->status, status);
    // Progress alone does not count as a change: going from 3 to 4 of 10 moves the bar but does
    // not start the professor's speech over.
    const bool changed = before.step != status.step || before.ready != status.ready;
    if (status.step == 1 && !status.ready && !m_kept->openedByItself) {
        const QString key = OpenedKey + game().characterName();
        if (!settings().boolean(key)) {
            // Set at once and not when the window opens, so that a second status within the 800 ms
            // does not schedule another opening. The setting, one for each character's name, is
            // checked before that.
            m_kept->openedByItself = true;
            // Within this game only, and marked as done when the window does open.
            gameScope().after(800ms, [this, key] {
                settings().set(key, true);
                show();
            });
        }
    }
    atualizar(changed);
}

void Jornada::show()
{
    // Has to come first, as atualizar() leaves a hidden window alone. The status at hand is drawn
    // right away, and the answer to INFO redraws it.
    present();
    m_channel.send("INFO");
    atualizar(true);
}

void Jornada::present()
{
    m_reading.reset();
    m_window.show();
    const Widget window = m_window.widget();
    window.find("mostrarQuadro").setChecked(settings().text(TrackerKey) != u"nao");
    CreatureWidget(window.find("retrato")).setOutfit({.type = PROFESSOR_LOOK});
    window.find("professor").setText(m_texts.professorName());
}

void Jornada::hide()
{
    stopSpeech();
    m_window.hide();
    // Only after the window is hidden, since the tracker stays away while the window is visible.
    refreshTracker();
}

void Jornada::toggle()
{
    m_window.isVisible() ? hide() : show();
}

// The tracker is refreshed in any case, the window only while it is visible. With `refalar` the
// speech is typed from its start; without it the text, or the typing under way, is left as it is.
void Jornada::atualizar(bool refalar)
{
    refreshTracker();
    if (!m_window.isVisible())
        return;
    m_rows.empty() ? buildList() : paintList();
    // A step that the table lacks gives no view, and the fields keep what they last showed.
    const auto view = viewOf(status(), m_texts, m_reading, isPhone());
    if (!view)
        return;
    if (refalar)
        speak(view->speech);
    m_window["tituloMissao"].setText(view->title);
    m_window["progressoTexto"].setText(view->progress);
    m_window["barra"].setRatio(view->fill).setBackgroundColor(view->barColor);
    m_window["dica"].setText(view->hint);
    m_window["premio"].setText(view->prize);
    m_window["botaoAcao"].setText(view->action).setEnabled(view->actionEnabled);
}

void Jornada::acao()
{
    const Status& now = status();
    // While a mission is read again nothing is sent: the call goes back to the current step, or
    // closes the window of a finished journey.
    if (m_reading) {
        m_reading.reset();
        return now.finished ? hide() : atualizar(true);
    }
    // Follows the cases of viewOf(). Step 0 sends COMECAR, a ready step 3 sends PEGAR and an
    // unready step 1 sends LIDO; an unready step 3 sends nothing, and its button is disabled.
    if (now.step == 0 && !now.finished)
        m_channel.send("COMECAR");
    else if (now.finished)
        hide();
    else if (now.ready)
        m_channel.send("PEGAR");
    else if (now.step == 1)
        m_channel.send("LIDO");
}

void Jornada::abrirGuia()
{
    if (!call("game_tutorial", "show"))
        call("game_tutorial", "toggle");
}

void Jornada::onMostrarQuadro(bool ligado)
{
    settings().set(TrackerKey, ligado ? "sim" : "nao");
    refreshTracker();
}

void Jornada::buildList()
{
    const Widget list = m_window["lista"];
    // No chapter yet, so the first mission gets a heading. A heading comes wherever the chapter
    // differs from the row before: chapters 1, 1, 2 give one above missions 1 and 3. A chapter's
    // missions must therefore stand together in the table.
    int chapter = -1;
    for (int mission = 1; mission <= m_texts.count(); ++mission) {
        const Mission& record = *m_texts.mission(mission);
        if (record.chapter != chapter) {
            chapter = record.chapter;
            list.add("JornadaCap").setText(m_texts.chapterHeading(chapter));
        }
        const Widget row = list.add("JornadaRow", format("missao%d", mission)).setText(record.title);
        row.onClick([this, mission] { scope().defer([this, mission] { pick(mission); }); });
        // Pushed in mission order, because paintList() finds mission n at index n - 1.
        m_rows.push_back(row);
    }
    paintList();
}

void Jornada::paintList()
{
    const Status& now = status();
    // At step 5 with mission 2 read again, row 2 is marked as viewed while row 5 keeps the current
    // colours.
    const int onView = m_reading.value_or(now.step);
    for (int mission = 1; mission <= int(m_rows.size()); ++mission) {
        const RowColors colors = colorsOf(rowState(now, mission));
        m_rows[size_t(mission - 1)]
            .set("textColor", colors.text)
            .set("markColor", colors.mark)
            .set("viewing", mission == onView && (now.step > 0 || now.finished));
    }
}

void Jornada::pick(int mission)
{
    const Status& now = status();
    // At step 5, picking 7 does nothing, picking 5 returns to the live view and picking 2 reads
    // that mission again. Once the journey is finished, each row can be read.
    if (!now.finished && mission > now.step)
        return;
    if (mission == now.step && !now.finished)
        m_reading.reset();
    else
        m_reading = mission;
    atualizar(true);
}

void Jornada::speak(const QString& text)
{
    // Ends the typing under way, so that two timers never write into the same label.
    stopSpeech();
    m_speechText = text;
    m_spoken = 0;
    m_speech = scope().every(25ms, [this] {
        // Held to the length, so 10 letters show as 3, 6, 9 and 10, and the tick that reaches the
        // end cancels the timer.
        m_spoken = std::min(int(m_speechText.size()), m_spoken + LettersPerTick);
        m_window["fala"].setText(m_speechText.left(m_spoken));
        if (m_spoken >= m_speechText.size())
            m_speech.cancel();
    });
}

void Jornada::stopSpeech()
{
    m_speech.cancel();
    // hide() also comes here at game end, whether or not there is a window to clear.
    if (m_window.exists())
        m_window["fala"].setText({});
}

} // namespace velmo::jornada
