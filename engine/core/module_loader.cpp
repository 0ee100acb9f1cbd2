/*
 * Finds modules by their descriptors, loads them after the modules they need and ends them in the
 * opposite order. `discoverModules` fills `m_entries`, and `ensureLoaded` then moves an entry from
 * Unloaded through Loading to Loaded or Failed. `m_loadOrder` holds the modules whose `init`
 * succeeded, so a needed module stands before those that need it; unloading and reloading rely on
 * that order. Entries are not erased from the map, which keeps the pointers in `m_loadOrder`
 * valid.
 */
#include "engine/core/module_loader.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"

#include <algorithm>
#include <ranges>

namespace velmo {
namespace {

std::optional<ModuleDescriptor> readDescriptor(const Resources& resources, const QString& name)
{
    const QString file = format("/%s/module.json", name);
    const auto json = resources.readJson(file);
    if (!json)
        return std::nullopt;
    if (json->value("name") != name || !json->value("priority").isDouble()) {
        log::error("Unable to read %s: it needs a priority and the name of its folder", resources.resolve(file));
        return std::nullopt;
    }
    return ModuleDescriptor{.name = name,
                            .description = json->value("description").toString(),
                            .priority = json->value("priority").toInt(),
                            .needs = json->value("needs").toVariant().toStringList(),
                            .autoload = json->value("autoload").toBool(true),
                            .reloadable = json->value("reloadable").toBool(true),
                            .folder = "/" + name};
}

} // namespace

ModuleLoader::ModuleLoader(const Resources& resources, Scheduler& scheduler, Factory factory)
    : m_resources(resources), m_scheduler(scheduler), m_factory(std::move(factory))
{}

ModuleLoader::~ModuleLoader()
{
    unloadModules();
}

void ModuleLoader::discoverModules()
{
    for (const QString& name : m_resources.list("/")) {
        // Running this again refreshes the descriptor but leaves the state and the module of a
        // known entry alone.
        if (auto descriptor = readDescriptor(m_resources, name))
            m_entries[name].descriptor = std::move(*descriptor);
    }
}

void ModuleLoader::autoLoadModules(int maxPriority)
{
    auto all = descriptors();
    // `descriptors` comes sorted by name from the map, and the stable sort keeps that order among
    // equal priorities.
    std::ranges::stable_sort(all, {}, &ModuleDescriptor::priority);
    for (const ModuleDescriptor& descriptor : all) {
        // This limits only what starts by itself: a module with a higher priority number, or
        // without autoload, still loads when another one needs it.
        if (descriptor.autoload && descriptor.priority <= maxPriority)
            ensureLoaded(descriptor.name);
    }
}

bool ModuleLoader::ensureLoaded(const QString& name)
{
    const auto found = m_entries.find(name);
    if (found == m_entries.end()) {
        log::error("Unable to find module '%s'", name);
        return false;
    }
    Entry& entry = found->second;
    // Loading marks a module whose needs are being followed. If a needs b and b needs a, the inner
    // call finds a in Loading and returns false, so b fails and then a, instead of recursing
    // forever. A Failed module is not tried again until a reload resets it.
    if (entry.state == State::Unloaded) {
        entry.state = State::Loading;
        entry.state = load(entry) ? State::Loaded : State::Failed;
    }
    return entry.state == State::Loaded;
}

bool ModuleLoader::load(Entry& entry)
{
    try {
        for (const QString& needed : entry.descriptor.needs) {
            if (!ensureLoaded(needed))
                throw std::runtime_error("it needs " + needed.toStdString());
        }
        entry.module = m_factory(entry.descriptor);
        if (!entry.module)
            throw std::runtime_error("this build has no code for it");
        entry.module->init();
        // Added only after `init`, and the needed modules were added during the loop above, so
        // they come first.
        m_loadOrder.push_back(&entry);
        return true;
    } catch (const std::exception& error) {
        log::write(
            {log::Level::Error, format("Unable to load module '%s': %s", entry.descriptor.name, error.what()), true});
        // `terminate` is not called after a failed `init`; `release` is the only cleanup step.
        // Needed modules that did load stay loaded.
        if (entry.module)
            entry.module->release();
        entry.module.reset();
        return false;
    }
}

void ModuleLoader::unload(Entry& entry)
{
    if (entry.module) {
        guarded([&] { entry.module->terminate(); });
        entry.module->release();
    }
    // For a failed entry, which has no module, this reset is the whole effect: it lets
    // `ensureLoaded` try again.
    entry.state = State::Unloaded;
    entry.module.reset();
    std::erase(m_loadOrder, &entry);
}

void ModuleLoader::unloadModules()
{
    // The pending callbacks use `this` and would load modules again, so they go first.
    m_pendingReloads.clear();
    // `unload` takes the entry off the list, which ends the loop. Going from the back ends a
    // module before those it needs.
    while (!m_loadOrder.empty())
        unload(*m_loadOrder.back());
}

void ModuleLoader::reloadModules(Action done)
{
    QStringList names;
    for (const Entry* entry : m_loadOrder) {
        if (entry->descriptor.reloadable)
            names << entry->descriptor.name;
    }
    // What failed gets another chance: its files may have been mended since.
    for (const auto& [name, entry] : m_entries) {
        if (entry.state == State::Failed)
            names << name;
    }
    scheduleReload(names, std::move(done));
}

void ModuleLoader::reloadModule(const QString& name, Action done)
{
    const ModuleDescriptor* asked = descriptor(name);
    if (!asked || !asked->reloadable)
        return;
    QStringList names{name};
    // One pass finds indirect needs too, because the list has needed modules first: if b needs a
    // and c needs b, `names` grows from a to a, b and then a, b, c. A module that is not loaded is
    // simply loaded.
    for (const Entry* entry : m_loadOrder) {
        if (std::ranges::any_of(entry->descriptor.needs, [&](const QString& need) { return names.contains(need); }))
            names << entry->descriptor.name;
    }
    scheduleReload(names, std::move(done));
}

void ModuleLoader::scheduleReload(QStringList names, Action done)
{
    // Drops the timers that have run, so that the list does not grow with each reload.
    std::erase_if(m_pendingReloads, [](const Timer& timer) { return !timer.active(); });
    m_pendingReloads.push_back(m_scheduler.defer([this, names = std::move(names), done = std::move(done)] {
        // For a, b, c this ends c, b, a and later loads a, b, c. Everything is unloaded before the
        // first load, so a formerly failed module can be tried again even when an earlier name
        // needs it.
        for (const QString& name : names | std::views::reverse)
            unload(m_entries.at(name));
        reloading.raise();
        for (const QString& name : names)
            ensureLoaded(name);
        if (done)
            done();
    }));
}

std::vector<ModuleDescriptor> ModuleLoader::descriptors() const
{
    std::vector<ModuleDescriptor> all;
    for (const auto& [name, entry] : m_entries)
        all.push_back(entry.descriptor);
    return all;
}

const ModuleDescriptor* ModuleLoader::descriptor(const QString& name) const
{
    const auto found = m_entries.find(name);
    // The pointer stays valid while the loader lives, but another `discoverModules` may change
    // what it points to.
    return found != m_entries.end() ? &found->second.descriptor : nullptr;
}

bool ModuleLoader::isNeeded(const QString& name) const
{
    return std::ranges::any_of(m_loadOrder, [&](const Entry* entry) { return entry->descriptor.needs.contains(name); });
}

ModuleBase* ModuleLoader::find(const QString& name) const
{
    const auto found = m_entries.find(name);
    // The state is tested because `module` is already set while its `init` runs.
    return found != m_entries.end() && found->second.state == State::Loaded ? found->second.module.get() : nullptr;
}

ModuleBase* ModuleLoader::find(const QMetaObject& type) const
{
    for (const Entry* entry : m_loadOrder) {
        // Matches the exact class, so asking for a base class does not find a module derived from
        // it.
        if (entry->module->metaObject() == &type)
            return entry->module.get();
    }
    return nullptr;
}

} // namespace velmo
