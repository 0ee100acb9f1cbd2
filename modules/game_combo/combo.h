#pragma once

#include "game_combo/combo_state.h"
#include "gamelib/module.h"

namespace velmo::combo {

/// The button that switches the server's automatic move combo. The server also shows and hides it.
class Combo : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void activate() { game().talk("mcombo"); }
    Q_INVOKABLE void toggleWindow();

private:
    void createButton();
    void setShown(bool shown);
    void draw(const ComboState& state);

    Widget m_button;
    Timer m_backToIdle;
};

} // namespace velmo::combo
