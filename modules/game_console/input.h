#pragma once

#include "engine/ui/widget.h"
#include "game_console/tabs.h"

namespace velmo::console {

class Console;
struct TypedLine;

/// The input line: what is typed there goes to the server and into the history.
class Input {
public:
    explicit Input(Console& console) : m_console(console) {}

    void init();

    /// Nothing happens without a tab.
    void sendMessage(const QString& typed, Tab* tab);
    void sendCurrentMessage();
    void setText(const QString& text);
    void sayModeChange(int mode);
    /// Positive steps lead to older lines.
    void navigateMessageHistory(int step);

private:
    void bindKeys();
    void remember(const QString& typed);
    void talkInPublic(const TypedLine& line, const Tab& tab);
    void talkInPrivate(const TypedLine& line, const Tab& tab);

    Console& m_console;
    Widget m_edit;
    int m_sayMode = 0;
    /// Oldest first.
    QStringList m_messageHistory;
    /// How far back the player has stepped; 0 while not browsing.
    int m_currentMessageIndex = 0;
};

} // namespace velmo::console
