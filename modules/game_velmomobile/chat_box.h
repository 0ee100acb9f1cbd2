#pragma once

#include "game_velmomobile/hud_part.h"

namespace velmo::velmomobile {

/// The console as a compact box with touch buttons. While that is hidden, its latest lines float over the game.
class ChatBox : HudPart {
public:
    static constexpr int NormalHeight = 150;

    ChatBox(Module& module, const Widget& overlay);

    void arrumarChat();
    void alternarTeclado();

private:
    void restyle();
    void wireButtons();
    void tamanhoChat();
    bool isHidden() const { return m_overlay.get("chatHidden").toBool(); }
    void ocultarChat(bool hidden);
    void linhaFlutuante(const QString& text, Color color);

    const Widget m_console;
    const Widget m_buttons = scope().create("ChatButtons", m_console);
    /// These two are on while the box is tall, and while the keyboard is open.
    const Widget m_size = m_buttons["velmoChatAbrir"];
    const Widget m_keyboard = m_buttons["velmoChatTeclado"];
    const Widget m_floating = m_overlay["chatFlutuante"];
};

} // namespace velmo::velmomobile
