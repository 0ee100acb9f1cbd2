/*
 * Drives a sandboxed client with input drawn from one seeded generator, until the asked number of
 * actions is done or a fault is thrown. Each action is chosen as a line of script text and then
 * run on the stage under the fault watch. Opening a module's window spans several actions: the
 * widgets on show are noted before, compared at a later choice, and the new ones then become the
 * main target for a while.
 */
#include "engine/core/module_loader.h"
#include "engine/ui/mouse.h"
#include "engine/world/game.h"
#include "tools/scenario/finder.h"
#include "tools/stress/stress.h"

#include <random>

namespace velmo::stress {
namespace {

class Monkey {
public:
    Monkey(unsigned seed, bool phone)
        : m_random(seed), m_stage({.phone = phone, .sandbox = true}),
          m_visits(townVisits(m_stage.client().resources())), m_openers(windowOpeners(m_stage.client().modules()))
    {}

    // A step that merely fails is forgiven by the watch, but a logged fault is thrown from here
    // with the action's number and step.
    void act(int number)
    {
        const QString step = nextStep();
        log::debug("action %d: %s", number, step);
        m_faults.attempt(format("action %d: %s", number, step), [&] { m_stage.run(step); });
    }

private:
    QString nextStep()
    {
        // One roll serves all the branches below, so their bounds are cumulative: 45 to 54 drags,
        // 55 to 74 presses a key. Without openers, 82 to 89 fall through to a visit.
        const int roll = below(100);
        if (!m_stage.game().isOnline() && roll < 40) {
            m_stage.game().cancelLogin();
            return "login";
        }
        // The window exists only after its step has run, so its widgets are found here, as those
        // on show now and missing from the earlier snapshot. A login returned above leaves the
        // flag set for a later choice.
        if (std::exchange(m_opened, false)) {
            m_inside = scenario::visibleWidgets(m_stage.ui());
            std::erase_if(m_inside,
                          [&](const Widget& widget) { return std::ranges::find(m_before, widget) != m_before.end(); });
            // Gives 3 to 10 actions inside, or none if the step showed nothing new.
            m_insideLeft = m_inside.empty() ? 0 : 3 + below(8);
        }
        // A roll under 10 strays outside the window without using up one of its actions.
        if (m_insideLeft > 0 && roll >= 10) {
            --m_insideLeft;
            if (const QString step = stepInside(); !step.isEmpty())
                return step;
        }
        if (roll >= 82 && roll < 90 && !m_openers.isEmpty())
            return openWindow();
        if (roll < 45)
            return format("click-at %s %s", somePoint(),
                          oneOf({"", "", "", "", "", "", "Right", "Ctrl", "Shift", "Middle"}));
        if (roll < 55)
            return format("drag-at %s %s", somePoint(), somePoint());
        if (roll < 75)
            return format("key \"%s\"", someKey());
        if (roll < 80)
            return format("enter \"%s\"",
                          oneOf({"oi", "pika", "-1", "99999999999", "a|b", "%s%n", "<b>", "#y ", "*Marina* x"}));
        if (roll < 82)
            return format("wait %d", below(1500));
        return roll < 98 ? oneOf(m_visits) : oneOf({"logout", "drop-connection", "reload", "die"});
    }

    /// Opens a module's window by its operation; the next few actions play in what it shows.
    QString openWindow()
    {
        m_before = scenario::visibleWidgets(m_stage.ui());
        m_opened = true;
        return "call " + oneOf(m_openers);
    }

    /// A click, drag, text or key in the window that was opened last; nothing once it is gone.
    QString stepInside()
    {
        // Earlier actions may have destroyed or hidden widgets, so the list shrinks before each
        // use.
        std::erase_if(m_inside, [](const Widget& widget) { return !widget || !widget.isVisible(); });
        if (m_inside.empty())
            return {};
        const int roll = below(10);
        if (roll < 5)
            return format("click-at %s %s", somePoint(m_inside), oneOf({"", "", "", "", "Right", "Shift"}));
        if (roll < 7)
            return format("drag-at %s %s", somePoint(m_inside), somePoint(m_inside));
        if (roll < 9)
            return format("enter \"%s\"", oneOf({"1", "0", "-5", "99999999999", "poke", "a|b\\nc", "%s%n", "<b>",
                                                 "../x", "nan", QString(u'\u00e9').repeated(300)}));
        return format("key \"%s\"", oneOf({"Tab", "Enter", "Escape", "Up", "Down", "PageDown", "Space"}));
    }

    /// On a widget that the mouse can reach, more often in the windows on top.
    QString somePoint() { return somePoint(scenario::visibleWidgets(m_stage.ui())); }

    QString somePoint(std::vector<Widget> widgets)
    {
        // An empty rectangle must go, since its zero width or height would reach the remainder in
        // below().
        std::erase_if(widgets, [](const Widget& widget) { return widget.isPhantom() || widget.rect().isEmpty(); });
        QPoint point;
        for (int tries = 0; tries < 10 && !widgets.empty(); ++tries) {
            // The nested draw favours low indexes: of four widgets the first is taken about 52% of
            // the time, the last about 6%.
            const Widget widget = widgets[below(1 + below(int(widgets.size())))];
            point = widget.rect().topLeft() + QPoint(below(widget.rect().width()), below(widget.rect().height()));
            // A covered point is drawn again, up to ten times; after that the last one is used
            // anyway. With no widgets left the point is 0 0.
            if (m_stage.ui().mouse().widgetAt(point) == widget)
                break;
        }
        return format("%d %d", point.x(), point.y());
    }

    QString someKey()
    {
        const QChar letter(u'A' + below(26));
        return oneOf({format("Ctrl+%s", letter), format("Ctrl+%s", letter), format("Ctrl+Shift+%s", letter), letter,
                      format("F%d", 1 + below(12)), oneOf({"Up", "Down", "Left", "Right", "Tab", "PageUp", "Ctrl+."}),
                      "Enter", "Escape"});
    }

    // Gives 0 to count - 1; count must be above zero.
    int below(int count) { return int(m_random() % unsigned(count)); }
    QString oneOf(const QStringList& choices) { return choices[below(int(choices.size()))]; }

    std::minstd_rand m_random;
    // Declared before the stage, so it already listens while the stage starts and still does while
    // it is destroyed.
    FaultWatch m_faults;
    scenario::Stage m_stage;
    QStringList m_visits;
    QStringList m_openers;
    std::vector<Widget> m_before;
    bool m_opened = false;
    std::vector<Widget> m_inside;
    int m_insideLeft = 0;
};

} // namespace

void playRandomly(unsigned seed, int actions, bool phone)
{
    Monkey monkey(seed, phone);
    for (int number = 1; number <= actions; ++number)
        monkey.act(number);
}

} // namespace velmo::stress
