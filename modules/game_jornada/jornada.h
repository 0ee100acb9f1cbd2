#pragma once

#include "game_jornada/journey.h"
#include "gamelib/feature_window.h"
#include "gamelib/module.h"

namespace velmo::jornada {

/// The journey for new players: the professor explains each mission beside the list of all of them, and a tracker
/// over the map shows the current one. The server decides the step, counts the progress and hands out the prizes.
class Jornada : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void atualizar(bool refalar);
    Q_INVOKABLE void acao();
    Q_INVOKABLE void abrirGuia();
    Q_INVOKABLE void onMostrarQuadro(bool ligado);

private:
    /// The window as the last status left it.
    void present();
    /// What lasts through a reload until the game ends.
    struct Kept {
        Status status;
        bool openedByItself = false;
    };

    void wire(const Widget& window);
    void startGame();
    void onStatus(const Status& status);
    void buildList();
    void paintList();
    void pick(int mission);
    void speak(const QString& text);
    void stopSpeech();

    void createTracker();
    void placeTracker();
    void refreshTracker();

    const Status& status() const { return m_kept->status; }

    Channel m_channel;
    FeatureWindow m_window;
    std::shared_ptr<Kept> m_kept = std::make_shared<Kept>();
    Texts m_texts;
    std::optional<int> m_reading;
    std::vector<Widget> m_rows;
    Timer m_speech;
    QString m_speechText;
    int m_spoken = 0;
    Widget m_tracker;
    qint64 m_dragEnded = -1;
    QPoint m_grip;
};

} // namespace velmo::jornada
