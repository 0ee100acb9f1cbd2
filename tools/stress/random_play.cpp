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
        : m_random(seed), m_stage({.phone = phone, .sandbox = true}), m_visits(townVisits(m_stage.client().resources()))
    {}

    void act(int number)
    {
        const QString step = nextStep();
        log::debug("action %d: %s", number, step);
        m_faults.attempt(format("action %d: %s", number, step), [&] { m_stage.run(step); });
    }

private:
    QString nextStep()
    {
        const int roll = below(100);
        if (!m_stage.game().isOnline() && roll < 40) {
            m_stage.game().cancelLogin();
            return "login";
        }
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
        if (roll < 90)
            return format("wait %d", below(1500));
        return roll < 98 ? oneOf(m_visits) : oneOf({"logout", "drop-connection", "reload", "die"});
    }

    /// On a widget that the mouse can reach, more often in the windows on top.
    QString somePoint()
    {
        std::vector<Widget> widgets = scenario::visibleWidgets(m_stage.ui());
        std::erase_if(widgets, [](const Widget& widget) { return widget.isPhantom() || widget.rect().isEmpty(); });
        QPoint point;
        for (int tries = 0; tries < 10 && !widgets.empty(); ++tries) {
            const Widget widget = widgets[below(1 + below(int(widgets.size())))];
            point = widget.rect().topLeft() + QPoint(below(widget.rect().width()), below(widget.rect().height()));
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

    int below(int count) { return int(m_random() % unsigned(count)); }
    QString oneOf(const QStringList& choices) { return choices[below(int(choices.size()))]; }

    std::minstd_rand m_random;
    FaultWatch m_faults;
    scenario::Stage m_stage;
    QStringList m_visits;
};

} // namespace

void playRandomly(unsigned seed, int actions, bool phone)
{
    Monkey monkey(seed, phone);
    for (int number = 1; number <= actions; ++number)
        monkey.act(number);
}

} // namespace velmo::stress
