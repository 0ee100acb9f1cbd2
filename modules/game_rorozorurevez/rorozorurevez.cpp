/*
 * Colours streamers' chat lines and runs the panel from which a streamer controls the live. One
 * channel brings three messages: NAMES replaces the table that chatStyle() looks up, ME replaces
 * the player's own record and redraws, and OPEN brings up the window. The record governs access:
 * while there is one, the top menu has a button and toggle() works; without one both are
 * withdrawn. The panel's buttons send short commands with fields parted by bars, and what is drawn
 * changes when the next ME arrives.
 */
#include "game_rorozorurevez/rorozorurevez.h"

#include "client_topmenu/topmenu.h"
#include "engine/ui/palette.h"
#include "game_textmessage/textmessage.h"

VELMO_MODULE(game_rorozorurevez, velmo::rorozorurevez::RorozOrurevez)

namespace velmo::rorozorurevez {
namespace {

constexpr int OPCODE = 130;
constexpr auto HOTKEY = "Ctrl+Shift+L";
constexpr Color COLOR_STREAMER = Color::rgb(0xb48cff);
constexpr Color COLOR_LIVE = Color::rgb(0xff6b8b);
constexpr Color COLOR_OFF_AIR = Color::rgb(0x8ea4c2);

/// The talk modes in which a streamer's line is coloured.
const std::set<MessageMode>& chatModes()
{
    static const std::set<MessageMode> modes{MessageMode::Say,
                                             MessageMode::Whisper,
                                             MessageMode::Yell,
                                             MessageMode::PrivateFrom,
                                             MessageMode::PrivateTo,
                                             MessageMode::Channel,
                                             MessageMode::ChannelHighlight,
                                             MessageMode::GamemasterChannel,
                                             MessageMode::GamemasterPrivateFrom};
    return modes;
}

// The bar parts the fields of a command, so one typed into a name or link would shift the fields
// after it. "a|b" becomes "ab".
QString withoutBars(QString text)
{
    return text.remove(u'|');
}

} // namespace

void RorozOrurevez::init()
{
    scope().provide<ChatStyler>(*this);
    m_channel = scope().channel(OPCODE, SinglePart, OneRecord);
    listen();
    m_panel = scope().window("rorozorurevez", [this](const Widget& panel) { wire(panel); });
    scope().key(HOTKEY, [this] { toggle(); });
    // Names and record belong to one game and must not carry over to the next. The window is
    // hidden here as well because dropRecord() hides it just when there is a button.
    scope().onGameEnd([this] {
        hide();
        kept().streamers.clear();
        dropRecord();
    });
    // A record can already be there when the module starts. No ME need follow, so the button is
    // added here.
    if (kept().record)
        addButton();
    scope().reopenAfterReload(m_panel, "rorozorurevez", [this] { show(true); });
}

void RorozOrurevez::wire(const Widget& panel)
{
    panel.onClose([this] { hide(); });
    panel["liveButton"].onClick([this] { toggleLive(); });
    panel["saveLinkButton"].onClick([this] { sendLink(); });
    panel["link"].onEnter([this] { sendLink(); });
    panel["drawButton"].onClick([this] { doDraw(); });
    panel["lureButton"].onClick([this] { doLure(); });
    panel["travelButton"].onClick([this] { doTravel(); });
}

// No style is returned for a name outside the table or a mode outside chatModes(). The name must
// match exactly.
std::optional<SpeakStyle> RorozOrurevez::chatStyle(const QString& name, MessageMode mode, const SpeakStyle& style) const
{
    const auto listed = kept().streamers.constFind(name);
    if (listed == kept().streamers.cend() || !chatModes().contains(mode))
        return std::nullopt;
    // Starts from a copy of the given style, so everything but the colour and the mark stays as it
    // was.
    SpeakStyle styled = style;
    styled.color = *listed ? COLOR_LIVE : COLOR_STREAMER;
    styled.rorozOrurevez = true;
    return styled;
}

// Text sent while offline is dropped without a message; nothing is queued for later.
void RorozOrurevez::send(const QString& text) const
{
    if (game().isOnline())
        m_channel.sendText(text);
}

// Asks the server for fresh data unless the server itself caused the opening. The kept record is
// drawn at once either way, so the panel does not wait for the answer.
void RorozOrurevez::show(bool fromServer)
{
    m_panel.show();
    if (!fromServer)
        send("REQ");
    redraw();
}

void RorozOrurevez::toggle()
{
    if (!kept().record)
        return;
    m_panel.isVisible() ? hide() : show();
}

QString RorozOrurevez::typedLink() const
{
    return withoutBars(m_panel["link"].text());
}

void RorozOrurevez::sendLink()
{
    send("LINK|" + typedLink());
}

// Sends a request and leaves the record alone: the button's label and the live state change when
// an ME record confirms them.
void RorozOrurevez::toggleLive()
{
    if (!kept().record)
        return;
    if (kept().record->live)
        return send("LIVEOFF");
    const QString link = typedLink();
    if (link.isEmpty()) {
        module<textmessage::TextMessage>().displayFailureMessage("Coloque o link da sua live primeiro.");
        m_panel["link"].focus();
        return;
    }
    send("LIVEON|" + link);
}

void RorozOrurevez::doDraw()
{
    const QString name = withoutBars(m_panel["drawName"].text());
    // The box holds labels, while the server expects keys. redraw() fills the map; a label that is
    // not in it gives an empty key, which is refused below.
    const QString key = m_prizeKeys.value(m_panel["prize"].text());
    if (name.isEmpty() || key.isEmpty())
        return module<textmessage::TextMessage>().displayFailureMessage("Digite o nome do jogador e escolha o premio.");
    send("DRAW|" + name + u'|' + key);
}

void RorozOrurevez::doTravel()
{
    if (const QString town = m_panel["town"].text(); !town.isEmpty())
        send("TRAVEL|" + town);
}

void RorozOrurevez::doLure()
{
    send("LURE");
}

void RorozOrurevez::listen()
{
    // The message carries the whole table, so a name left out is no longer a streamer.
    m_channel.on("NAMES", [this](const Message& message) { kept().streamers = readNames(message.record().text(2)); });
    m_channel.on("ME", [this](const Message& message) { readMe(message.record()); });
    m_channel.on("OPEN", [this](const Message& message) {
        if (const QString link = message.record().text(2); kept().record && !link.isEmpty())
            kept().record->link = link;
        // The focus must come after show(): the redraw in there leaves a focused link field alone,
        // so the new link would not appear if the order were reversed.
        show(true);
        m_panel["link"].focus();
    });
}

void RorozOrurevez::readMe(const Record& record)
{
    kept().record = Panel::read(record);
    // An ME record can also say that the player does not stream, which takes away the button and
    // the window.
    if (!kept().record)
        return dropRecord();
    addButton();
    redraw();
}

// Can be called for every ME record: an existing button is kept, so there is at most one.
void RorozOrurevez::addButton()
{
    // Its owner is the game, which also drops the record.
    if (!m_button) {
        m_button = module<topmenu::TopMenu>().addGameButton(gameScope(), {"rorozOrurevezButton",
                                                                          format("Painel do Streamer (%s)", HOTKEY),
                                                                          "images/streamer", [this] { toggle(); }});
    }
}

void RorozOrurevez::dropRecord()
{
    kept().record.reset();
    if (m_button) {
        m_button.destroy();
        // Empties the handle, so that addButton() can make a new button when the player gets a
        // record again.
        m_button = {};
        hide();
    }
}

void RorozOrurevez::redraw()
{
    // Messages can arrive before the window exists. The record is kept then, and show() draws it
    // later.
    if (!kept().record || !m_panel.exists())
        return;
    const Panel& record = *kept().record;
    const Widget panel = m_panel.widget();
    panel["liveState"]
        .setText(record.live ? "AO VIVO" : "FORA DO AR")
        .setColor(record.live ? COLOR_LIVE : COLOR_OFF_AIR);
    panel["stats"].setText(record.stats());
    // An ME can arrive while the player is typing, and must not overwrite the unsent link.
    if (!panel["link"].hasFocus())
        panel["link"].setText(record.link);
    panel["liveButton"].setText(record.live ? "Encerrar live" : "Ir ao vivo (com o link acima)");
    panel["tDraw"].setText(record.drawTitle());
    // Drawing a prize needs both a running live and at least one free draw. doDraw() does not
    // check this again itself.
    panel["drawButton"].setEnabled(record.live && record.draws > 0);
    const QString wait = record.lureWait();
    panel["lureButton"]
        .setText(wait.isEmpty() ? "Chamar pokemon raro perto de mim" : "Chamariz disponivel em " + wait)
        .setEnabled(record.live && wait.isEmpty());
    panel["travelButton"].setEnabled(record.live);

    QStringList labels;
    // Built anew with the labels, so keys of prizes no longer offered are gone. If two prizes
    // share a label, the later key wins.
    m_prizeKeys.clear();
    for (const auto& [key, label] : record.prizes) {
        labels << label;
        m_prizeKeys[label] = key;
    }
    fillChoices(panel["prize"], labels);
    fillChoices(panel["town"], record.towns);
    drawEmotes();
    panel["tips"].setText(record.tips());
}

// Replaces the options but keeps the choice where it can. If "B" was shown and the new list is A,
// B, C, index 1 is chosen; if "B" is gone, the first option is. An empty list gets -1, no choice.
void RorozOrurevez::fillChoices(const Widget& box, const QStringList& options) const
{
    const QString shown = box.text();
    box.set("options", options).setCurrentIndex(options.isEmpty() ? -1 : std::max<int>(0, options.indexOf(shown)));
}

// Rebuilds the emote buttons just when the list differs from the one last drawn. Call it with a
// record present, as redraw() does, since it reads the record unchecked.
void RorozOrurevez::drawEmotes()
{
    const QString signature = kept().record->emotes.join(u',');
    if (m_emoteSignature == signature)
        return;
    m_emoteSignature = signature;
    m_panel["emotes"].fill("CSEmote", kept().record->emotes, [this](const Widget& button, const QString& emote) {
        // The emote is captured by value, because the click comes long after the fill has ended.
        button.setText(emote.toUpper()).onClick([this, emote] { send("EMOTE|" + emote); });
    });
}

} // namespace velmo::rorozorurevez
