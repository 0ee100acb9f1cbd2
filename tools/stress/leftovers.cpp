#include "tools/scenario/finder.h"
#include "tools/scenario/steps.h"
#include "tools/stress/stress.h"

namespace velmo::stress {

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
            return scenario::census(stage.ui());
        };
        // The first round builds what is made on first use, and the second sees what that leaves.
        round();
        scenario::Census before = round();
        scenario::Census after = round();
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
