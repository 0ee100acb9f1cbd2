#pragma once

#include "game_computersystem/catalogue.h"
#include "gamelib/module.h"
#include "gamelib/shop_counts.h"

namespace velmo::computersystem {

/// The computer's services for the player's Pokémon. The server opens it with any message; each service is one talk
/// command after a Yes, and the server judges it.
class ComputerSystem : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show();
    /// Also clears the view.
    Q_INVOKABLE void hide();
    Q_INVOKABLE void destroyApps();
    Q_INVOKABLE void showApps();
    Q_INVOKABLE void displayApp(const QString& app);

    Q_INVOKABLE void buyFood(qint64 quantity, const QString& code);
    Q_INVOKABLE void transformrotom(const QString& form);
    Q_INVOKABLE void transformdeoxys(const QString& form);
    Q_INVOKABLE void removeheld();
    Q_INVOKABLE void removeexp();
    Q_INVOKABLE void removetalisman();

private:
    void wire(const Widget& window);
    QString picture(const QString& name);
    Widget body(int columns) const;
    void drawFoods();
    void drawNotice(const QString& text, const QString& button, void (ComputerSystem::*action)());
    void drawForms(std::span<const Form> forms, const QString& species, void (ComputerSystem::*action)(const QString&));
    /// Asks, unless a question of this window is open already; Yes says `command`.
    void ask(const QString& title, const QString& question, const QString& command);

    FeatureWindow m_window;
    Widget m_question;
    ShopCounts m_counts;
};

} // namespace velmo::computersystem
