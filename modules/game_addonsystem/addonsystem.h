#pragma once

#include "gamelib/module.h"

namespace velmo::addonsystem {

/// The addons that the Pokémon that is out can wear, one preview each. The server sends them after the creature
/// menu's "Addon", and changes the look after a Yes/No question.
class AddonSystem : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void parse(const QString& text);
    Q_INVOKABLE void showAddons(const QStringList& list);
    /// Asks first, unless that question is open already.
    Q_INVOKABLE void changeAddon(const QString& item);
    Q_INVOKABLE void hide();
    Q_INVOKABLE void destroyApps();

private:
    FeatureWindow m_window;
    QStringList m_addons;
    Widget m_question;
};

} // namespace velmo::addonsystem
