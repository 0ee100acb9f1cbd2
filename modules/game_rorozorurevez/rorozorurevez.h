/*
 * Declares a module that is both the chat styler and the owner of the streamer's panel. Server
 * messages come in over one channel and the panel's commands leave over the same one through
 * send().
 */
#pragma once

#include "game_rorozorurevez/streamers.h"
#include "gamelib/module.h"
#include "gamelib/speak_style.h"

#include <set>

namespace velmo::rorozorurevez {

/// Colours the streamers' chat for everybody, and gives a streamer the panel of the live.
class RorozOrurevez : public Module, public ChatStyler {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    std::optional<SpeakStyle> chatStyle(const QString& name, MessageMode mode, const SpeakStyle& style) const override;

    Q_INVOKABLE void send(const QString& text) const;
    Q_INVOKABLE void show(bool fromServer = false);
    Q_INVOKABLE void hide() { m_panel.hide(); }
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void sendLink();
    Q_INVOKABLE void toggleLive();
    Q_INVOKABLE void doDraw();
    Q_INVOKABLE void doTravel();
    Q_INVOKABLE void doLure();

private:
    void wire(const Widget& panel);
    void listen();
    void readMe(const Record& record);
    void dropRecord();
    QString typedLink() const;
    void redraw();
    void fillChoices(const Widget& box, const QStringList& options) const;
    void drawEmotes();

    Channel m_channel;
    FeatureWindow m_panel;
    // Empty while the player has no record; addButton() and dropRecord() both test it.
    Widget m_button;
    QHash<QString, bool> m_streamers;
    std::optional<Panel> m_record;
    // From the label shown to the key sent.
    QHash<QString, QString> m_prizeKeys;
    // The emotes last drawn, joined by commas. Unset differs from empty, so the first draw happens
    // even for an empty list.
    std::optional<QString> m_emoteSignature;
};

} // namespace velmo::rorozorurevez
