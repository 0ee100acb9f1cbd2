#pragma once

#include "game_profissoes/career_view.h"
#include "game_profissoes/workshop.h"
#include "gamelib/module.h"

namespace velmo::profissoes {

/// The professions window with its chooser and recipes, and the craft window that a recipe opens.
class Profissoes : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void toggle() { m_window.isVisible() ? hide() : show(); }
    Q_INVOKABLE void request();

    /// Any slot but "secondary" is the primary one.
    Q_INVOKABLE void openChooser(const QString& slot);
    Q_INVOKABLE void closeChooser();
    Q_INVOKABLE void selectChoice(const QString& key);
    Q_INVOKABLE void confirmChoice();

    Q_INVOKABLE void selectCategory(const QString& id);
    Q_INVOKABLE void openCraftWindow(const QString& recipeId);
    Q_INVOKABLE void closeCraftWindow();
    Q_INVOKABLE void requestCraft(const QString& recipeId);
    /// The duration is in seconds.
    Q_INVOKABLE void onCraftStart(const QString& recipeId, int duration, const QString& name);
    Q_INVOKABLE void sendCollect(qint64 slot) { m_channel.send("COLLECT", slot); }

private:
    void onGameStart();
    void listen();
    void displayStatus(const QString& text) const;

    void drawWindow();
    void drawChooser();
    void updateCraftWindow();

    Channel m_channel;
    FeatureWindow m_window;
    FeatureWindow m_craftWindow;
    Widget m_chooser;
    /// The catalogue arrives as a burst of records.
    Action m_redraw;
    Timer m_craftTimer;

    Career m_career;
    std::optional<Choice> m_choice;
    Catalogue m_catalogue;
    Workshop m_workshop;
    /// The one in the craft window.
    QString m_recipeId;
};

} // namespace velmo::profissoes
