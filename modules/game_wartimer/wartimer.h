#pragma once

#include "gamelib/module.h"

namespace velmo::wartimer {

/// The time left in the castle war and the castles at stake.
class WarTimer : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

private:
    void receive(const QString& text);
    void tick();
    void end();

    Widget m_box;
    qint64 m_endsAt = 0;
    Timer m_tick;
};

} // namespace velmo::wartimer
