/*
 * Checks events, hooks, timers and scopes together on manual time. Handlers append letters to one
 * string, so a single comparison shows both what ran and in which order.
 */
#include "engine/core/scope.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

class Lifetime : public testing::Test {
protected:
    Action note(char letter)
    {
        return [this, letter] { seen += letter; };
    }

    // The scope comes last so that it is destroyed first: its exit actions may still write to
    // `seen`, and it refers to the scheduler.
    std::string seen;
    Scheduler scheduler{Scheduler::Time::Manual};
    Scope scope{scheduler};
};

TEST_F(Lifetime, HandlersRunInOrderAndOneThatThrowsStopsNoOther)
{
    Event<int> event;
    scope.on(event, note('a'));
    scope.on(event, note('z'), Order::Last);
    scope.on(event, [](int) { throw std::runtime_error("boom"); });
    scope.on(event, note('b'));
    scope.on(event, note('c'), Order::Front);
    scope.on(event, note('d'), Order::Front);
    scope.on(event, note('y'), Order::Last);

    const LoggedProblems problems;
    event.raise(1);
    // Each `Front` handler goes ahead of earlier ones, so d precedes c. The default ones follow as
    // a, b, with the throwing one between them, and the `Last` ones as z, y.
    EXPECT_EQ(seen, "dcabzy");
    EXPECT_EQ(problems.lines, QStringList{"Handler failed: boom"});
}

TEST_F(Lifetime, AHandlerMayChangeTheListOrDestroyTheEvent)
{
    auto event = std::make_unique<Event<>>();
    Subscription later;
    scope.on(*event, [&] {
        later.cancel();
        scope.on(*event, note('n'));
        event.reset();
    });
    later = event->subscribe(note('x'));
    scope.on(*event, note('a'));
    event->raise();
    // The cancelled x stays silent, and n, added during the raise, is not called in it. The
    // handler a still runs although the event is gone.
    EXPECT_EQ(seen, "a");
}

TEST_F(Lifetime, HookLinksCanBeRemovedInAnyOrder)
{
    Hook<QString(QString)> hook([](const QString& text) { return text; });
    const auto append = [&](char letter) {
        return hook.wrap([letter](const auto& next, const QString& text) { return next(text + letter); });
    };
    Subscription first = append('1');
    Subscription second = append('2');
    const Subscription third = append('3');
    // The newest wrapper is outermost and appends first: "3", then "32", then "321".
    EXPECT_EQ(hook(""), "321");
    second.cancel();
    EXPECT_EQ(hook(""), "31");
    first.cancel();
    EXPECT_EQ(hook(""), "3");
}

TEST_F(Lifetime, TimersFireInOrderAtTheirOwnTimes)
{
    const QDateTime start = scheduler.wallClock();
    scope.every(100ms, note('p'));
    scope.after(150ms, [&] {
        EXPECT_EQ(start.msecsTo(scheduler.wallClock()), 150);
        scope.after(60ms, note('a'));
    });
    Timer restarted = scope.after(10ms, note('x'));
    restarted = scope.after(250ms, note('r'));
    scheduler.advance(300ms);
    // The beats fall at 100, 200 and 300 ms, a at 150 + 60 = 210 ms and r at 250 ms. The x never
    // fires, because the assignment cancelled it.
    EXPECT_EQ(seen, "pparp");
    EXPECT_FALSE(restarted.active());
}

TEST_F(Lifetime, WhatATurnDefersWaitsForTheNext)
{
    const Action redraw = scope.coalesce(note('r'));
    scope.defer([&] {
        redraw();
        redraw();
    });
    // This turn runs the deferred action, whose two calls to `redraw` queue a single run for the
    // next turn.
    scheduler.runDue();
    EXPECT_EQ(seen, "");
    scheduler.runDue();
    EXPECT_EQ(seen, "r");
}

TEST_F(Lifetime, AClearedScopeLeavesNothingBehind)
{
    const int links = Link::activeCount();
    Event<> event;
    scope.onExit(note('1'));
    scope.on(event, note('x'));
    scope.every(1ms, note('x'));
    const Action redraw = scope.coalesce(note('x'));
    redraw();
    scope.onExit(note('2'));

    scope.clear();
    // The trigger outlives the scope, but must not start a timer any more.
    redraw();
    event.raise();
    scheduler.advance(10ms);
    // Only the exit actions ran, newest first.
    EXPECT_EQ(seen, "21");
    EXPECT_EQ(Link::activeCount(), links);
}

} // namespace
} // namespace velmo
