#pragma once

#include "game_boostmachine/machine.h"
#include "gamelib/module.h"

#include <optional>

namespace velmo::boostmachine {

/// Raises the boost of the Pokémon that is out with the stones in the machine. The server opens it, and checks
/// everything again when the player confirms; the window only reckons the costs.
class BoostMachine : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Closes the window and tells the machine, when it is open.
    Q_INVOKABLE void hide();

private:
    void wire(const Widget& window);
    void open(const Machine& machine);
    void close();
    void step(qint64 by);
    void update();

    Channel m_channel;
    FeatureWindow m_window;
    std::optional<Machine> m_machine;
    int m_target = 1;
    // After a confirmation the window waits for the machine's answer.
    bool m_waiting = false;
};

} // namespace velmo::boostmachine
