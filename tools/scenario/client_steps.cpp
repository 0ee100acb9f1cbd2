#include "engine/core/operations.h"
#include "engine/core/settings.h"
#include "tools/scenario/steps.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>

namespace velmo::scenario {
namespace {

/// The operation is the step's argument `first`, and its own arguments follow.
QVariant call(Stage& stage, const Step& step, size_t first)
{
    const QString name = step.text(first);
    ModuleBase* module = stage.client().modules().find(name.section(u'.', 0, 0));
    if (!module)
        fail("no such module is loaded");
    QVariantList args;
    for (size_t index = first + 1; step.has(index); ++index)
        args << step.value(index).toVariant();
    const auto result = callOperation(*module, name.section(u'.', 1), args);
    if (!result)
        fail("the module has no such operation for these arguments");
    return *result;
}

SettingKey settingKey(const Step& step)
{
    SettingKey key(step.value(0).toString());
    if (step.value(0).isArray())
        key.path = step.value(0).toVariant().toStringList();
    return key;
}

void expectLogged(Stage& stage, const Step& step)
{
    if (stage.logged().filter(step.text(0)).isEmpty())
        fail("the log ends with \"%s\"", stage.logged().mid(stage.logged().size() - 5).join("\", \""));
}

void resize(Stage& stage, const Step& step)
{
    const QSize size(step.integer(0), step.integer(1));
    stage.ui().window().resize(size);
    // A real window system answers later.
    for (const QDeadlineTimer deadline(5s); stage.ui().root().size() != size && !deadline.hasExpired();)
        QCoreApplication::processEvents();
}

const StepGroup steps{
    {"call", [](Stage& stage, const Step& step) { call(stage, step, 0); }},
    {"returns",
     [](Stage& stage, const Step& step) { expectEqual(QJsonValue::fromVariant(call(stage, step, 1)), step.value(0)); }},
    {"wait", [](Stage& stage, const Step& step) { stage.wait(Millis(step.number(0))); }},
    {"reload", [](Stage& stage, const Step&) { stage.client().modules().reloadModules(); }},
    {"restart", [](Stage& stage, const Step&) { stage.restart(); }},
    {"resize", resize},
    {"close-window", [](Stage& stage, const Step&) { stage.ui().closing.raise(); }},
    {"exited", [](Stage& stage, const Step& step) { expectEqual(stage.hasExited(), step.value(0)); }},
    {"opened-url",
     [](Stage& stage, const Step& step) {
         if (stage.openedUrls().filter(step.text(0)).isEmpty())
             fail("it opened \"%s\"", stage.openedUrls().join("\", \""));
     }},
    {"store", [](Stage& stage, const Step& step) { stage.client().settings().set(settingKey(step), step.value(1)); }},
    {"stored", [](Stage& stage,
                  const Step& step) { expectEqual(stage.client().settings().value(settingKey(step)), step.value(1)); }},
    {"logged", expectLogged},
    {"music", [](Stage& stage, const Step& step) { expectEqual(stage.client().audio().track(), step.value(0)); }},
};

} // namespace
} // namespace velmo::scenario
