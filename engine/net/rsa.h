#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace velmo {

/// Both numbers in decimal. The public exponent is 65537.
struct RsaKeyPair {
    QString modulus;
    QString privateExponent;

    /// 2048 bits.
    static RsaKeyPair generate();
};

/// Either half of a key pair, for RSA without padding.
class RsaKey {
public:
    /// Nothing unless both are decimal numbers and the modulus is odd and has 512 to 8192 bits.
    static std::optional<RsaKey> fromDecimal(const QString& modulus, const QString& exponent = "65537");

    /// The bytes of one block.
    qsizetype size() const;

    /// Encrypts one block: a zero byte, `content`, then random fill. Nothing when the content does not fit.
    std::optional<QByteArray> seal(const QByteArray& content) const;
    /// The content and the fill of a sealed block. Throws `ProtocolError` when it is not one for this key.
    QByteArray open(const QByteArray& block) const;

private:
    struct Numbers;

    explicit RsaKey(std::shared_ptr<const Numbers> numbers) : m_numbers(std::move(numbers)) {}
    QByteArray power(const QByteArray& block) const;

    std::shared_ptr<const Numbers> m_numbers;
};

} // namespace velmo
