/*
 * Finds what can be opened or visited in the client, and runs such steps so that only logged
 * faults count. Steps are built as script text from the modules' invokable methods and from their
 * sandbox scripts. The watch gathers faults through a log subscription and turns them into an
 * exception when checked.
 */
#include "tools/stress/stress.h"

#include "engine/core/module_loader.h"
#include "engine/core/resources.h"
#include "tools/scenario/steps.h"

#include <QMetaMethod>

namespace velmo::stress {

FaultWatch::FaultWatch()
    : m_log(log::written().subscribe([this](const log::Line& line) {
          // A sandbox script may well be unable to answer a request that was made from nonsense.
          if (line.fault && !line.text.contains(".script:"))
              m_faults << line.text.left(400);
      }))
{}

// The list is not cleared, so once a fault is kept, every later check on the same watch throws the
// first one again.
void FaultWatch::check(const QString& doing)
{
    if (!m_faults.isEmpty())
        throw std::logic_error(format("%s\n    %s", doing.left(600), m_faults.first()).toStdString());
}

void FaultWatch::attempt(const QString& doing, const Action& action)
{
    try {
        action();
    } catch (const script::StepError& error) {
        // Failed steps are dropped, except for a client that does not settle, which counts as a
        // fault. Exceptions of other types pass through.
        if (QString(error.what()).contains("never comes to rest"))
            m_faults << error.what();
    }
    check(doing);
}

QStringList windowOpeners(const ModuleLoader& modules)
{
    QStringList openers;
    for (const ModuleDescriptor& descriptor : modules.descriptors()) {
        const ModuleBase* module = modules.find(descriptor.name);
        if (!module)
            continue;
        const QMetaObject* type = module->metaObject();
        const auto has = [&](const char* name) {
            // Starts past QObject's own methods, but includes those inherited from classes between
            // it and the module.
            for (int index = QObject::staticMetaObject.methodCount(); index < type->methodCount(); ++index) {
                const QMetaMethod method = type->method(index);
                if (method.name() == name && method.parameterCount() == 0)
                    return true;
            }
            return false;
        };
        // The order is the precedence: a module with both "toggle" and "open" gives only its
        // "toggle".
        for (const char* name : {"toggle", "toggleWindow", "show", "open", "openWindow", "showApps"}) {
            if (has(name)) {
                openers << format("%s.%s", descriptor.name, name);
                break;
            }
        }
    }
    return openers;
}

void openEverything(scenario::Stage& stage, FaultWatch& faults)
{
    // Visits come first, then the windows.
    QStringList steps = townVisits(stage.client().resources());
    // A window that toggles is closed again, so that it covers nothing the next visit needs.
    for (const QString& opener : windowOpeners(stage.client().modules()))
        steps << (opener.contains(".toggle") ? format("call %s\n call %s", opener, opener) : "call " + opener);
    for (const QString& step : steps)
        faults.attempt(step, [&] { stage.run(step); });
}

QStringList townVisits(const Resources& resources)
{
    QStringList visits;
    for (const QString& module : resources.list("/modules")) {
        const QString path = format("/modules/%s/sandbox.script", module);
        // A script that cannot be read counts as empty text.
        for (const auto& block : script::parse(QString::fromUtf8(resources.read(path).value_or(QByteArray())), path)) {
            // An npc block headed "Marina" becomes greet "Marina"; an object block becomes a use.
            if (block.head.name == u"object" || block.head.name == u"npc")
                visits << format("%s \"%s\"", block.head.name == u"npc" ? "greet" : "use", block.head.text(0));
        }
    }
    return visits;
}

} // namespace velmo::stress
