#pragma once

#include "engine/core/event.h"
#include "engine/net/connection.h"
#include "gamelib/character_reader.h"

namespace velmo {

class RsaKey;
class Things;
class Translator;

enum LoginServerCode : quint8 {
    LoginServerError = 10,
    LoginServerRetry = LoginServerError,
    LoginServerErrorNew = 11,
    LoginServerTokenSuccess = 12,
    LoginServerTokenError = 13,
    LoginServerUpdate = 17,
    LoginServerMotd = 20,
    LoginServerUpdateNeeded = 30,
    LoginServerSessionKey = 40,
    LoginServerCharacterList = 100,
    LoginServerExtendedCharacterList = 101,
};

/// What the player reads about a failed connection, with its code.
QString networkErrorText(const Translator& tr, int code, bool whileConnecting);

/// One attempt at the login server: one packet out, one reply in. Unless it is cancelled, it ends in a
/// character list, an error or a call for an update. A handler must not destroy it.
class ProtocolLogin {
public:
    template<typename... Args>
    using Field = std::function<void(Args...)>;

    struct Services {
        Scheduler& scheduler;
        const Features& features;
        const Things& things;
        const Translator& tr;
        /// What the packet tells of the graphics driver.
        QString graphicsVendor;
        QString graphicsRenderer;
        QString graphicsVersion;
    };

    explicit ProtocolLogin(Services services);

    void login(const QString& host, int port, const QString& accountName, const QString& accountPassword,
               const QString& authenticatorToken, bool stayLogged);
    /// No event follows.
    void cancelLogin() { m_connection.close(); }

    /// A field that is not set is skipped; one that throws is logged, and the reading goes on.
    Field<const QString&> onLoginError;
    Field<const QString&> onMotd;
    Field<const QString&> onSessionKey;
    Field<const CharacterListReply&> onCharacterList;
    Field<const QString&> onUpdateNeeded;
    /// A code that the reply should not hold. A handler may read its fields.
    Field<int, MessageReader&> onOpcode;

private:
    void sendLoginPacket();
    void writeVersions(MessageWriter& packet) const;
    bool writeAccount(MessageWriter& packet, const RsaKey& publicKey, const XteaKey& key) const;
    void writeGraphics(MessageWriter& packet) const;
    bool writeToken(MessageWriter& packet, const RsaKey& publicKey) const;
    void onRecv(MessageReader& reply);
    void parseRecord(quint8 code, MessageReader& reply);
    void fail(const QString& text);

    static void raise(const auto& field, auto&&... args)
    {
        if (field)
            guarded([&] { field(args...); });
    }

    template<typename Value>
    void conclude(const Field<const Value&>& field, const Value& value)
    {
        m_concluded = true;
        raise(field, value);
    }

    Services m_services;
    Connection m_connection;
    QString m_accountName;
    QString m_accountPassword;
    QString m_authenticatorToken;
    bool m_stayLogged = false;
    bool m_concluded = false;
};

} // namespace velmo
