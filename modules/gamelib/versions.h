#pragma once

#include <QStringList>

#include <span>

namespace velmo {

/// Oldest first.
std::span<const int> getSupportedClients();
/// The same, for a choice list.
QStringList supportedClientNames();
int getClientProtocolVersion(int clientVersion);

} // namespace velmo
