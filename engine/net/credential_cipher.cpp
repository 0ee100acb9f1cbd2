/*
 * Turns short secrets into Base64 text and back with authenticated encryption. encrypt() draws a
 * new nonce, runs the cipher and joins nonce, tag and data in that order; decrypt() cuts the same
 * layout apart and yields text only if the tag matches. Both derive the key anew from the current
 * identifier and the machine id, so a text opens only while both are what they were when it was
 * made.
 */
#include "engine/net/credential_cipher.h"

#include "engine/net/random.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <QUuid>

#include <openssl/evp.h>

namespace velmo {
namespace {

constexpr int NonceSize = 12;
constexpr int TagSize = 16;

enum class Mode { Decrypt, Encrypt };

/// Transforms `data` in place. Encrypting writes `tag`; decrypting checks it.
bool runGcm(Mode mode, QByteArray key, QByteArray nonce, QByteArray& data, QByteArray& tag)
{
    const auto bytes = [](QByteArray& array) { return reinterpret_cast<unsigned char*>(array.data()); };
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    const bool encrypting = mode == Mode::Encrypt;
    int length = 0;
    // The order is fixed: when decrypting, the expected tag must be set before the final step,
    // which compares it; when encrypting, the tag exists only after that step. A failed decryption
    // has already overwritten `data`, so the caller must discard it.
    return context && EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce), encrypting) == 1
           && EVP_CipherUpdate(context, bytes(data), &length, bytes(data), int(data.size())) == 1
           && (encrypting || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1)
           && EVP_CipherFinal_ex(context, bytes(data) + length, &length) == 1
           && (!encrypting || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
}

} // namespace

CredentialCipher::CredentialCipher() : m_uuid(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

bool CredentialCipher::setMachineUuid(const QString& uuid)
{
    const QUuid parsed = QUuid::fromString(uuid);
    // Storing the canonical form makes spellings with braces or capitals give the same key. The
    // null UUID is refused like damaged text.
    if (!parsed.isNull())
        m_uuid = parsed.toString(QUuid::WithoutBraces);
    return !parsed.isNull();
}

QString CredentialCipher::encrypt(const QString& text) const
{
    const QByteArray nonce = secureRandomBytes(NonceSize);
    QByteArray data = text.toUtf8();
    QByteArray tag(TagSize, 0);
    if (data.isEmpty() || !runGcm(Mode::Encrypt, key(), nonce, data, tag))
        return {};
    return QString::fromLatin1((nonce + tag + data).toBase64());
}

QString CredentialCipher::decrypt(const QString& enciphered) const
{
    const QByteArray whole = QByteArray::fromBase64(enciphered.toLatin1());
    // Encrypting refuses empty text, so the least is 12 + 16 + 1 = 29 bytes.
    if (whole.size() <= NonceSize + TagSize)
        return {};
    QByteArray tag = whole.sliced(NonceSize, TagSize);
    QByteArray data = whole.sliced(NonceSize + TagSize);
    return runGcm(Mode::Decrypt, key(), whole.first(NonceSize), data, tag) ? QString::fromUtf8(data) : QString();
}

QByteArray CredentialCipher::key() const
{
    // SHA-256 yields 32 bytes, the key size of AES-256.
    return QMessageAuthenticationCode::hash(QSysInfo::machineUniqueId(), m_uuid.toLatin1(), QCryptographicHash::Sha256);
}

} // namespace velmo
