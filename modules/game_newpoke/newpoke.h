#pragma once

#include "gamelib/module.h"

namespace velmo::newpoke {

/// The choice of the first Pokémon. The server opens it.
class NewPoke : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show() { m_window.show(); }
    Q_INVOKABLE void hide() { m_window.hide(); }
    /// Asks whether the player is sure, unless that question is open already.
    Q_INVOKABLE bool firstpoke(const QString& name);

private:
    void wireWindow(const Widget& window);

    FeatureWindow m_window;
    Widget m_question;
};

} // namespace velmo::newpoke
