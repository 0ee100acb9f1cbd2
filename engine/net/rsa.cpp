/*
 * Generates RSA keys and applies them to single blocks through OpenSSL. Keys travel as decimal
 * text: generate() writes it, fromDecimal() checks it and builds a key, and seal() and open() both
 * go through power(), which raises a block to the key's exponent. What one half of a pair seals,
 * the other half opens.
 */
#include "engine/net/rsa.h"

#include "engine/net/message.h"
#include "engine/net/random.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace velmo {
namespace {

using BigNumber = std::unique_ptr<BIGNUM, decltype([](BIGNUM* number) { BN_clear_free(number); })>;

BigNumber parseDecimal(const QString& text)
{
    const QByteArray digits = text.toLatin1();
    BIGNUM* parsed = nullptr;
    const int used = BN_dec2bn(&parsed, digits.constData());
    BigNumber number(parsed);
    // BN_dec2bn() returns how many characters it used, so "17x" gives 2 of 3 and is refused. Empty
    // text uses none and leaves the pointer null.
    return number && used == digits.size() && !BN_is_negative(parsed) ? std::move(number) : nullptr;
}

QString decimalParameter(const EVP_PKEY* key, const char* name)
{
    BIGNUM* value = nullptr;
    // A null key is how a failed generation arrives here.
    if (!key || EVP_PKEY_get_bn_param(key, name, &value) != 1)
        throw std::runtime_error("unable to generate an RSA key");
    char* digits = BN_bn2dec(BigNumber(value).get());
    const QString text = QString::fromLatin1(digits);
    OPENSSL_free(digits);
    return text;
}

} // namespace

RsaKeyPair RsaKeyPair::generate()
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    return {decimalParameter(key.get(), OSSL_PKEY_PARAM_RSA_N), decimalParameter(key.get(), OSSL_PKEY_PARAM_RSA_D)};
}

// The shared pointers take over the clearing deleter of `BigNumber`, and copies of a key use the
// same numbers.
struct RsaKey::Numbers {
    std::shared_ptr<BIGNUM> modulus;
    std::shared_ptr<BIGNUM> exponent;
};

std::optional<RsaKey> RsaKey::fromDecimal(const QString& modulus, const QString& exponent)
{
    const Numbers numbers{parseDecimal(modulus), parseDecimal(exponent)};
    // The Montgomery exponentiation in power() works only with an odd modulus.
    if (!numbers.modulus || !numbers.exponent || !BN_is_odd(numbers.modulus.get()))
        return std::nullopt;
    if (const int bits = BN_num_bits(numbers.modulus.get()); bits < 512 || bits > 8192)
        return std::nullopt;
    return RsaKey(std::make_shared<Numbers>(numbers));
}

qsizetype RsaKey::size() const
{
    return BN_num_bytes(m_numbers->modulus.get());
}

std::optional<QByteArray> RsaKey::seal(const QByteArray& content) const
{
    // The leading zero keeps the block below the modulus.
    const qsizetype fill = size() - 1 - content.size();
    // With 256-byte blocks, 255 bytes of content fit with no fill, while 256 give -1.
    if (fill < 0)
        return std::nullopt;
    return power('\0' + content + secureRandomBytes(fill));
}

QByteArray RsaKey::open(const QByteArray& block) const
{
    if (block.size() != size())
        throw ProtocolError("an encrypted block has the wrong size");
    const QByteArray plain = power(block);
    if (plain.front() != '\0')
        throw ProtocolError("a block was encrypted with another key");
    return plain.sliced(1);
}

QByteArray RsaKey::power(const QByteArray& block) const
{
    QByteArray bytes = block;
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    const int length = int(bytes.size());
    // The input is copied into `base` here, so the buffer can later take the result. That is
    // padded with leading zeros to the full length, which keeps the zero byte open() looks for.
    const BigNumber base(BN_bin2bn(data, length, nullptr));
    const BigNumber result(BN_new());
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
    if (!base || !result || !context
        || BN_mod_exp_mont_consttime(result.get(), base.get(), m_numbers->exponent.get(), m_numbers->modulus.get(),
                                     context.get(), nullptr)
               != 1
        || BN_bn2binpad(result.get(), data, length) != length)
        throw std::runtime_error("the RSA operation failed");
    return bytes;
}

} // namespace velmo
