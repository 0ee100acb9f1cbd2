#pragma once

#include "engine/core/application.h"

#include <QDBusConnection>

namespace velmo {

/// Asks the desktop portal on `bus` for a folder, through its file chooser. It returns at once; `answer` runs later,
/// once, with `Unavailable` when the bus has no portal.
void askPortalForFolder(const QDBusConnection& bus, const QString& title, const QString& start,
                        const Application::FolderAnswer& answer);

} // namespace velmo
