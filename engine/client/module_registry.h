#pragma once

#include "engine/core/module_loader.h"

namespace velmo {

class Client;

using ModuleFactory = std::unique_ptr<ModuleBase>(Client&, const ModuleDescriptor&);
using ModuleRegistry = std::map<QString, ModuleFactory*>;

/// The modules of this build by name. The build writes it from the folders under `modules`.
ModuleRegistry linkedModules();

} // namespace velmo

/// Names the class of a module's folder. It stands once in the module's source, outside any namespace.
#define VELMO_MODULE(name, Class)                                                                                      \
    namespace velmo {                                                                                                  \
    std::unique_ptr<ModuleBase> make_##name(Client& client, const ModuleDescriptor& descriptor)                        \
    {                                                                                                                  \
        return std::make_unique<Class>(client, descriptor);                                                            \
    }                                                                                                                  \
    }
