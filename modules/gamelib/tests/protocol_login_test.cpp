/*
 * Runs the login client against a server on the local host in the same process. The server opens
 * the client's packet with the private half of a fresh key pair, notes its fields and sends back
 * the reply that the test prepared. The client's handlers turn what they get into a list of
 * events, which the tests compare. Further tests feed the list parsers directly and check which
 * public key is chosen for a host.
 */
#include "gamelib/protocol_login.h"

#include "engine/core/translator.h"
#include "engine/net/rsa.h"
#include "engine/world/things.h"
#include "game_features/feature_table.h"
#include "gamelib/login_keys.h"
#include "tools/testing/testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QTcpServer>

namespace velmo {
namespace {

const QString Lost = "error Your connection has been lost.\nEither your network or the server went down. (ERROR 71)";

class LoginConnection : public testing::Test {
protected:
    LoginConnection()
    {
        setVersion(1098);
        features.publicKey = {keys.modulus};
        // No port is given, so the system picks a free one; `attempt` asks the listener for it.
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            server.adopt(listener.nextPendingConnection());
            server.enableChecksum();
        });
        login.onLoginError = [this](const QString& text) { events << "error " + text; };
        login.onMotd = [this](const QString& text) { events << "motd " + text; };
        login.onUpdateNeeded = [this](const QString& text) { events << "update " + text; };
        login.onCharacterList = [this](const CharacterListReply& received) {
            events << "list";
            list = received;
        };
    }

    void setVersion(int version)
    {
        features.setClientVersion(version);
        features.protocolVersion = version;
        features::switchFeatures(features, version);
    }

    QStringList attempt(const QByteArray& answer, const QString& password = "sênha")
    {
        events.clear();
        reply = answer;
        login.login("127.0.0.1", listener.serverPort(), "ash", password, "123456", true);
        // One event is not enough to stop: a message of the day may be followed by an error, so
        // the loop also waits until the server's side is closed. The deadline keeps a silent
        // client from hanging the test.
        for (const QDeadlineTimer deadline(10s); (events.isEmpty() || server.isConnected()) && !deadline.hasExpired();)
            QCoreApplication::processEvents();
        return events;
    }

    void answer(MessageReader& packet)
    {
        const RsaKey key = *RsaKey::fromDecimal(keys.modulus, keys.privateExponent);
        // The first 22 bytes are in the clear; the first RSA block follows them.
        header = packet.raw(22);
        MessageReader first(key.open(packet.raw(key.size())));
        // The braces make the four reads run from left to right, so the key's parts come in the
        // packet's order. The key must be set before the reply is sent, as the client expects it
        // encrypted.
        server.enableXtea({first.u32(), first.u32(), first.u32(), first.u32()});
        // Here too the braces fix the order of the reads, across both the opened block and the
        // plain part between the blocks.
        fields = {first.string(), first.string(), packet.raw(2).toHex(), packet.string(), packet.string()};
        MessageReader second(key.open(packet.raw(key.size())));
        fields << second.string();
        // The last field is what remains of the packet; "0" proves that nothing follows the second
        // block.
        fields << QString::number(second.u8()) << QString::number(packet.remaining());
        server.send(reply);
    }

    /// Misty is of a world that is not listed.
    static QByteArray listEnding(quint32 premiumEnd)
    {
        // One world, with id 4, and then two characters that name their worlds by id, 9 and 4. The
        // reader joins them on it, so Ash is the one that remains.
        MessageWriter out;
        out.u8(100).u8(1).u8(4).string("Kanto").string("kanto.invalid").u16(7172).u8(1);
        return out.u8(2).u8(9).string("Misty").u8(4).string("Ash").u8(1).u8(1).u32(premiumEnd).data();
    }

    // The client keeps references to the scheduler, features, things and translator, so these are
    // declared before it and destroyed after it.
    Scheduler scheduler{Scheduler::Time::Manual};
    RsaKeyPair keys = RsaKeyPair::generate();
    Features features;
    Things things;
    Translator translator;
    QTcpServer listener;
    Connection server{scheduler, {.received = [this](MessageReader& packet) { answer(packet); }}};
    ProtocolLogin login{{scheduler, features, things, translator, "Vendor", "Renderer", "2.1"}};
    QByteArray reply;
    QByteArray header;
    QStringList fields;
    QStringList events;
    CharacterListReply list;
};

TEST_F(LoginConnection, SendsThePacketAndReadsTheList)
{
    features.customOs = 2;
    // 12 takes one byte with it. 77 is no known code and `onOpcode` is not set, so it must be
    // skipped without losing the list behind it.
    const QByteArray motd = MessageWriter().u8(20).string("hi").u8(12).u8(0).u8(77).data();
    EXPECT_EQ(attempt(motd + listEnding(0)), QStringList({"motd hi", "list"}));
    // The custom system, 2, follows the first byte as "02 00". Numbers have their low byte first:
    // "4a 04" is 4 * 256 + 74 = 1098.
    EXPECT_EQ(header.toHex(' '), "01 02 00 4a 04 4a 04 00 00 00 00 00 00 00 00 00 00 4d 4c 45 56 00");
    EXPECT_EQ(fields, QStringList({"ash", "sênha", "0101", "Vendor Renderer", "2.1", "123456", "1", "0"}));

    ASSERT_EQ(list.characters.size(), 1u);
    const CharacterRecord& ash = list.characters[0];
    EXPECT_EQ(format("%s %s %s:%d", ash.name, ash.worldName, ash.worldIp, ash.worldPort),
              "Ash Kanto kanto.invalid:7172");
    EXPECT_EQ(ash.previewState, 1);
    EXPECT_EQ(list.account.status, AccountStatus::Frozen);

    const auto now = quint32(scheduler.unixTime());
    // 65535 is passed on as a number of days; as a time it would lie in 1970 and give 0. Other
    // values are end times: 216,000 seconds are two and a half days, rounded down to 2, and a past
    // end gives 0.
    for (const auto& [end, days] : {std::pair(65535u, 65535), {now + 216'000, 2}, {now - 216'000, 0}}) {
        attempt(listEnding(end));
        EXPECT_EQ(list.account.premDays, days);
    }
}

