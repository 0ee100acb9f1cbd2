#pragma once

#include "engine/ui/widget.h"

namespace velmo::console {

class Console;

/// Whether letters type or walk. In walk mode, Enter opens the input line for one line.
class ChatMode {
public:
    explicit ChatMode(Console& console) : m_console(console) {}

    void init();

    /// Applies the check box.
    void toggleChat();
    void enableChat();
    void disableChat();

private:
    void bindEnter();
    void setTyping(bool typing);
    void bindLetters();

    Console& m_console;
    Widget m_box;
    Widget m_edit;
    std::vector<Subscription> m_letterKeys;
    bool m_enterIsOurs = false;
};

} // namespace velmo::console
