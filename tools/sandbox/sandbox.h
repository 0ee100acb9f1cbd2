#pragma once

#include "engine/core/config.h"
#include "tools/sandbox/card_page.h"
#include "tools/sandbox/key_store.h"
#include "tools/sandbox/login_server.h"
#include "tools/sandbox/world_server.h"

namespace velmo::sandbox {

/// A stand-in for the game's servers, on loopback. See docs/sandbox.md.
class Sandbox {
public:
    struct Options {
        /// The town with every module's script, or else the quiet world.
        bool town = false;
        /// 0 takes any free port.
        quint16 loginPort = 0;
        quint16 worldPort = 0;
        quint16 webPort = 0;
        QString keyFile = defaultKeyFile();
    };

    /// Throws `std::runtime_error` when a script is wrong, a file missing or a port taken.
    Sandbox(Scheduler& scheduler, const Options& options);

    /// What a client needs to reach it.
    Config clientConfig() const;
    quint16 worldPort() const { return m_worldServer.port(); }

    World& world() { return m_worldServer.world(); }
    RequestLog& requests() { return m_source.requests; }
    /// The scripts' variables, which outlast each world.
    const Variables& variables() const { return m_source.variables; }

private:
    std::unique_ptr<Things> m_things;
    RsaKeyPair m_keyPair;
    RsaKey m_privateKey;
    QString m_sessionKey;
    WorldSource m_source;
    WorldServer m_worldServer;
    LoginServer m_loginServer;
    CardPage m_cardPage;
};

} // namespace velmo::sandbox
