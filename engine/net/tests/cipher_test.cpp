/*
 * Checks the ciphers, the framing and the credential storage with fixed results, round trips and
 * damaged input. The round trips use fresh random keys, so they compare what comes back rather
 * than the encrypted bytes.
 */
#include "engine/net/credential_cipher.h"
#include "engine/net/framing.h"
#include "engine/net/message.h"
#include "engine/net/rsa.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

TEST(Cipher, XteaGivesThePublishedResult)
{
    QByteArray block = MessageWriter().u32(0x41424344).u32(0x45464748).data();
    xteaEncrypt(block, {0x00010203, 0x04050607, 0x08090a0b, 0x0c0d0e0f});
    EXPECT_EQ(block, MessageWriter().u32(0x497df3d0).u32(0x72612cb5).data());
}

TEST(Cipher, AFrameIsTakenOnlyWholeAndIntact)
{
    // Seven bytes follow the length: a checksum of 4 and the text of 3. The low sum is 1 + 97 + 98
    // + 99 = 295 (0x127) and the high one 98 + 196 + 295 = 589 (0x24d), stored low byte first.
    EXPECT_EQ(Framing{.checksum = true}.pack("abc").toHex(), "0700000027014d02616263");

    const Framing framing{.checksum = true, .key = randomXteaKey()};
    const QByteArray frame = framing.pack("secret");
    EXPECT_FALSE(frame.contains("secret"));

    QByteArray received = frame.chopped(1);
    EXPECT_EQ(framing.unpack(received), std::nullopt);
    // Completes the first frame and adds a whole second one, which must stay in the buffer.
    received += frame.back() + frame;
    EXPECT_EQ(framing.unpack(received), "secret");
    EXPECT_EQ(received, frame);

    received.back() ^= 1;
    EXPECT_THROW(framing.unpack(received), ProtocolError);
    // Four bytes suffice: the length is refused before any body arrives.
    received = MessageWriter().u32(Framing::MaxFrameSize + 1).data();
    EXPECT_THROW(framing.unpack(received), ProtocolError);
}

TEST(Cipher, RsaSealsWhatFitsOneBlock)
{
    const auto pair = RsaKeyPair::generate();
    const RsaKey publicKey = RsaKey::fromDecimal(pair.modulus).value();
    const RsaKey privateKey = RsaKey::fromDecimal(pair.modulus, pair.privateExponent).value();

    const QByteArray longest(255, '\xff');
    EXPECT_EQ(privateKey.open(publicKey.seal(longest).value()), longest);
    EXPECT_EQ(publicKey.seal(longest + 'x'), std::nullopt);
    EXPECT_NE(publicKey.seal("same"), publicKey.seal("same"));
    EXPECT_THROW(privateKey.open("short"), ProtocolError);
    // The last one is ten times the modulus and therefore even.
    for (const QString& modulus : QStringList{"", "17", '-' + pair.modulus, pair.modulus + 'x', pair.modulus + '0'})
        EXPECT_FALSE(RsaKey::fromDecimal(modulus)) << modulus.toStdString();
}

TEST(Cipher, CredentialsNeedTheSameIdentifierAndAnUntouchedText)
{
    const CredentialCipher cipher;
    const QString stored = cipher.encrypt("sênha");
    EXPECT_NE(stored, cipher.encrypt("sênha"));

    CredentialCipher other;
    EXPECT_EQ(other.decrypt(stored), "");
    EXPECT_TRUE(other.setMachineUuid(cipher.machineUuid()));
    EXPECT_FALSE(other.setMachineUuid("nonsense"));
    // The refused text has left the identifier as it was.
    EXPECT_EQ(other.decrypt(stored), "sênha");

    QByteArray changed = QByteArray::fromBase64(stored.toLatin1());
    // The data comes last, so this changes an encrypted byte and the tag no longer matches.
    changed.back() ^= 1;
    EXPECT_EQ(other.decrypt(changed.toBase64()), "");
    EXPECT_EQ(other.decrypt("abc"), "");
}

} // namespace
} // namespace velmo
