#pragma once

#include "game_trade/trade_state.h"
#include "gamelib/goods.h"
#include "gamelib/module.h"

namespace velmo::trade {

/// The invitation to a trade between two players, and the window in which they make it. The server runs the trade.
class Trade : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Does nothing unless that creature is another player.
    Q_INVOKABLE void invite(qint64 creatureId);
    Q_INVOKABLE void cancel();

private:
    void wire(const Widget& window);
    void listen();
    void showInvitation(const Record& record);
    void countDown(qint64 seconds);
    void closeInvitation();
    void open(const Record& record);
    void close();
    void requestList(const QString& tab);

    void drawOffers();
    void drawSide(const Widget& panel, const Side& side, bool own);
    void drawPicker();
    void showPokemonCard(const Widget& widget, const PickerCard& card);
    void showItemCard(const Widget& widget, const PickerCard& card);
    void showNamedGoods(const Widget& widget, const Goods& goods) const;

    Channel m_channel;
    FeatureWindow m_window;
    Widget m_inviteBox;
    Timer m_inviteEvent;
    QString m_tab = "BAG";
    std::vector<PickerCard> m_cards;
    TradeState m_state;
};

} // namespace velmo::trade
