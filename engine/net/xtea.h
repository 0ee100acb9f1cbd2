#pragma once

#include <QByteArray>

#include <array>

namespace velmo {

using XteaKey = std::array<quint32, 4>;

inline constexpr qsizetype XteaBlockSize = 8;

XteaKey randomXteaKey();

/// Both work in place on whole blocks, each two little-endian words.
void xteaEncrypt(QByteArray& data, const XteaKey& key);
void xteaDecrypt(QByteArray& data, const XteaKey& key);

} // namespace velmo
