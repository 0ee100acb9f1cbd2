#include "tools/scenario/steps.h"
#include "tools/stress/stress.h"

#include <QQuickItem>

namespace velmo::stress {
namespace {

/// Widgets by the window or panel that holds them, and under one more name all the timers, key bindings, hook links
/// and subscriptions.
using Census = std::map<QString, int>;

void countWidgets(const QQuickItem& item, const QString& path, int depth, Census& census)
{
    constexpr int NamedLevels = 4;
    const bool named = depth < NamedLevels && !item.objectName().isEmpty();
    const QString own = named ? path + u'/' + item.objectName() : path;
    ++census[own];
    for (const QQuickItem* child : item.childItems())
        countWidgets(*child, own, depth + named, census);
}

void openEverything(scenario::Stage& stage, FaultWatch& faults)
{
    QStringList steps = townVisits(stage.client().resources());
    for (const ModuleDescriptor& module : stage.client().modules().descriptors())
        steps << format("call %s.toggle\n call %s.toggle", module.name, module.name);
    for (const QString& step : steps)
        faults.attempt(step, [&] { stage.run(step); });
}

} // namespace

void countLeftovers()
{
    FaultWatch faults;
    scenario::Stage stage({.sandbox = true});
    // Whatever shows the log grows until it is full.
    for (int line = 0; line < 1000; ++line)
        log::debug("filler");
    for (const QString renewal : {"logout\n login", "reload\n logout\n login"}) {
        const auto round = [&] {
            openEverything(stage, faults);
            stage.run(renewal + "\n wait 10000");
            Census census{{"links", Link::activeCount()}};
            countWidgets(*stage.ui().root().parent().item(), {}, 0, census);
            return census;
        };
        // The first round builds what is made on first use, and the second sees what that leaves.
        round();
        Census before = round();
        Census after = round();
        QStringList changes;
        for (const auto& [name, count] : after) {
            if (count != before[name])
                changes << format("%s: %d, then %d", name, before[name], count);
        }
        if (!changes.isEmpty())
            scenario::fail("after %s:\n    %s", renewal.simplified(), changes.join("\n    "));
    }
}

} // namespace velmo::stress
