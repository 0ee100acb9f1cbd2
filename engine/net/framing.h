#pragma once

#include "engine/net/xtea.h"

#include <optional>

namespace velmo {

/// How a message travels: a 32-bit length, then the checksum and the (encrypted) body. See docs/protocol.md.
struct Framing {
    static constexpr qsizetype MaxFrameSize = 1 << 20;

    bool checksum = false;
    std::optional<XteaKey> key;

    QByteArray pack(const QByteArray& message) const;
    /// Takes the first frame off `received`; nothing while it is incomplete. Throws `ProtocolError`.
    std::optional<QByteArray> unpack(QByteArray& received) const;
};

} // namespace velmo
