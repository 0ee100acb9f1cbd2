/*
 * Turns what the player types into talk for the server and keeps the history of it. A typed line
 * is parsed, entered in the history and then sent either in public or to one receiver, depending
 * on its prefix and on the tab it was typed in. init must run once the panel is filled and before
 * anything is typed.
 */
#include "game_console/input.h"

#include "game_console/console.h"
#include "game_console/speak_styles.h"
#include "game_console/typed_line.h"

namespace velmo::console {
namespace {

constexpr int MAX_HISTORY = 500;

struct SayMode {
    SpeakStyle style;
    const char* icon;
    const char* tooltip;
};

/// Modes count from 1.
constexpr std::array<SayMode, 3> SayModes{{{styles::whisper, "/images/game/console/whisper", "Whisper"},
                                           {styles::say, "/images/game/console/say", "Say"},
                                           {styles::yell, "/images/game/console/yell", "Yell"}}};
constexpr int UsualSayMode = 2;

// Shared by init and remember, so that the history is read from where it is written.
SettingKey historyKey()
{
    return {"game_console", "messageHistory"};
}

} // namespace

void Input::init()
{
    const Widget& panel = m_console.consolePanel();
    m_edit = panel["consoleTextEdit"];
    m_messageHistory = m_console.settings().list(historyKey());
    panel["sayModeButton"].onClick([this] { sayModeChange(0); });
    sayModeChange(UsualSayMode);
    bindKeys();
}

void Input::bindKeys()
{
    // While the player walks by letters the line is hidden, and must keep its text.
    const auto bind = [this](const char* combo, KeyPhase phase, Action action) {
        const auto whileShown = [this, action] {
            if (m_edit.isShown())
                action();
        };
        m_console.scope().key(m_console.consolePanel(), combo, whileShown, phase);
    };
    bind("Enter", KeyPhase::Down, [this] { sendCurrentMessage(); });
    bind("Shift+Up", KeyPhase::Press, [this] { navigateMessageHistory(1); });
    bind("Shift+Down", KeyPhase::Press, [this] { navigateMessageHistory(-1); });
    bind("Ctrl+A", KeyPhase::Press, [this] { setText({}); });
}

void Input::setText(const QString& text)
{
    // The new text is set before its size is read, so the cursor lands behind the last character.
    m_edit.setText(text).set("cursorPosition", m_edit.text().size());
}

void Input::sayModeChange(int mode)
{
    const int count = int(SayModes.size());
    // Anything outside 1 to 3 moves on and wraps: 1 becomes 2, 2 becomes 3 and 3 becomes 1.
    m_sayMode = mode >= 1 && mode <= count ? mode : m_sayMode % count + 1;
    const SayMode& shown = SayModes[m_sayMode - 1];
    m_console.consolePanel()["sayModeButton"].setImage(shown.icon).setText(m_console.tr(shown.tooltip));
}

void Input::sendCurrentMessage()
{
    const QString typed = m_edit.text();
    // Must come before sending, because sendMessage may put "*name* " into the line for the next
    // message.
    setText({});
    m_console.sendMessage(typed);
}

void Input::sendMessage(const QString& typed, Tab* tab)
{
    // Nobody can be addressed in these tabs themselves, so the line goes out as if typed in the
    // default tab.
    if (tab && (tab->permanent || tab->violations))
        tab = m_console.getDefaultTab();
    if (!tab)
        return;
    const TypedLine line = TypedLine::parse(typed);
    if (line.keepsReceiver)
        setText(format("*%s* ", line.receiver));
    if (line.text.isEmpty())
        return;

    // Keeps the line as typed, prefix included, so that recalling it sends it the same way.
    remember(typed);
    // A receiver always makes it private: "*Ann* hi" typed in a channel still goes to Ann.
    // channelId is tested for being present, so channel 0 counts as well.
    if (line.receiver.isEmpty() && (line.leavesTab || tab->channelId || tab->permanent))
        talkInPublic(line, *tab);
    else
        talkInPrivate(line, *tab);
}

void Input::talkInPublic(const TypedLine& line, const Tab& tab)
{
    const MessageMode mode =
        line.style.value_or(tab.permanent ? SayModes[m_sayMode - 1].style : styles::channelYellow).speakType;
    // Whispering and yelling last for one message: after a yell the button goes from 3 back to 2.
    if (tab.permanent && mode != MessageMode::Say)
        sayModeChange(UsualSayMode);
    m_console.game().chat().talkChannel(mode, line.leavesTab ? 0 : tab.channelId.value_or(0), line.text);
}

void Input::talkInPrivate(const TypedLine& line, const Tab& tab)
{
    const bool isCommand = !line.receiver.isEmpty();
    // Without a typed receiver the tab's name is the receiver, except in a violation chat, which
    // names its own.
    QString receiver = isCommand ? line.receiver : tab.name;
    SpeakStyle style = styles::privatePlayerToPlayer;
    if (!isCommand && tab.npcChat) {
        style = styles::privatePlayerToNpc;
    } else if (!isCommand && !tab.violationChatName.isEmpty()) {
        style = styles::rvrAnswer;
        receiver = tab.violationChatName;
    }

    Game& game = m_console.game();
    game.chat().talkPrivate(style.speakType, receiver, line.text);
    const auto player = game.localPlayer();
    const QString echo =
        m_console.applyMessagePrefixies(game.characterName(), player ? player->stats.level : 0, line.text);
    m_console.addPrivateText(echo, style, tab.name, isCommand, game.characterName());
}

void Input::remember(const QString& typed)
{
    m_currentMessageIndex = 0;
    // Compares with the newest entry only; an older equal line is entered again.
    if (m_messageHistory.endsWith(typed))
        return;
    m_messageHistory << typed;
    // With 501 entries the oldest one goes; max keeps the count from being negative below the
    // limit.
    m_messageHistory.remove(0, std::max<qsizetype>(0, m_messageHistory.size() - MAX_HISTORY));
    m_console.settings().setList(historyKey(), m_messageHistory);
}

void Input::navigateMessageHistory(int step)
{
    const int count = int(m_messageHistory.size());
    if (count == 0)
        return;
    m_currentMessageIndex = std::clamp(m_currentMessageIndex + step, 0, count);
    // With 3 entries, index 1 reads entry 2, the newest, and index 3 reads entry 0. Index 0 reads
    // past the end, where value gives an empty string, so stepping back to the start clears the
    // line.
    setText(m_messageHistory.value(count - m_currentMessageIndex));
}

} // namespace velmo::console
