/*
 * Steps that check what the window shows: texts, states, properties and how widgets lie to one
 * another. They find widgets by id among the visible ones, so a check on a widget that is not in
 * view fails before its value is compared. Most of the table is built by expectValue() and
 * expectState(), which turn a getter into a step.
 */
#include "engine/ui/cursors.h"
#include "tools/scenario/finder.h"
#include "tools/scenario/steps.h"

#include <QDir>
#include <QQuickItem>

namespace velmo::scenario {
namespace {

QStringList visibleTexts(Stage& stage)
{
    QStringList texts;
    for (const Widget& widget : visibleWidgets(stage.ui()))
        texts << textOf(widget);
    // A null QString equals an empty one, so this drops the widgets without text.
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

void shows(Stage& stage, const Step& step)
{
    // filter() looks for the words anywhere in a text and minds the case: "gold" is found in "25
    // gold coins" but not in "Gold".
    const QStringList texts = visibleTexts(stage);
    if (texts.filter(step.text(0)).isEmpty())
        fail("the screen shows \"%s\"", texts.join("\", \"").left(1500));
}

void hides(Stage& stage, const Step& step)
{
    if (const QStringList found = visibleTexts(stage).filter(step.text(0)); !found.isEmpty())
        fail("the screen shows \"%s\"", found.first());
}

void screenshot(Stage& stage, const Step& step)
{
    // The map's next frame waits for the clock, and with it all that stays with the creatures.
    if (const Widget map = stage.ui().root().find("gameMapPanel"))
        map.item()->polish();
    // Saving does not create folders. A bare file name has the path ".", which is there already.
    QDir().mkpath(QFileInfo(step.text(0)).path());
    if (!stage.ui().screenshot().save(step.text(0)))
        fail("unable to save it");
}

QJsonValue toJson(const QVariant& value)
{
    // A colour is compared by the name that Color gives it, so a scenario can write it as text.
    return value.typeId() == QMetaType::QColor ? Color(value.value<QColor>()).name() : QJsonValue::fromVariant(value);
}

/// `step id value` holds when `read` gives that value.
StepFunction expectValue(std::function<QJsonValue(const Widget&)> read)
{
    return
        [read](Stage& stage, const Step& step) { expectEqual(read(visible(stage.ui(), step.text(0))), step.value(1)); };
}

/// `step id` holds when the widget's state is as `wanted`.
StepFunction expectState(bool (Widget::*state)() const, bool wanted)
{
    // Captured by value, since the returned function runs long after this call has ended.
    return [=](Stage& stage, const Step& step) {
        if ((visible(stage.ui(), step.text(0)).*state)() != wanted)
            fail("it is not");
    };
}

void expectApart(Stage& stage, const Step& step)
{
    // Each pair is compared once: for a, b and c these are a-b, a-c and b-c. Widgets that only
    // touch are apart, such as one 10 wide at x 0 and its neighbour at x 10.
    for (size_t first = 0; step.has(first); ++first) {
        const QRect taken = visible(stage.ui(), step.text(first)).rect();
        for (size_t second = first + 1; step.has(second); ++second) {
            if (taken.intersects(visible(stage.ui(), step.text(second)).rect()))
                fail("'%s' and '%s' overlap", step.text(first), step.text(second));
        }
    }
}

void expectInside(Stage& stage, const Step& step)
{
    // Sharing an edge with the outer widget still counts as inside.
    const QRect outer = visible(stage.ui(), step.text(0)).rect();
    for (size_t inner = 1; step.has(inner); ++inner) {
        if (!outer.contains(visible(stage.ui(), step.text(inner)).rect()))
            fail("'%s' reaches out of '%s'", step.text(inner), step.text(0));
    }
}

/// `over upper lower` holds when the two overlap and the first is drawn over the second.
void expectOver(Stage& stage, const Step& step)
{
    const Widget upper = visible(stage.ui(), step.text(0));
    const Widget lower = visible(stage.ui(), step.text(1));
    if (!upper.rect().intersects(lower.rect()))
        fail("'%s' and '%s' do not overlap", step.text(0), step.text(1));
    // Top-most first.
    const std::vector<Widget> drawn = visibleWidgets(stage.ui());
    // An earlier place in the list is nearer the top. With menu, panel, map in the list, `over
    // menu map` compares 2 with 0 and holds.
    if (std::ranges::find(drawn, lower) < std::ranges::find(drawn, upper))
        fail("'%s' lies over '%s'", step.text(1), step.text(0));
}

const StepGroup steps{
    {"apart", expectApart},
    {"over", expectOver},
    {"inside", expectInside},
    {"shows", shows},
    {"hides", hides},
    {"screenshot", screenshot},
    {"visible", [](Stage& stage, const Step& step) { visible(stage.ui(), step.text(0)); }},
    {"hidden",
     [](Stage& stage, const Step& step) {
         // visible() would fail the step just when the widget is absent, as is wanted here. An id
         // that no widget bears passes too.
         if (findVisible(stage.ui(), step.text(0)))
             fail("it is visible");
     }},
    {"enabled", expectState(&Widget::isEnabled, true)},
    {"disabled", expectState(&Widget::isEnabled, false)},
    {"is-on", expectState(&Widget::isOn, true)},
    {"is-off", expectState(&Widget::isOn, false)},
    {"checked", expectState(&Widget::isChecked, true)},
    {"unchecked", expectState(&Widget::isChecked, false)},
    {"focused", expectState(&Widget::hasFocus, true)},
    {"text", expectValue(&Widget::text)},
    {"tooltip", expectValue(&Widget::tooltip)},
    {"color", expectValue([](const Widget& widget) {
         return toJson(widget.get(widget.has("textColor") ? "textColor" : "color"));
     })},
    {"children", expectValue([](const Widget& widget) {
         // The count comes as a ptrdiff_t, for which QJsonValue has no exact constructor where
         // that is a long; the cast to int settles the choice.
         return int(std::ranges::count_if(widget.children(), &Widget::isVisible));
     })},
    {"property",
     [](Stage& stage, const Step& step) {
         expectEqual(toJson(visible(stage.ui(), step.text(0)).get(qPrintable(step.text(1)))), step.value(2));
     }},
    {"cursor", [](Stage& stage, const Step& step) { expectEqual(stage.ui().cursors().current(), step.value(0)); }},
};

} // namespace
} // namespace velmo::scenario
