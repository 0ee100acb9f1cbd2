#include "gamelib/channel.h"

#include "engine/world/game.h"

namespace velmo {

const Channel& Channel::on(const QString& tag, Handler handler) const
{
    if (const auto routes = m_routes.lock())
        routes->m_byTag.insert(tag, std::move(handler));
    return *this;
}

const Channel& Channel::otherwise(Handler handler) const
{
    if (const auto routes = m_routes.lock())
        routes->m_otherwise = std::move(handler);
    return *this;
}

void Channel::sendText(const QString& text) const
{
    if (m_game)
        m_game->sendExtended(m_opcode, text);
}

void Channel::Routes::dispatch(const Message& message) const
{
    // A copy, since a handler may replace itself or end the scope that holds these routes.
    const auto found = m_byTag.constFind(message.head().tag());
    if (const Handler handler = found != m_byTag.cend() ? *found : m_otherwise)
        handler(message);
}

} // namespace velmo
