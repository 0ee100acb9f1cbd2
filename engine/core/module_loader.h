#pragma once

#include "engine/core/event.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <map>

namespace velmo {

class Resources;
class Scheduler;

/// A module's `module.json`.
struct ModuleDescriptor {
    QString name;
    QString description;
    /// 0-99 libraries, 100-499 client, 500-999 game, 1000-9999 mods.
    int priority = 9999;
    /// The modules that load before it and end after it.
    QStringList needs;
    bool autoload = true;
    bool reloadable = true;

    /// The module's folder as a resource path.
    QString folder;
};

/// What the loader needs of a module. The object lives from its loading to its unloading, so a reload
/// starts from fresh members.
class ModuleBase : public QObject {
public:
    /// An exception out of it leaves the module unloaded.
    virtual void init() {}
    virtual void terminate() {}
    /// After `terminate` or a failed `init`, while the object is still whole.
    virtual void release() {}
};

class ModuleLoader {
public:
    /// Makes the module of a descriptor; null when no code of that name is linked in.
    using Factory = std::function<std::unique_ptr<ModuleBase>(const ModuleDescriptor&)>;

    ModuleLoader(const Resources& resources, Scheduler& scheduler, Factory factory);
    ~ModuleLoader();

    /// Reads "/<name>/module.json" for every folder at the root of the search path.
    void discoverModules();
    /// Loads the modules that load by themselves, by priority and then by name.
    void autoLoadModules(int maxPriority);
    /// Loads the module after those that it needs. A failure is logged.
    bool ensureLoaded(const QString& name);
    void unloadModules();

    /// Reloads on the next turn of the event loop, so that a module's own handler may ask for it.
    /// `done` runs when the caller is gone: it must not refer to a reloadable module.
    void reloadModules(Action done = {});
    /// The same for one module, with the loaded modules that need it.
    void reloadModule(const QString& name, Action done = {});

    /// Between the unloading and the loading of a reload: the time to drop cached layouts.
    Event<> reloading;

    std::vector<ModuleDescriptor> descriptors() const;
    const ModuleDescriptor* descriptor(const QString& name) const;
    /// Whether a loaded module needs this one.
    bool isNeeded(const QString& name) const;

    /// Null unless loaded.
    ModuleBase* find(const QString& name) const;
    ModuleBase* find(const QMetaObject& type) const;

private:
    enum class State { Unloaded, Loading, Loaded, Failed };

    struct Entry {
        ModuleDescriptor descriptor;
        State state = State::Unloaded;
        std::unique_ptr<ModuleBase> module;
    };

    bool load(Entry& entry);
    void unload(Entry& entry);
    void scheduleReload(QStringList names, Action done);

    const Resources& m_resources;
    Scheduler& m_scheduler;
    Factory m_factory;
    std::map<QString, Entry> m_entries;
    std::vector<Entry*> m_loadOrder;
    std::vector<Subscription> m_pendingReloads;
};

} // namespace velmo
