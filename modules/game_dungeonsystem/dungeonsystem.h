#pragma once

#include "gamelib/module.h"

namespace velmo::dungeonsystem {

/// The legendary dungeons, four to a page. The server opens it with any message, and a dungeon is entered alone
/// through a talk line.
class DungeonSystem : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void parse(const QString& text);
    Q_INVOKABLE void hide();
    Q_INVOKABLE void showDungeons(int page);
    Q_INVOKABLE void showInfo(const QString& name);
    /// Asks first, unless that question is open already.
    Q_INVOKABLE void sendInfo(const QString& name, int size);
    Q_INVOKABLE void destroyApps();

private:
    Widget addControl(const QString& id, const QString& picture, const QString& caption);

    FeatureWindow m_window;
    Widget m_question;
};

} // namespace velmo::dungeonsystem