TEST_F(LoginConnection, EveryReplyEndsInOneOutcome)
{
    // A message of the day concludes nothing, so the lost connection is reported after it. A list
    // that is one byte short gives no partial list, while a broken record behind a complete list
    // does not add an error.
    const std::pair<QByteArray, QStringList> cases[]{
        {MessageWriter().u8(10).string("100% no").data(), {"error 100% no"}},
        {MessageWriter().u8(13).u8(0).data(), {"error Invalid authenticator token."}},
        {MessageWriter().u8(30).data(), {"error Client needs update."}},
        {MessageWriter().u8(17).string("abc").data(), {"update abc"}},
        {MessageWriter().u8(20).string("hi").data(), {"motd hi", Lost}},
        {listEnding(0).chopped(1), {Lost}},
        {listEnding(0) + char(20), {"list"}},
        {MessageWriter().u8(101).string("[not json").data(), {Lost}},
    };
    for (const auto& [answer, expected] : cases)
        EXPECT_EQ(attempt(answer), expected);

    // The password does not fit into the encrypted block, so the attempt fails on the client's
    // side.
    EXPECT_EQ(attempt({}, QString(300, 'x')), QStringList{"error The account name and the password are too long."});
    // A closed listener reports port 0, which the client refuses as an address.
    listener.close();
    EXPECT_EQ(attempt({}), QStringList{"error You must enter a valid server address and port."});
}

TEST_F(LoginConnection, NoDamageLeavesThePlayerWaiting)
{
    const QByteArray sound = MessageWriter().u8(20).string("hi").u8(40).string("key").data() + listEnding(0);
    // Each position gives four replies: one cut off there and three with that byte replaced. The
    // first byte stays, so every reply still starts as a message of the day.
    for (qsizetype at = 1; at < sound.size(); ++at) {
        QList<QByteArray> damaged{sound.first(at)};
        for (const char byte : {'\x00', '\x80', '\xff'})
            damaged << QByteArray(sound).replace(at, 1, QByteArray(1, byte));
        for (const QByteArray& answer : damaged) {
            QStringList outcomes = attempt(answer);
            // The message of the day is not an outcome: a player who got nothing else would still
            // be waiting.
            outcomes.removeIf([](const QString& event) { return event.startsWith("motd"); });
            EXPECT_FALSE(outcomes.isEmpty()) << answer.toHex(' ').toStdString();
        }
    }
}

TEST_F(LoginConnection, ReadsTheOldAndTheExtendedList)
{
    setVersion(860);
    // In this version the address comes as four bytes, 0a 01 02 03, instead of a host name, and
    // there is no preview state. The closing 5 makes the account a premium one.
    MessageReader old(
        MessageWriter().u8(1).string("Ash").string("Kanto").raw("\x0a\x01\x02\x03").u16(7172).u16(5).data());
    list = parseCharacterList(old, features, 0);
    EXPECT_EQ(list.characters.at(0).worldIp, "10.1.2.3");
    EXPECT_EQ(list.characters.at(0).previewState, std::nullopt);
    EXPECT_EQ(list.account.subStatus, SubscriptionStatus::Premium);

    // The 7 is no object and is skipped. "rank" is not a field of the record, so it is kept among
    // the extras.
    MessageReader extended(MessageWriter()
                               .string(R"([7, {"name": "Ash", "worldPort": 1, "rank": 3}])")
                               .string(R"({"premDays": 4})")
                               .string("x")
                               .data());
    list = parseExtendedCharacterList(extended);
    ASSERT_EQ(list.characters.size(), 1u);
    EXPECT_EQ(list.characters[0].extras, QJsonObject({{"rank", 3}}));
    EXPECT_EQ(list.account.premDays, 4);
}

TEST(LoginKeyChoice, FollowsTheHostUntilAKeyIsSetByOtherMeans)
{
    Features features;
    features.setClientVersion(1098);
    LoginSession session;
    LoginKeys keys(features, session, "101");

    keys.chooseRsa("login.ormund.invalid");
    EXPECT_TRUE(keys.isOfficialOrmund());
    EXPECT_TRUE(RsaKey::fromDecimal(features.publicKey.modulus));
    EXPECT_NE(features.customOs, -1);

    // The official name stands at the front but the domain is another, so the default key returns
    // and the custom system is unset.
    keys.chooseRsa("ormund.invalid.example");
    EXPECT_EQ(features.publicKey.modulus, "101");
    EXPECT_EQ(features.customOs, -1);

    // A key set by hand outlasts a later choice by host.
    keys.setRsa("103");
    keys.chooseRsa("login.ormund.invalid");
    EXPECT_EQ(keys.getRsa(), "103");
}

} // namespace
} // namespace velmo
