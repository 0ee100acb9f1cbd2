/*
 * Drives a real event against a fake native hook to check the trace's budget per entry.
 */
#include "tools/testing/testing.h"
#include "velmo_compat/step_trace.h"

namespace velmo::compat {
namespace {

TEST(StepTrace, NamesTheHandlersOfTheFirstEventsAfterEachEntry)
{
    QStringList steps;
    const NativeHooks native{.velmoPasso = [&](const QString& step) { steps << step; }};
    StepTrace trace(native);
    const Subscription installed = trace.install();
    Event<> event;
    const Subscription handler = event.subscribe([] {});
    // Names the handler's own line, so the subscription must stay directly above.
    const QString name = format("evento -> step_trace_test.cpp:%d", __LINE__ - 1);

    event.raise();
    EXPECT_TRUE(steps.isEmpty());

    for (const int entries : {1, 2}) {
        trace.restart();
        // The five surplus raises must leave no steps; after both entries the counts are 1600.
        for (int count = 0; count < StepTrace::Limit + 5; ++count)
            event.raise();
        EXPECT_EQ(steps.count(name), entries * StepTrace::Limit);
        EXPECT_EQ(steps.count("evento ok"), entries * StepTrace::Limit);
    }
}

} // namespace
} // namespace velmo::compat
