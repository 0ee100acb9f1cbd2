/*
 * Enciphers data in place, one 8-byte block at a time and each on its own. Encryption and
 * decryption share the block walk and differ in the rounds: decryption takes the same steps in
 * reverse order, with subtraction for addition.
 */
#include "engine/net/xtea.h"

#include "engine/net/message.h"
#include "engine/net/random.h"

namespace velmo {
namespace {

constexpr quint32 Delta = 0x9e3779b9;
constexpr quint32 Rounds = 32;

constexpr quint32 mix(quint32 word)
{
    return ((word << 4) ^ (word >> 5)) + word;
}

void forEachBlock(QByteArray& data, auto transform)
{
    char* const end = data.data() + data.size();
    // A remainder shorter than a block is left untouched, so callers pad first, as Framing::pack()
    // does.
    for (char* block = data.data(); end - block >= XteaBlockSize; block += XteaBlockSize) {
        auto left = qFromLittleEndian<quint32>(block);
        auto right = qFromLittleEndian<quint32>(block + 4);
        transform(left, right);
        qToLittleEndian(left, block);
        qToLittleEndian(right, block + 4);
    }
}

} // namespace

XteaKey randomXteaKey()
{
    MessageReader random(secureRandomBytes(sizeof(XteaKey)));
    return {random.u32(), random.u32(), random.u32(), random.u32()};
}

void xteaEncrypt(QByteArray& data, const XteaKey& key)
{
    forEachBlock(data, [key = key.data()](quint32& left, quint32& right) {
        for (quint32 round = 0, sum = 0; round < Rounds; ++round) {
            left += mix(right) ^ (sum + key[sum & 3]);
            sum += Delta;
            right += mix(left) ^ (sum + key[(sum >> 11) & 3]);
        }
    });
}

void xteaDecrypt(QByteArray& data, const XteaKey& key)
{
    forEachBlock(data, [key = key.data()](quint32& left, quint32& right) {
        // Starts from the sum that encryption ends with, 0xc6ef3720 after wrapping at 32 bits;
        // counting down picks the same key words backwards.
        for (quint32 round = 0, sum = Delta * Rounds; round < Rounds; ++round) {
            right -= mix(left) ^ (sum + key[(sum >> 11) & 3]);
            sum -= Delta;
            left -= mix(right) ^ (sum + key[sum & 3]);
        }
    });
}

} // namespace velmo
