#pragma once

#include "game_evsystem/ev_points.h"
#include "gamelib/module.h"

namespace velmo::evsystem {

/// An older window than the manager's own for spending a Pokémon's free EV points. The server opens it and checks
/// what is sent back.
class EvSystem : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show() { m_window.show(); }
    /// Forgets the values, closes the question and hides the window.
    Q_INVOKABLE void hide();

private:
    void showEvs();
    void drawValues();
    void sendEvs();

    FeatureWindow m_window;
    std::optional<EvPoints> m_points;
    Widget m_question;
};

} // namespace velmo::evsystem
