/*
 * Readies a game in the sandbox's own process for the world server and runs Qt's event loop until
 * the traffic settles. The login is filled in straight from the sandbox, so the login server is
 * not asked for the world's port.
 */
#include "tools/sandbox/local_client.h"

#include "engine/world/features.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace velmo::sandbox {

WorldLogin prepareLogin(Game& game, const Sandbox& sandbox, const QString& character)
{
    const Config config = sandbox.clientConfig();
    Features& features = game.features();
    if (features.clientVersion() != Config::VELMO_VERSAO)
        features.setClientVersion(Config::VELMO_VERSAO);
    features.protocolVersion = Config::VELMO_VERSAO;
    features.publicKey = {config.publicKey};
    return {.account = AccountName,
            .password = AccountPassword,
            .worldName = WorldName,
            .host = config.host,
            .port = sandbox.worldPort(),
            .characterName = character.isEmpty() ? characters().front().name : character};
}

void exchangeMessages(const std::function<bool()>& busy)
{
    const QDeadlineTimer deadline(20s);
    // `busy` is asked only once the connections are quiet, and both are asked again after each
    // round of events.
    while (!Connection::allQuiet() || busy()) {
        if (deadline.hasExpired())
            throw StepError("the client and the sandbox never fall quiet");
        QCoreApplication::processEvents();
    }
}

} // namespace velmo::sandbox
