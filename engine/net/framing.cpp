/*
 * Wraps messages for a byte stream and takes them off again. pack() encrypts first, then computes
 * the checksum over the encrypted body, then puts the length in front; unpack() undoes these in
 * reverse, so both ends need the same checksum and key settings.
 */
#include "engine/net/framing.h"

#include "engine/net/message.h"

namespace velmo {
namespace {

constexpr qsizetype LengthSize = sizeof(quint32);

quint32 adler32(const QByteArray& data)
{
    constexpr quint32 Modulus = 65521;
    quint32 low = 1;
    quint32 high = 0;
    for (const char byte : data) {
        low = (low + quint8(byte)) % Modulus;
        high = (high + low) % Modulus;
    }
    return high << 16 | low;
}

} // namespace

QByteArray Framing::pack(const QByteArray& message) const
{
    QByteArray body = message;
    if (key) {
        // The inner length lets unpack() drop the padding. "secret" takes 4 + 6 = 10 bytes and
        // gets 6 zeros to reach 16; a multiple of 8 gets none.
        body = MessageWriter().bytes(message).data();
        body.append((XteaBlockSize - body.size() % XteaBlockSize) % XteaBlockSize, '\0');
        xteaEncrypt(body, *key);
    }
    if (checksum)
        body = MessageWriter().u32(adler32(body)).raw(body).data();
    return MessageWriter().bytes(body).data();
}

std::optional<QByteArray> Framing::unpack(QByteArray& received) const
{
    if (received.size() < LengthSize)
        return std::nullopt;
    const qint64 size = qFromLittleEndian<quint32>(received.constData());
    if (size > MaxFrameSize)
        throw ProtocolError("a frame is too long");
    if (received.size() < LengthSize + size)
        return std::nullopt;
    MessageReader frame(received.sliced(LengthSize, size));
    // Removed before the checks below, so a frame that fails them is already gone from `received`.
    received.remove(0, LengthSize + size);

    const quint32 expected = checksum ? frame.u32() : 0;
    QByteArray body = frame.raw(frame.remaining());
    if (checksum && adler32(body) != expected)
        throw ProtocolError("a frame has a wrong checksum");
    if (!key)
        return body;
    if (body.size() % XteaBlockSize != 0)
        throw ProtocolError("an encrypted frame ends inside a block");
    xteaDecrypt(body, *key);
    return MessageReader(body).bytes();
}

} // namespace velmo
