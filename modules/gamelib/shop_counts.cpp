#include "gamelib/shop_counts.h"

#include "engine/core/text.h"

namespace velmo {

void ShopCounts::wire(const Widget& column, int index, std::function<void(qint64)> buy)
{
    const QString number = QString::number(index + 1);
    const Widget text = column["text"].setId("text" + number);
    const auto step = [this, index, text](qint64 by) {
        qint64& count = m_counts[index];
        count = std::clamp<qint64>(count + by, 1, MaxNumber);
        text.setText(QString::number(count));
    };
    column["plusbutton"].setId("plusbutton" + number).onClick([step] { step(1); });
    column["minusbutton"].setId("minusbutton" + number).onClick([step] { step(-1); });
    column["buybutton"].setId("buybutton" + number).onClick([this, index, buy = std::move(buy)] {
        buy(m_counts[index]);
    });
    text.setText(QString::number(m_counts[index]));
}

} // namespace velmo
