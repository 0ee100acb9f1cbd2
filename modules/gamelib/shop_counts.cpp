/*
 * Binds each column's buttons to one slot of a shared vector of counts. The handlers look the slot
 * up by index at every click, so they see the value that a later `reset` puts there. The slot must
 * exist before its column is wired.
 */
#include "gamelib/shop_counts.h"

#include "engine/core/text.h"

namespace velmo {

void ShopCounts::wire(int index, const Controls& controls, std::function<void(qint64)> buy)
{
    const QString number = QString::number(index + 1);
    const Widget text = controls.text.setId("text" + number);
    const auto step = [this, index, text](qint64 by) {
        qint64& count = m_counts[index];
        // At 1, "-" gives 0, which is clamped back to 1.
        count = std::clamp<qint64>(count + by, 1, MaxNumber);
        text.setText(QString::number(count));
    };
    controls.plus.setId("plusbutton" + number).onClick([step] { step(1); });
    controls.minus.setId("minusbutton" + number).onClick([step] { step(-1); });
    controls.buy.setId("buybutton" + number).onClick([this, index, buy = std::move(buy)] { buy(m_counts[index]); });
    text.setText(QString::number(m_counts[index]));
}

void ShopCounts::wire(const Widget& column, int index, std::function<void(qint64)> buy)
{
    wire(index, {column["text"], column["plusbutton"], column["minusbutton"], column["buybutton"]}, std::move(buy));
}

} // namespace velmo
