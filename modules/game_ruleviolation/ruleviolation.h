#pragma once

#include "gamelib/module.h"

namespace velmo::ruleviolation {

/// The report with which a game master punishes a player. The server says which reasons and actions it offers.
class RuleViolation : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE bool hasWindowAccess() const { return reasonCount() > 0; }
    /// An empty argument leaves its field as it is.
    Q_INVOKABLE void show(const QString& target = {}, const QString& statement = {});
    /// Also clears the form.
    Q_INVOKABLE void hide();
    Q_INVOKABLE void report();
    Q_INVOKABLE void loadReasons();

private:
    void wireWindow(const Widget& window);
    int reasonCount() const;
    void loadActions();

    FeatureWindow m_window;
    /// The ids of the action list's rows.
    std::vector<int> m_actions;
};

} // namespace velmo::ruleviolation
