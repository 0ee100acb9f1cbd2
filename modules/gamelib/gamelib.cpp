/*
 * Connects the library's registries to the game's signals at start and keeps the table of handlers
 * for message codes that the session leaves unparsed.
 */
#include "gamelib/gamelib.h"

#include "engine/core/format.h"
#include "engine/world/features.h"
#include "gamelib/creature_marks.h"
#include "gamelib/versions.h"

#include "engine/world/session.h"

VELMO_MODULE(gamelib, velmo::GameLib)

namespace velmo {

void GameLib::init()
{
    game().features().lastSupportedVersion = getSupportedClients().back();
    decorateCreatures(scope(), game().map());
    scope().on(game().extendedMessage,
               [this](int opcode, const QString& text) { m_channels.onExtendedOpcode(opcode, text); });
    scope().on(game().textMessage,
               [this](MessageMode mode, const QString& text) { m_messageModes.onTextMessage(mode, text); });
    // Registered handlers come first. A code without one goes on to `next`, so wrappers further in
    // still get it.
    scope().wrap(game().session().unparsed, [this](const auto& next, int code, MessageReader& message) {
        return onOpcode(code, message) || next(code, message);
    });
}

void GameLib::registerOpcode(int code, std::function<void(MessageReader&)> handler)
{
    // `try_emplace` leaves an existing entry as it is, so the throw changes nothing in the table.
    if (!m_rawHandlers.try_emplace(code, std::move(handler)).second)
        throw std::invalid_argument(format("opcode %d already registered will be overriden", code).toStdString());
}

bool GameLib::onOpcode(int code, MessageReader& message)
{
    if (!m_rawHandlers.contains(code))
        return false;
    // A copy, so that a handler which unregisters its own code does not destroy itself while it
    // runs.
    const auto handler = m_rawHandlers.at(code);
    handler(message);
    return true;
}

} // namespace velmo
