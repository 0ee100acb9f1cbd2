#pragma once

#include "gamelib/module.h"

namespace velmo::healthinfo {

/// The top bar's shortcut buttons. It has no window of its own.
class HealthInfo : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void toggleOrder();
    Q_INVOKABLE void toggleDex();
    Q_INVOKABLE void toggleEvolve();

private:
    void addButton(const QString& key, const char* tooltip, Action action);
    void openOrUse(int slot);
    /// False, after telling the player under `label`, when the module is absent.
    bool toggleWindow(const QString& moduleName, const QString& label);
};

} // namespace velmo::healthinfo
