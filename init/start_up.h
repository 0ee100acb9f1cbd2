#pragma once

#include "engine/core/native_hooks.h"

#include <QString>

namespace velmo {

class Client;

/// What must be settled before the Qt application is made.
void prepareProcess();

/// Writes the log's first lines into the log file in the work directory.
void openLog(const QString& workDirectory);

/// Prepares the search paths and the settings and loads every module. False when the data package is unusable.
bool startUp(Client& client, const QString& writeDirectory);

/// The application starts running once the window has drawn its first frame.
void showWindow(Client& client);

/// A phone's native hooks, as far as a desktop can stand in for them.
NativeHooks phoneHooks();

} // namespace velmo
