#pragma once

#include "engine/net/rsa.h"
#include "engine/net/xtea.h"
#include "engine/world/protocol/codec.h"

namespace velmo::protocol {

struct Credentials {
    XteaKey key{};
    QString account;
    QString password;
    QString characterName;
    QString authenticatorToken;
    QString sessionKey;
};

/// As many RSA blocks as the credentials need.
std::vector<QByteArray> sealCredentials(const Credentials& credentials, const RsaKey& publicKey);
/// Throws `ProtocolError`.
Credentials openCredentials(const std::vector<QByteArray>& blocks, const RsaKey& privateKey);

namespace server {

/// The world follows, with the player among its creatures, and then `WorldReady`.
struct LoginAccepted {
    static constexpr Code code = 10;
    quint32 playerId = 0;
    bool gameMaster = false;
};

struct WorldReady {
    static constexpr Code code = 11;
};

/// The server closes the connection after this, as after `LoginWait`, `TokenRequired` and `UpdateNeeded`.
struct LoginError {
    static constexpr Code code = 12;
    QString text;
};

struct LoginAdvice {
    static constexpr Code code = 13;
    QString text;
};

struct LoginWait {
    static constexpr Code code = 14;
    QString text;
    quint16 seconds = 0;
};

struct TokenRequired {
    static constexpr Code code = 15;
};

struct UpdateNeeded {
    static constexpr Code code = 16;
    QString signature;
};

/// The game is over, and the closing that follows is no error.
struct LoggedOut {
    static constexpr Code code = 17;
};

struct Pong {
    static constexpr Code code = 18;
    quint32 serial = 0;
};

} // namespace server

namespace client {

/// The first frame, with a checksum. Every later one, in both directions, is also encrypted with the key in it.
struct Login {
    static constexpr Code code = 10;
    quint16 protocolVersion = 0;
    quint32 clientVersion = 0;
    quint16 contentRevision = 0;
    std::vector<QByteArray> credentials;
};

struct Logout {
    static constexpr Code code = 17;
};

/// The server never speaks just to keep the connection alive: the client's pings do that.
struct Ping {
    static constexpr Code code = 18;
    quint32 serial = 0;
};

} // namespace client

} // namespace velmo::protocol
