#include "gamelib/protocol_login.h"

#include "engine/core/translator.h"
#include "engine/net/random.h"
#include "engine/net/rsa.h"
#include "engine/world/features.h"
#include "engine/world/things.h"

namespace velmo {
namespace {

constexpr quint8 ClientEnterAccount = 1;
constexpr quint32 PIC_SIGNATURE = 0x56454c4d;
constexpr int FirstClientNamingVendor = 1072;
/// What some systems report in place of `ConnectionRefused`.
constexpr int ConnectionRefusedElsewhere = 61;

const char* reasonOf(int code, bool whileConnecting)
{
    switch (code) {
    case ConnectionRefused:
    case ConnectionRefusedElsewhere:
        return "Connection refused, the server might be offline or restarting.\nPlease try again later.";
    case ConnectionTimedOut:
        return "Connection timed out. Either your network is failing or the server is offline.";
    case HostNotFound:
        return "Connection failed, the server address does not exist.";
    default:
        return whileConnecting ? "Connection failed."
                               : "Your connection has been lost.\nEither your network or the server went down.";
    }
}

bool writeSealed(MessageWriter& packet, const RsaKey& publicKey, const MessageWriter& content)
{
    const auto block = publicKey.seal(content.data());
    if (block)
        packet.raw(*block);
    return block.has_value();
}

} // namespace

QString networkErrorText(const Translator& tr, int code, bool whileConnecting)
{
    return tr(reasonOf(code, whileConnecting)) + ' ' + tr("(ERROR %d)", code);
}

ProtocolLogin::ProtocolLogin(Services services)
    : m_services(std::move(services)),
      m_connection(m_services.scheduler, {.connected = [this] { sendLoginPacket(); },
                                          .received = [this](MessageReader& reply) { onRecv(reply); },
                                          .failed =
                                              [this](NetworkError code, bool connecting) {
                                                  if (!m_concluded)
                                                      fail(networkErrorText(m_services.tr, code, connecting));
                                              }})
{}

void ProtocolLogin::login(const QString& host, int port, const QString& accountName, const QString& accountPassword,
                          const QString& authenticatorToken, bool stayLogged)
{
    if (host.isEmpty() || port <= 0 || port > 0xffff)
        return fail(m_services.tr("You must enter a valid server address and port."));
    m_accountName = accountName;
    m_accountPassword = accountPassword;
    m_authenticatorToken = authenticatorToken;
    m_stayLogged = stayLogged;
    m_concluded = false;
    m_connection.open(host, quint16(port));
}

void ProtocolLogin::sendLoginPacket()
{
    const Features& features = m_services.features;
    const auto publicKey = RsaKey::fromDecimal(features.publicKey.modulus, features.publicKey.exponent);
    if (!publicKey)
        return fail(m_services.tr("The server's public key is not valid."));

    const XteaKey key = randomXteaKey();
    MessageWriter packet;
    writeVersions(packet);
    if (!writeAccount(packet, *publicKey, key))
        return fail(m_services.tr("The account name and the password are too long."));
    if (features.has(GameOGLInformation))
        writeGraphics(packet);
    if (features.has(GameAuthenticator) && !writeToken(packet, *publicKey))
        return fail(m_services.tr("Invalid authenticator token."));

    if (features.has(GameProtocolChecksum))
        m_connection.enableChecksum();
    m_connection.send(packet.data());
    if (features.has(GameLoginPacketEncryption))
        m_connection.enableXtea(key);
}

void ProtocolLogin::writeVersions(MessageWriter& packet) const
{
    const Features& features = m_services.features;
    packet.u8(ClientEnterAccount).u16(quint16(features.os())).u16(quint16(features.protocolVersion));
    if (features.has(GameClientVersion))
        packet.u32(quint32(features.clientVersion()));
    if (features.has(GameContentRevision))
        packet.u16(m_services.things.contentRevision()).u16(0);
    else
        packet.u32(m_services.things.typesSignature());
    packet.u32(m_services.things.spritesSignature()).u32(PIC_SIGNATURE);
    if (features.has(GamePreviewState))
        packet.u8(0);
}

bool ProtocolLogin::writeAccount(MessageWriter& packet, const RsaKey& publicKey, const XteaKey& key) const
{
    const bool encrypted = m_services.features.has(GameLoginPacketEncryption);
    MessageWriter content;
    if (encrypted)
        content.u32(key[0]).u32(key[1]).u32(key[2]).u32(key[3]);
    if (m_services.features.has(GameAccountNames))
        content.string(m_accountName);
    else
        content.u32(m_accountName.toUInt());
    content.string(m_accountPassword);
    if (encrypted)
        return writeSealed(packet, publicKey, content);

    const qsizetype fill = publicKey.size() - content.data().size();
    if (fill >= 0)
        packet.raw(content.data()).raw(secureRandomBytes(fill));
    return fill >= 0;
}

void ProtocolLogin::writeGraphics(MessageWriter& packet) const
{
    const bool withVendor = m_services.features.clientVersion() >= FirstClientNamingVendor;
    packet.u8(1).u8(1);
    packet.string(withVendor ? m_services.graphicsVendor + ' ' + m_services.graphicsRenderer
                             : m_services.graphicsRenderer);
    packet.string(m_services.graphicsVersion);
}

bool ProtocolLogin::writeToken(MessageWriter& packet, const RsaKey& publicKey) const
{
    MessageWriter content;
    content.string(m_authenticatorToken);
    if (m_services.features.has(GameSessionKey))
        content.u8(m_stayLogged);
    return writeSealed(packet, publicKey, content);
}

void ProtocolLogin::onRecv(MessageReader& reply)
{
    while (!reply.atEnd() && m_connection.isConnected())
        parseRecord(reply.u8(), reply);
    if (!m_concluded)
        throw ProtocolError("the login reply has neither a character list nor an error");
    m_connection.close();
}

void ProtocolLogin::parseRecord(quint8 code, MessageReader& reply)
{
    switch (code) {
    case LoginServerError:
    case LoginServerErrorNew:
        return conclude(onLoginError, reply.string());
    case LoginServerTokenSuccess:
        reply.u8();
        return;
    case LoginServerTokenError:
        reply.u8();
        return conclude(onLoginError, m_services.tr("Invalid authenticator token."));
    case LoginServerUpdate:
        return conclude(onUpdateNeeded, reply.string());
    case LoginServerMotd:
        return raise(onMotd, reply.string());
    case LoginServerUpdateNeeded:
        return conclude(onLoginError, m_services.tr("Client needs update."));
    case LoginServerSessionKey:
        return raise(onSessionKey, reply.string());
    case LoginServerCharacterList:
        return conclude(onCharacterList,
                        parseCharacterList(reply, m_services.features, m_services.scheduler.unixTime()));
    case LoginServerExtendedCharacterList:
        return conclude(onCharacterList, parseExtendedCharacterList(reply));
    default:
        return raise(onOpcode, code, reply);
    }
}

void ProtocolLogin::fail(const QString& text)
{
    m_connection.close();
    conclude(onLoginError, text);
}

} // namespace velmo
