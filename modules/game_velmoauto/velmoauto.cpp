/*
 * Joins the auto ball and the auto target: server messages, hot keys and clicks change one shared
 * AutoState, and the two panels and the settings window are drawn from it. Switching the ball by
 * hand, or choosing a ball or mode, ends in sendSettings(), which sends the whole choice and
 * redraws. The chosen ball and mode live in the settings, while the switches and lists are reset
 * when the game ends. Throws ordered by the server go through the queue, which is emptied at each
 * switch.
 */
#include "game_velmoauto/velmoauto.h"

#include "game_interface/game_interface.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/floater.h"
#include "velmo_compat/phone_icon.h"

VELMO_MODULE(game_velmoauto, velmo::velmoauto::VelmoAuto)

namespace velmo::velmoauto {
namespace {

using textmessage::TextMessage;

constexpr int OPCODE = 122;
constexpr auto BallKey = "velmoAutoBall";
constexpr auto ModeKey = "velmoAutoMode";

auto widePlace(int aboveBottom)
{
    // A room of 800 x 600 with 215 gives the point (580, 385).
    return [aboveBottom](QSize room) { return QPoint(room.width() / 2 + 180, room.height() - aboveBottom); };
}

QString orElse(const QString& text, const char* fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace

void VelmoAuto::init()
{
    // Goes to the front because createPanels(), run by a later handler of the same event, reads
    // m_state.
    scope().onGameStart([this] { m_state = game().keptForGame<AutoState>(); }, Order::Front);
    m_channel = scope().channel(OPCODE);
    listen();
    m_window.init();
    scope().on(m_queue.thrown, [this](const QString& name) {
        m_state->lastInfo = "Bola em " + name;
        drawPanels();
    });

    const Widget root = module<interface::GameInterface>().getRootPanel();
    scope().key(root, "Ctrl+Shift+B", [this] { toggleBall(); });
    scope().key(root, "Ctrl+Shift+X", [this] { toggleTarget(); });
    scope().key(root, "Ctrl+Shift+K", [this] { toggleWindow(); });
    scope().onGameStart([this] { createPanels(); });
    scope().onGameEnd([this] {
        *m_state = {};
        // Without this a pending throw could still fire after the game has ended.
        m_queue.clear();
    });
    scope().reopenAfterReload(m_window.feature(), "ABWindow", [this] { openWindow(true); });
}

QString VelmoAuto::ballKey() const
{
    return orElse(settings().text(BallKey), "pokeball");
}

QString VelmoAuto::modeKey() const
{
    return orElse(settings().text(ModeKey), "todos");
}

void VelmoAuto::createPanels()
{
    const auto create = [this](Panel& panel, const char* id, const char* title, const char* tooltip,
                               const Action& onClick) {
        panel.widget = gameScope().create("AutoPanel", module<interface::GameInterface>().getRootPanel());
        // The panel comes back shown or hidden, as setShown() last stored it.
        panel.widget.setId(id).setVisible(settings().boolean(panel.shownKey));
        panel.widget["title"].setText(title);
        panel.widget["row"].setTooltip(tooltip).onClick(onClick);
        return panel.widget;
    };
    const Action onBall = [this] { toggleBall(); };
    const Action onTarget = [this] { toggleTarget(); };
    const Widget ball = create(m_ballPanel, "autoBallPanel", "AUTO BALL",
                               "Clique: liga/desliga o Auto Ball\nBotao direito: lista, bola e filtro", onBall);
    const Widget target = create(m_targetPanel, "autoTargetPanel", "AUTO TARGET",
                                 "Clique: liga/desliga o Auto Target\nAtaca o selvagem mais perto", onTarget);
    ball.onRightClick([this](const MouseEvent&) { openWindow(); });
    // Both panels have to exist by now: drawPanels() tests only the ball's widget before it writes
    // to both.
    drawPanels();

    if (isPhone()) {
        compat::velmoIconeCelular(settings(), ball,
                                  {"auto_bola", "velmoCelIconeBola", 3, onBall, [this] { openWindow(); }});
        compat::velmoIconeCelular(settings(), target, {"auto_alvo", "velmoCelIconeAlvo", 1, onTarget});
    } else {
        const auto& screen = module<interface::GameInterface>();
        keepClearOfRightColumn(settings(), screen, ball, "velmoAutoBallPos", widePlace(215));
        keepClearOfRightColumn(settings(), screen, target, "velmoAutoTargetPos", widePlace(175));
    }
}

void VelmoAuto::listen()
{
    m_channel.on("THROW", [this](const Message& message) {
        // An order can still arrive after the player has switched off; it is dropped here.
        if (m_state->ballOn)
            m_queue.add(message.head());
    });
    m_channel.on("SHOW", [this](const Message& message) { onPanelOrder(true, message.head().text(2) == u"target"); });
    m_channel.on("HIDE", [this](const Message& message) { onPanelOrder(false, message.head().text(2) == u"target"); });
    m_channel.on("TSTATE", [this](const Message& message) {
        const Record head = message.head();
        m_state->targetOn = head.flag(2);
        m_state->targetText = head.text(3);
        drawPanels();
    });

    // These change what the window shows.
    m_channel.on("BALLS", [this](const Message& message) {
        m_state->ballList = readBalls(message.head());
        draw();
    });
    m_channel.on("LIST", [this](const Message& message) {
        m_state->pokeList = readSpecies(message);
        // A head without this field leaves the last limit in place.
        m_pokeMax = message.head().integer(3, m_pokeMax);
        draw();
    });
    m_channel.on("RESULTS", [this](const Message& message) {
        const Record head = message.head();
        m_state->results = readSpecies(message);
        m_state->resultsQuery = head.text(2);
        m_state->resultsTotal = head.integer(3);
        draw();
    });
    m_channel.on("OFF", [this](const Message& message) {
        // Sends nothing by itself, so the server is not told what it has just said.
        switchBall(false);
        if (const QString why = message.head().text(2); !why.isEmpty())
            module<TextMessage>().displayFailureMessage("Auto Ball desligado: " + why);
        draw();
    });
}

void VelmoAuto::onPanelOrder(bool show, bool target)
{
    const Panel& panel = target ? m_targetPanel : m_ballPanel;
    // Read before setShown() changes it. A SHOW order works as a toggle: on a hidden ball panel it
    // shows the panel and opens the window, on a shown one it hides the panel and calls
    // closeWindow(). HIDE on a hidden panel leaves it hidden and the window alone.
    const bool wasShown = panel.widget.isShown();
    setShown(panel, show && !wasShown);
    if (target)
        return;
    if (wasShown)
        closeWindow();
    else if (show)
        openWindow(true);
}

void VelmoAuto::setShown(const Panel& panel, bool shown)
{
    if (!panel.widget)
        return;
    panel.widget.setVisible(shown);
    settings().set(panel.shownKey, shown);
    // The window's panel button is labelled by whether the ball panel is shown.
    m_window.refreshWindow();
}

QString VelmoAuto::refusal() const
{
    // A ball that is not known yet is no reason to refuse; a known one with a count of 0 is.
    if (const Ball* ball = chosenBall(); ball && ball->count <= 0)
        return format("Voce nao tem %s. Escolha outra bola na janela (botao direito no quadro).", ball->name);
    if (modeKey() == u"lista" && m_state->pokeList.empty())
        return "Sua lista do Auto Ball esta vazia. Adicione pokemons na janela (botao direito no quadro).";
    return {};
}

void VelmoAuto::switchBall(bool on)
{
    m_state->ballOn = on;
    m_state->lastInfo.clear();
    // Emptied in both directions, so an order from before the switch is not thrown after it.
    m_queue.clear();
}

void VelmoAuto::toggleBall()
{
    if (!game().isOnline())
        return;
    // Only switching on can be refused; with no balls left the player can still switch off.
    if (const QString reason = refusal(); !m_state->ballOn && !reason.isEmpty())
        return module<TextMessage>().displayFailureMessage(reason);
    // Comes before sendSettings(), which sends the new flag.
    switchBall(!m_state->ballOn);
    sendSettings();
    module<TextMessage>().displayStatusMessage(m_state->ballOn ? "Auto Ball ligado." : "Auto Ball desligado.");
}

void VelmoAuto::toggleTarget()
{
    if (!game().isOnline())
        return;
    // Flips at once without waiting for an answer; a later TSTATE message sets both the flag and
    // the text anew.
    m_state->targetOn = !m_state->targetOn;
    m_state->targetText.clear();
    m_channel.send("TGT", int(m_state->targetOn));
    module<TextMessage>().displayStatusMessage(m_state->targetOn ? "Auto Target ligado." : "Auto Target desligado.");
    drawPanels();
}

void VelmoAuto::setBall(const QString& key)
{
    // Stored first, because sendSettings() reads the key back from the settings.
    settings().set(BallKey, key);
    sendSettings();
}

void VelmoAuto::setMode(const QString& key)
{
    settings().set(ModeKey, key);
    sendSettings();
}

void VelmoAuto::sendSettings()
{
    m_channel.send("SET", int(m_state->ballOn), ballKey(), modeKey());
    draw();
}

void VelmoAuto::clearList()
{
    if (!m_state->pokeList.empty())
        m_channel.send("CLEAR");
}

void VelmoAuto::openWindow(bool fromServer)
{
    if (!game().isOnline())
        return;
    m_window.show();
    // Opened by a server order or after a reload, the window shows the state at hand; only the
    // player's own opening sends REQ.
    if (!fromServer)
        m_channel.send("REQ");
}

void VelmoAuto::draw()
{
    drawPanels();
    m_window.refreshWindow();
}

void VelmoAuto::drawPanels()
{
    // A message can arrive before the panels are made. The state keeps what it said, and
    // createPanels() draws it later.
    if (!m_ballPanel.widget)
        return;
    const Ball* ball = chosenBall();
    const QString stock = ball ? format("%s x%d  |  %s", ball->name, ball->count, modeOf(modeKey()).shortText)
                               : "Botao direito: lista e ajustes";
    m_ballPanel.widget.setOn(m_state->ballOn).set("warning", ball && ball->count == 0);
    // The last throw, such as "Bola em Pidgey", stands in place of the stock until the next switch
    // clears it.
    m_ballPanel.widget["info"].setText(m_state->lastInfo.isEmpty() ? stock : m_state->lastInfo);
    m_targetPanel.widget.setOn(m_state->targetOn);
    m_targetPanel.widget["info"].setText(m_state->targetOn ? orElse(m_state->targetText, "Procurando...")
                                                           : "Clique ou Ctrl+Shift+X");
}

} // namespace velmo::velmoauto
