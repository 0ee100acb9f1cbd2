#include "gamelib/game_screen.h"
#include "tools/sandbox/sandbox.h"
#include "tools/scenario/finder.h"
#include "tools/scenario/steps.h"
#include "tools/stress/stress.h"

#include <set>

namespace velmo::stress {
namespace {

/// Long enough for what a game start sends after a while, such as a status asked for two seconds in.
constexpr auto Settle = "wait 10000";

using Tally = std::map<QString, int>;

/// What the client asked of the server since the last call, each request with its fields. Pings keep the connection
/// alive at their own pace, so they tell nothing of a reload.
Tally takeRequests(scenario::Stage& stage)
{
    Tally tally;
    std::deque<sandbox::RequestLog::Entry>& entries = stage.sandbox().requests().entries;
    for (const sandbox::RequestLog::Entry& entry : entries) {
        if (entry.name != u"Ping")
            ++tally[entry.name + u' ' + entry.fields.join(u'|')];
    }
    entries.clear();
    return tally;
}

/// The windows, panels and bars on show: the visible children of the game screen and of the root that have an id.
std::set<QString> shownOnScreen(scenario::Stage& stage)
{
    std::set<QString> shown;
    std::vector<Widget> parents{stage.ui().root()};
    if (const auto* screen = stage.client().service<GameScreen>())
        parents.push_back(screen->getRootPanel());
    for (const Widget& parent : parents) {
        for (const Widget& child : parent.children()) {
            if (child.isVisible() && !child.id().isEmpty())
                shown.insert(child.id());
        }
    }
    return shown;
}

/// The market's own ending closes it and tells the server so, reload or not.
const std::set<QString> ClosedByTheirEnd{"marketWindow"};
const std::set<QString> SentByTheirEnd{"MarketLeave "};

QStringList without(const std::set<QString>& these, const std::set<QString>& those)
{
    QStringList rest;
    std::ranges::set_difference(these, those, std::back_inserter(rest));
    return rest;
}

} // namespace

void countReloadRequests()
{
    FaultWatch faults;
    scenario::Stage stage({.sandbox = true});
    stage.run(Settle);

    // What one game start asks, with every module loaded: the most that a reload may ask.
    openEverything(stage, faults);
    stage.run(Settle);
    takeRequests(stage);
    stage.run(format("logout\n login\n %s", Settle));
    const Tally start = takeRequests(stage);

    openEverything(stage, faults);
    // The windows that toggle were closed again for the visits; here they stay open.
    for (const QString& opener : windowOpeners(stage.client().modules())) {
        if (opener.contains(".toggle"))
            faults.attempt(opener, [&] { stage.run("call " + opener + "\n wait 500"); });
    }
    // The login form belongs to the time offline; in a game the player reaches the character list.
    stage.run("call client_entergame.hide");
    stage.run(Settle);
    const std::set<QString> before = shownOnScreen(stage);
    takeRequests(stage);
    stage.run(format("reload\n %s", Settle));
    const Tally reload = takeRequests(stage);
    const std::set<QString> after = shownOnScreen(stage);
    faults.check("the reload");

    QStringList problems;
    for (const auto& [request, count] : reload) {
        const auto found = start.find(request);
        if (const int once = found != start.end() ? found->second : 0;
            count > once && !SentByTheirEnd.contains(request))
            problems << format("asked %d times, where a game start asks %d: %s", count, once, request);
    }
    for (const QString& id : without(before, after)) {
        if (!ClosedByTheirEnd.contains(id))
            problems << "closed: " + id;
    }
    for (const QString& id : without(after, before))
        problems << "opened: " + id;
    if (!problems.isEmpty())
        scenario::fail("a reload changed what the player sees or asked again:\n    %s", problems.join("\n    "));
}

} // namespace velmo::stress
