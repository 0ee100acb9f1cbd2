#pragma once

#include "game_dungeon/dungeons.h"
#include "gamelib/module.h"

namespace velmo::dungeon {

/// The dungeon terminal. The server keeps the tokens and the rooms and decides who enters.
class DungeonTerminal : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void refresh() { m_channel.send("LIST"); }
    Q_INVOKABLE void hide() { m_window.hide(); }

private:
    void receive(const Message& message);
    void redraw();
    void select(const QString& key);
    void drawDetail();
    void askToEnter();
    QString picture(const QString& name);

    Channel m_channel;
    FeatureWindow m_window;
    DungeonList m_list;
    QString m_selected;
};

} // namespace velmo::dungeon
