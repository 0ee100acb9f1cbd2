#include "tools/scenario/finder.h"
#include "tools/scenario/steps.h"

namespace velmo::scenario {
namespace {

/// `vips-in-order NAME...` holds when the list shows exactly these, from the top.
void vipsInOrder(Stage& stage, const Step& step)
{
    std::map<int, QString> byHeight;
    for (const Widget& widget : visibleWidgets(visible(stage.ui(), "vipWindow"))) {
        if (widget.has("iconId"))
            byHeight[widget.rect().y()] = widget.text();
    }
    QStringList names;
    std::ranges::copy(byHeight | std::views::values, std::back_inserter(names));
    expectEqual(names.join(", "), step.texts(0).join(", "));
}

const StepGroup steps{{"vips-in-order", vipsInOrder}};

} // namespace
} // namespace velmo::scenario
