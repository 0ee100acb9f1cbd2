/*
 * Sets up a JavaScript engine on first use and runs the optional start-up script in it. The
 * prelude installs the globals, and their calls go through a host object to the module loader.
 */
#include "engine/core/script.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/module_loader.h"
#include "engine/core/resources.h"

#include <QJSEngine>

namespace velmo {
namespace {

/// A module is looked up at every use, because a reload replaces its object.
constexpr auto Prelude = R"((function (global, host) {
    global.print = (...values) => host.print(values.map(String).join(" "));
    global.modules = {};
    for (const name of host.moduleNames())
        Object.defineProperty(global.modules, name, {enumerable: true, get: () => host.findModule(name) ?? undefined});
}))";

} // namespace

// The bridge that the prelude calls; scripts see it only through `print` and `modules`.
class ScriptHost : public QObject {
    Q_OBJECT

public:
    explicit ScriptHost(const ModuleLoader& loader) : m_loader(loader) {}

    Q_INVOKABLE void print(const QString& text) const { log::info("%s", text); }

    Q_INVOKABLE QStringList moduleNames() const
    {
        // Read once, when the engine is made, to define one property per name.
        QStringList names;
        for (const ModuleDescriptor& descriptor : m_loader.descriptors())
            names << descriptor.name;
        return names;
    }

    Q_INVOKABLE QObject* findModule(const QString& name) const
    {
        QObject* module = m_loader.find(name);
        // Without this the engine could take a parentless module for its own and delete it during
        // garbage collection.
        QJSEngine::setObjectOwnership(module, QJSEngine::CppOwnership);
        return module;
    }

private:
    const ModuleLoader& m_loader;
};

Script::Script(const ModuleLoader& loader, const Resources& resources) : m_loader(loader), m_resources(resources) {}

// Defined here because the header only declares `QJSEngine`, and `unique_ptr` needs the full type
// to delete it.
Script::~Script() = default;

QJSEngine& Script::engine()
{
    if (!m_engine) {
        m_engine = std::make_unique<QJSEngine>();
        // The prelude evaluates to a function, which is then called with the global object and the
        // host. The host has no parent, so the engine owns it.
        m_engine->evaluate(Prelude).call({m_engine->globalObject(), m_engine->newQObject(new ScriptHost(m_loader))});
    }
    return *m_engine;
}

void Script::runStartupScript()
{
    const QString path = format("/%src.js", Application::compactName);
    const auto source = m_resources.read(path);
    if (!source)
        return;
    QStringList trace;
    // The trace catches what `isError` misses: `throw "x"` yields a plain string, but still fills
    // the trace.
    const QJSValue result = engine().evaluate(QString::fromUtf8(*source), path, 1, &trace);
    if (result.isError() || !trace.isEmpty())
        log::error("%s:%d: %s", path, result.property("lineNumber").toInt(), result.toString());
}

} // namespace velmo

#include "script.moc"
