/*
 * Answers a login packet with the session key and the characters, or with a refusal. `answer`
 * reads the header, opens the RSA block with the private key, switches the connection to the XTEA
 * key found inside, sends one reply and closes. A welcome also carries the port of the world
 * server, which the client reaches over another connection.
 */
#include "tools/sandbox/login_server.h"

#include "engine/core/config.h"
#include "engine/world/protocol/codec.h"
#include "tools/sandbox/account.h"

namespace velmo::sandbox {
namespace {

// The byte that opens each part of a reply; `welcome` strings three such parts together.
enum Reply : quint8 { Error = 11, Motd = 20, UpdateNeeded = 30, SessionKey = 40, CharacterList = 100 };

constexpr quint8 EnterAccount = 1;
constexpr int PremiumDays = 30;

/// The login packet up to its first RSA block.
struct Header {
    quint8 code = 0;
    quint16 operatingSystem = 0;
    quint16 protocolVersion = 0;
    quint32 clientVersion = 0;
    quint32 contentRevision = 0;
    quint32 spriteSignature = 0;
    quint32 pictureSignature = 0;
    quint8 previewState = 0;
};

struct Secrets {
    XteaKey key{};
    QString account;
    QString password;
};

} // namespace

// The listener is the last member, so the keys and the world's port are in place before it can
// hand a packet to `answer`.
LoginServer::LoginServer(Scheduler& scheduler, quint16 port, RsaKey privateKey, QString sessionKey, quint16 worldPort)
    : m_scheduler(scheduler), m_privateKey(std::move(privateKey)), m_sessionKey(std::move(sessionKey)),
      m_worldPort(worldPort),
      m_listener(scheduler, port, [this](const Listener::Peer& peer, MessageReader& packet) { answer(*peer, packet); })
{}

void LoginServer::answer(Connection& peer, MessageReader& packet) const
{
    const auto header = protocol::decode<Header>(packet);
    if (header.code != EnterAccount)
        throw ProtocolError("not a login packet");
    MessageReader block(m_privateKey.open(packet.raw(m_privateKey.size())));
    const auto secrets = protocol::decode<Secrets>(block);

    // Set before any reply, so that refusals are encrypted with the client's key as well.
    peer.enableXtea(secrets.key);
    if (header.protocolVersion != Config::VELMO_VERSAO)
        peer.send(MessageWriter().u8(UpdateNeeded).data());
    else if (secrets.account != AccountName || secrets.password != AccountPassword)
        peer.send(MessageWriter().u8(Error).string("Conta ou senha incorreta.").data());
    else
        peer.send(welcome());
    peer.close();
}

QByteArray LoginServer::welcome() const
{
    constexpr quint8 WorldId = 0;
    constexpr quint8 NoPreview = 0;
    constexpr quint8 StatusOk = 0;
    constexpr quint8 Premium = 1;

    MessageWriter reply;
    reply.u8(Motd).string("1\nBem-vindo ao sandbox do Velmo.");
    reply.u8(SessionKey).string(m_sessionKey);
    reply.u8(CharacterList).u8(1).u8(WorldId).string(WorldName).string("127.0.0.1").u16(m_worldPort).u8(NoPreview);
    // The count is one byte, which limits the list to 255 characters.
    reply.u8(quint8(characters().size()));
    for (const Character& character : characters())
        reply.u8(WorldId).string(character.name);
    // The end lies 30 and a half days ahead, so the whole days left still count 30 just after the
    // login.
    const QDateTime premiumEnd = m_scheduler.wallClock().addDays(PremiumDays).addSecs(12 * 3600);
    return reply.u8(StatusOk).u8(Premium).u32(quint32(premiumEnd.toSecsSinceEpoch())).data();
}

} // namespace velmo::sandbox
