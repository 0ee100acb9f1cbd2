#include "engine/world/protocol/login.h"

namespace velmo::protocol {
namespace {

/// A block's zero byte, the length of its piece, and enough random fill that its content cannot be guessed.
constexpr qsizetype BlockOverhead = 1 + 4 + 32;
/// Bounds the work that a stranger can ask of the server.
constexpr size_t MaxBlocks = 16;

} // namespace

std::vector<QByteArray> sealCredentials(const Credentials& credentials, const RsaKey& publicKey)
{
    MessageWriter plain;
    write(plain, credentials);
    const qsizetype pieceSize = publicKey.size() - BlockOverhead;
    std::vector<QByteArray> blocks;
    for (qsizetype offset = 0; offset < plain.data().size(); offset += pieceSize)
        blocks.push_back(publicKey.seal(MessageWriter().bytes(plain.data().mid(offset, pieceSize)).data()).value());
    return blocks;
}

Credentials openCredentials(const std::vector<QByteArray>& blocks, const RsaKey& privateKey)
{
    if (blocks.size() > MaxBlocks)
        throw ProtocolError("the credentials are too long");
    QByteArray plain;
    for (const QByteArray& block : blocks)
        plain += MessageReader(privateKey.open(block)).bytes();
    MessageReader reader(plain);
    return decode<Credentials>(reader);
}

} // namespace velmo::protocol
