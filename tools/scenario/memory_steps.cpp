#include "engine/core/subscription.h"
#include "tools/scenario/finder.h"
#include "tools/scenario/steps.h"

namespace velmo::scenario {
namespace {

/// What `remember` saw: each visible widget as its ids, text and place, which window lies over which, and the census.
struct Memory {
    QStringList screen;
    Census counts;
};

std::map<const Stage*, Memory>& memories()
{
    static std::map<const Stage*, Memory> kept;
    return kept;
}

QStringList idsOf(Widget widget)
{
    QStringList ids;
    for (; widget; widget = widget.parent()) {
        if (!widget.id().isEmpty())
            ids.prepend(widget.id());
    }
    return ids;
}

/// Which of the windows and panels on the game screen lies over which, where two overlap.
QStringList pile(Stage& stage)
{
    std::vector<Widget> tops;
    for (const Widget& widget : visibleWidgets(stage.ui())) {
        if (widget.parent().id() == u"gameRootPanel" && !widget.id().isEmpty()
            && std::ranges::find(tops, widget.id(), &Widget::id) == tops.end())
            tops.push_back(widget);
    }
    QStringList over;
    for (size_t upper = 0; upper < tops.size(); ++upper) {
        for (size_t lower = upper + 1; lower < tops.size(); ++lower) {
            if (tops[upper].rect().intersects(tops[lower].rect()))
                over << format("%s over %s", tops[upper].id(), tops[lower].id());
        }
    }
    return over;
}

QStringList screen(Stage& stage)
{
    QStringList lines;
    for (const Widget& widget : visibleWidgets(stage.ui())) {
        const QRect rect = widget.rect();
        lines << format("%s \"%s\" at %d,%d %dx%d", idsOf(widget).join(u'/'), textOf(widget).left(80), rect.x(),
                        rect.y(), rect.width(), rect.height());
    }
    lines.sort();
    return lines << pile(stage);
}

/// Whether the line is about a widget inside one of the ids, or a window that lies over or under one.
bool concerns(const QString& line, const QStringList& ids)
{
    const QStringList named = line.section(u' ', 0, 0).split(u'/') << line.section(u' ', 2, 2);
    return std::ranges::any_of(ids, [&](const QString& id) { return named.contains(id); });
}

const Memory& remembered(const Stage& stage)
{
    const auto found = memories().find(&stage);
    if (found == memories().end())
        fail("nothing was remembered");
    return found->second;
}

/// The lines of one list that the other lacks, as many times as they are missing.
QStringList missing(const QStringList& from, QStringList in)
{
    QStringList lacking;
    for (const QString& line : from) {
        if (!in.removeOne(line))
            lacking << line;
    }
    return lacking;
}

void unchanged(Stage& stage, const Step& step)
{
    const QStringList without = step.texts(0);
    const auto kept = [&](QStringList lines) {
        lines.removeIf([&](const QString& line) { return concerns(line, without); });
        return lines;
    };
    const QStringList before = kept(remembered(stage).screen);
    const QStringList now = kept(screen(stage));
    QStringList changes;
    for (const QString& line : missing(before, now))
        changes << "gone: " + line;
    for (const QString& line : missing(now, before))
        changes << "new:  " + line;
    if (!changes.isEmpty())
        fail("%d changes:\n    %s", changes.size(), changes.mid(0, 4000).join("\n    "));
}

void sameCounts(Stage& stage, const Step&)
{
    const Census& before = remembered(stage).counts;
    Census now = census(stage.ui());
    QStringList changes;
    for (const auto& [name, count] : before) {
        if (now[name] != count)
            changes << format("%s: %d, then %d", name.isEmpty() ? "/" : name, count, now[name]);
    }
    for (const auto& [name, count] : now) {
        if (count != 0 && !before.contains(name))
            changes << format("%s: 0, then %d", name, count);
    }
    if (!changes.isEmpty())
        fail("%s", changes.mid(0, 4000).join("\n    "));
}

const StepGroup steps{
    {"remember",
     [](Stage& stage, const Step&) {
         memories()[&stage] = {screen(stage), census(stage.ui())};
     }},
    {"unchanged", unchanged},
    {"same-counts", sameCounts},
};

} // namespace
} // namespace velmo::scenario
