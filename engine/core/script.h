#pragma once

#include <QString>

#include <memory>

class QJSEngine;

namespace velmo {

class ModuleLoader;
class Resources;

/// JavaScript for the terminal and the start-up script. `modules.<name>` is a loaded module with its
/// operations, and `print` writes to the log.
class Script {
public:
    Script(const ModuleLoader& loader, const Resources& resources);
    ~Script();

    /// Made on first use.
    QJSEngine& engine();

    /// Runs the optional "/velmorc.js". A failure is logged.
    void runStartupScript();

private:
    const ModuleLoader& m_loader;
    const Resources& m_resources;
    std::unique_ptr<QJSEngine> m_engine;
};

} // namespace velmo
