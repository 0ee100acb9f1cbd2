/*
 * Fills a buffer from OpenSSL's random generator and throws on failure, so unfilled zeros never
 * reach a caller.
 */
#include "engine/net/random.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace velmo {

QByteArray secureRandomBytes(qsizetype count)
{
    QByteArray bytes(count, 0);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), int(count)) != 1)
        throw std::runtime_error("no secure random source");
    return bytes;
}

} // namespace velmo
