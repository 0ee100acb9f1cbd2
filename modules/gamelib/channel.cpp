/*
 * Registers a module's handlers and picks those that an arriving message goes to. A message enters
 * through dispatch, passes the keeper if there is one, and is then routed by tag. The channel
 * holds its routes weakly, so registering or replaying does nothing once their owner has let them
 * go.
 */
#include "gamelib/channel.h"

#include "engine/world/game.h"

#include <vector>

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

void Channel::keep(Keeper keeper) const
{
    if (const auto routes = m_routes.lock())
        routes->m_keeper = std::move(keeper);
}

void Channel::replay(const Message& message) const
{
    if (const auto routes = m_routes.lock())
        routes->dispatch(message);
}

void Channel::Routes::dispatch(const Message& message) const
{
    // The keeper is copied, since it may replace itself while it runs. Handlers run only if it
    // calls the function it is given, which refers to the message and so must not be kept for
    // later.
    if (const Keeper keeper = m_keeper)
        keeper(message, [this, &message] { route(message); });
    else
        route(message);
}

void Channel::Routes::route(const Message& message) const
{
    // Copies, since a handler may replace itself or end the scope that holds these routes.
    std::vector<Handler> handlers;
    const auto take = [&](const QString& tag) {
        if (const auto found = m_byTag.constFind(tag); found != m_byTag.cend())
            handlers.push_back(*found);
    };
    switch (m_routing) {
    case ByFirstLine:
        take(message.head().tag());
        break;
    case OneRecord:
        take(message.record().tag());
        break;
    case AnyLine: {
        // Lines tagged A, B, A yield the tags A, B, so each handler runs once.
        QStringList tags;
        for (const Record& record : message.records())
            if (!tags.contains(record.tag()))
                tags << record.tag();
        for (const QString& tag : tags)
            take(tag);
        break;
    }
    }
    // The fallback runs only when no tag had a handler.
    if (handlers.empty() && m_otherwise)
        handlers.push_back(m_otherwise);
    for (const Handler& handler : handlers)
        handler(message);
}

} // namespace velmo
