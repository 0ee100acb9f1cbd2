#pragma once

#include <QString>

namespace velmo {

/// Enciphers remembered credentials with AES-256-GCM. The key comes from the installation's identifier and
/// the operating system's machine id, so a settings file copied to another machine gives nothing away.
class CredentialCipher {
public:
    /// Starts with a random identifier.
    CredentialCipher();

    /// False, and nothing changes, when the text is not a UUID.
    bool setMachineUuid(const QString& uuid);
    QString machineUuid() const { return m_uuid; }

    /// Base64; the empty text stays empty.
    QString encrypt(const QString& text) const;
    /// Empty when the text is damaged or was made with another key.
    QString decrypt(const QString& enciphered) const;

private:
    QByteArray key() const;

    QString m_uuid;
};

} // namespace velmo
