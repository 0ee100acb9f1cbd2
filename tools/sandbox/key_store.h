#pragma once

#include "engine/net/rsa.h"

namespace velmo::sandbox {

/// The key pair in the file, which only its owner can read. A missing or damaged one is made anew.
RsaKeyPair loadOrMakeKeyPair(const QString& path);

/// In the user's cache folder.
QString defaultKeyFile();

} // namespace velmo::sandbox
