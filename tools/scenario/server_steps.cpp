/*
 * Steps that log the player in and out and check which requests the server has received. They
 * share one log, the sandbox's request entries, where one filter picks the kind of request and a
 * second its content. A request that is found is taken out together with the older ones of its
 * kind, so a scenario must expect requests of one kind in the order they were made. The `not-`
 * steps only look and leave the log as it is.
 */
#include "engine/world/game.h"
#include "tools/sandbox/sandbox.h"
#include "tools/scenario/steps.h"

namespace velmo::scenario {
namespace {

using Request = sandbox::RequestLog::Entry;
using Filter = std::function<bool(const Request&)>;

QString describeWaiting(Stage& stage, const Filter& ofKind, bool sinceLogin)
{
    QStringList waiting;
    for (const Request& request : stage.sandbox().requests().entries) {
        // Requests made while logging in can be expected like others, but do not count against a
        // step that wants none.
        if (ofKind(request) && !(sinceLogin && request.whileLoggingIn))
            waiting << format("%s \"%s\"", request.name, request.fields.join("\" \""));
    }
    return waiting.join(", ");
}

/// Forgets the request that matches, and the older ones of its kind.
void expectRequest(Stage& stage, const Filter& ofKind, const Filter& matches)
{
    auto& requests = stage.sandbox().requests().entries;
    auto end = std::ranges::find_if(requests, [&](const Request& one) { return ofKind(one) && matches(one); });
    if (end == requests.end()) {
        const QString waiting = describeWaiting(stage, ofKind, false);
        fail("the server has received %s", waiting.isEmpty() ? "nothing of the kind" : waiting);
    }
    // Only the part up to and including the match is thinned out. From Talk "hi", Look, Talk
    // "trade", Talk "bye", expecting "trade" leaves Look and Talk "bye".
    ++end;
    requests.erase(std::remove_if(requests.begin(), end, ofKind), end);
}

void expectNone(Stage& stage, const Filter& ofKind)
{
    if (const QString waiting = describeWaiting(stage, ofKind, true); !waiting.isEmpty())
        fail("the server has received %s", waiting);
}

Filter named(Stage& stage, const QString& name)
{
    // Without this, a misspelt name would match no request and `not-requested` would pass for the
    // wrong reason.
    if (!stage.sandbox().requests().knows(name))
        fail("the sandbox knows no such request");
    return [name](const Request& request) { return request.name == name; };
}

Filter onChannel(const Step& step)
{
    return [channel = QString::number(step.number(0))](const Request& request) {
        return request.name == u"Extended" && request.fields[0] == channel;
    };
}

/// The text is the second field of both `Extended` and `Talk`.
Filter withText(const QString& text)
{
    // Reads the field without a check of the length, so it must be asked after the filter for the
    // kind, as expectRequest() does.
    return [text](const Request& request) { return request.fields[1] == text; };
}

Filter startingWith(const QStringList& patterns)
{
    return [patterns](const Request& request) {
        // Patterns a and b accept the fields a, b, c, but not a alone, as the lengths then differ.
        // With no patterns, each request of the kind matches.
        return std::ranges::equal(patterns, request.fields.mid(0, patterns.size()),
                                  [](const QString& pattern, const QString& field) {
                                      return sandbox::matchPattern(pattern, field).has_value();
                                  });
    };
}

void logOut(Stage& stage, const Step&)
{
    if (!stage.game().isOnline())
        fail("the player is not online");
    stage.game().safeLogout();
}

const StepGroup steps{
    {"login", [](Stage& stage, const Step& step) { stage.logIn(step.text(0, {})); }},
    {"logout", logOut},
    {"online", [](Stage& stage, const Step& step) { expectEqual(stage.game().isOnline(), step.value(0)); }},
    {"sent", [](Stage& stage, const Step& step) { expectRequest(stage, onChannel(step), withText(step.text(1))); }},
    {"not-sent", [](Stage& stage, const Step& step) { expectNone(stage, onChannel(step)); }},
    {"said",
     [](Stage& stage, const Step& step) { expectRequest(stage, named(stage, "Talk"), withText(step.text(0))); }},
    {"not-said", [](Stage& stage, const Step&) { expectNone(stage, named(stage, "Talk")); }},
    {"requested",
     [](Stage& stage, const Step& step) {
         expectRequest(stage, named(stage, step.text(0)), startingWith(step.texts(1)));
     }},
    {"not-requested", [](Stage& stage, const Step& step) { expectNone(stage, named(stage, step.text(0))); }},
    {"forget-requests", [](Stage& stage, const Step&) { stage.sandbox().requests().entries.clear(); }},
};

} // namespace
} // namespace velmo::scenario
