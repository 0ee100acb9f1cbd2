#pragma once

#include "engine/core/native_hooks.h"

#include <QString>

namespace velmo {

class Client;

/// What must be settled before the Qt application is made.
void prepareProcess();

/// Writes the log's first lines into the log file in the work directory or, where that cannot be written (an installed
/// package), in the user's own folder, and says which. Returns the file's path, empty when neither could be written.
QString openLog(const QString& workDirectory, const QString& userDirectory);

/// Prepares the search paths and the settings and loads the modules that the login window needs. False when the data
/// package is unusable.
bool startUp(Client& client, const QString& writeDirectory);

/// Loads the game's modules and the mods, and runs the start-up script.
void finishStartUp(Client& client);

/// The application starts running once the window has drawn its first frame, and the start-up is finished once the
/// login window has drawn its own.
void showWindow(Client& client);

/// A phone's native hooks, as far as a desktop can stand in for them.
NativeHooks phoneHooks();

} // namespace velmo
