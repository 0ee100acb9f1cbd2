#pragma once

#include <QByteArray>

namespace velmo {

/// Bytes fit for keys. Throws when the system has none to give.
QByteArray secureRandomBytes(qsizetype count);

} // namespace velmo
