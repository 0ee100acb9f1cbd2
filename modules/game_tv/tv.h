#pragma once

#include "gamelib/module.h"

namespace velmo::tv {

/// Who can be watched, and while the player watches, a banner over the bottom of the map. The server does the
/// watching.
class Tv : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void refresh() { m_channel.send("LIST"); }
    Q_INVOKABLE void stop() { m_channel.send("STOP"); }
    Q_INVOKABLE void hide() { m_window.hide(); }

private:
    void receive(const Message& message);
    void drawList(const Message& message);
    void startWatching(const QString& name);
    void stopWatching();
    void blink();
    void placeBanner();

    Channel m_channel;
    FeatureWindow m_window;
    Widget m_banner;
    Timer m_blink;
    bool m_blinking = false;
};

} // namespace velmo::tv
