#pragma once

#include "game_tmsystem/tm_offer.h"
#include "gamelib/module.h"

namespace velmo::tmsystem {

/// Teaches a move to the Pokémon that is out. The server opens it, with what it offers, and answers each lesson with
/// a fresh offer.
class TmSystem : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show() { m_window.show(); }
    /// Also closes an open question.
    Q_INVOKABLE void hide();

private:
    void wire(const Widget& window);
    void redraw();
    void drawChips();
    void drawList();
    void drawDetail();
    void drawSlots(const Widget& panel);
    void teach();
    void showMoveIcon(const Widget& icon, const TmMove& move, int size);
    QString typePicture(const QString& type);

    FeatureWindow m_window;
    TmOffer m_offer;
    std::optional<TmMove> m_move;
    QString m_filter;
    QString m_search;
    std::optional<int> m_slot;
    Widget m_question;
};

} // namespace velmo::tmsystem
