/*
 * Keeps the table of steps, which `StepGroup` constructors fill and `findStep` searches by name.
 */
#include "tools/scenario/steps.h"

#include <QJsonDocument>

namespace velmo::scenario {
namespace {

std::map<QString, StepFunction>& table()
{
    // Made on first use, because groups at the top level of other files may register before this
    // file's own statics exist.
    static std::map<QString, StepFunction> steps;
    return steps;
}

} // namespace

StepGroup::StepGroup(std::initializer_list<std::pair<const char*, StepFunction>> steps)
{
    for (const auto& [name, function] : steps) {
        if (!table().try_emplace(name, function).second)
            qFatal("There are two steps named %s", name);
    }
}

const StepFunction* findStep(const QString& name)
{
    return table().contains(name) ? &table().at(name) : nullptr;
}

void expectEqual(const QJsonValue& actual, const QJsonValue& expected)
{
    // An absent value counts as null, so a step can expect null for it.
    const QJsonValue found = actual.isUndefined() ? QJsonValue() : actual;
    if (found != expected)
        fail("it is %s", QString(QJsonDocument(QJsonArray{found}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
}

} // namespace velmo::scenario
