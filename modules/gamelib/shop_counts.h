#pragma once

#include "engine/ui/widget.h"

#include <functional>
#include <vector>

namespace velmo {

/// How many of each good a shop's grid of columns buys: "-" and "+" step a column's count within 1 and the largest
/// number, and its buy button asks for that many. A column's widgets take ids numbered from 1 (`text1`, `plusbutton1`,
/// `minusbutton1`, `buybutton1`), which the windows' tests name.
class ShopCounts {
public:
    /// Every count back at 1, for `columns` columns.
    void reset(size_t columns) { m_counts.assign(columns, 1); }
    void clear() { m_counts.clear(); }

    /// The widgets of one count.
    struct Controls {
        Widget text;
        Widget plus;
        Widget minus;
        Widget buy;
    };

    /// Wires the count at `index` of those that `reset` made; `buy` gets it.
    void wire(int index, const Controls& controls, std::function<void(qint64)> buy);
    /// The same for a column whose widgets are named `text`, `plusbutton`, `minusbutton` and `buybutton`.
    void wire(const Widget& column, int index, std::function<void(qint64)> buy);

private:
    std::vector<qint64> m_counts;
};

} // namespace velmo
