#pragma once

#include "game_especializacao/trainer_paths.h"
#include "gamelib/module.h"
#include "gamelib/two_click.h"

#include <optional>

namespace velmo::especializacao {

/// The trainer's specialisation: the ones offered, the player's rank and what the next one costs. The server sends
/// the whole window and decides every request; changing is only done at the master.
class Especializacao : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Asks the server for the window, which opens on its answer; away from the master.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void hide();

private:
    void onContent(const Message& message);
    void onInfo(const Record& record);
    void setStatus(const QString& text, Color color);
    void select(qint64 id);
    QString picture(qint64 id, const QString& suffix = {}) const;

    void drawList();
    void drawDetail();
    void drawOwn(const Spec& spec);
    void drawJoin(const Spec& spec);
    void drawChange(const Spec& spec);
    void drawRanks(bool own);
    /// A button that asks twice before it sends `tag` with the specialisation's id.
    void offerTwice(const QString& caption, const QString& confirmation, bool enabled, const QString& tag, qint64 id);

    /// The last INFO, which the server sends on entering only.
    struct KeptInfo {
        std::optional<QString> line;
    };

    Channel m_channel;
    FeatureWindow m_window;
    Widget m_button;
    Content m_content;
    std::optional<qint64> m_selected;
    TwoClick m_confirm{*this, 3000ms, [this] { drawDetail(); }};
};

} // namespace velmo::especializacao
