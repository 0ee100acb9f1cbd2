#pragma once

#include "game_npctrade/trade_lists.h"
#include "gamelib/module.h"

namespace velmo::npctrade {

/// The NPC trade of the game protocol: what an NPC sells and buys, bought and sold one item at a time or all at once.
/// The server answers every request with the player's new money, goods and capacity.
class NpcTradeWindow : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void closeNpcTrade();
    Q_INVOKABLE void onTradeClick();
    Q_INVOKABLE void sellAll();
    Q_INVOKABLE void setCurrency(const QString& currency, bool decimal);
    Q_INVOKABLE void setShowWeight(bool state);
    Q_INVOKABLE void setShowYourCapacity(bool state);

private:
    /// What lasts through a reload while a trade runs.
    struct Kept {
        TradeLists lists;
        bool open = false;
    };

    void wire(const Widget& window);
    void selectTab(TradeType type);
    void rebuildBoxes();
    void refreshGoods();
    void select(int index);
    void clearSelection();
    void refreshSelected();
    void refreshQuantity();
    void refreshSellAll();
    bool onPictureRelease(const ItemPtr& item, const MouseEvent& event);

    Kept& kept() const { return *game().keptForGame<Kept>(); }
    const std::vector<TradeEntry>& currentList() const { return kept().lists.list(m_type); }
    const TradeEntry* selected() const;
    bool isChecked(const char* box) const { return m_window[box].isChecked(); }
    qint64 price(const TradeEntry& entry, bool single) const;
    qint64 sellQuantity(int itemId) const;
    bool canTrade(const TradeEntry& entry) const;
    int maxAmount() const;
    QString currency(qint64 amount) const { return currencyText(amount, m_currency, m_decimal); }

    FeatureWindow m_window;
    TradeType m_type = TradeType::Buy;
    int m_selected = -1;
    double m_capacity = 0;
    QString m_currency = "gold";
    bool m_decimal = false;
    bool m_showWeight = true;
    bool m_swallowRelease = false;
    Timer m_showing;
};

} // namespace velmo::npctrade
