#pragma once

#include "engine/core/record.h"

#include <QHash>

#include <functional>
#include <memory>

namespace velmo {

class Game;

/// Whether a channel's long messages arrive in parts.
enum Delivery { SinglePart, MultiPart };

/// How a channel's message finds the handler that reads it.
enum Routing {
    /// By the tag of its first line; the lines after it belong to that one.
    ByFirstLine,
    /// The whole text is one record, cut on "|" alone, so the tag is all before the first "|", line feeds included.
    OneRecord,
    /// A list of records in any order: each handler whose tag one of the lines bears reads the whole message, once,
    /// in the order in which their tags first appear.
    AnyLine,
};

/// A module's extended-message channel: it hands each message that arrives to the handler of its tag, and sends
/// records. The scope that made it owns its handlers; once the scope has ended, `on` does nothing. What is sent while
/// offline is dropped.
class Channel {
public:
    using Handler = std::function<void(const Message&)>;

    Channel() = default;

    /// Handles the messages that bear `tag`, as the channel's `Routing` reads it. A second handler for the same tag
    /// replaces the first. A tag that nobody handles is ignored.
    const Channel& on(const QString& tag, Handler handler) const;
    /// Handles every message that no tag's handler takes, for windows whose messages are whole texts or prefixes.
    const Channel& otherwise(Handler handler) const;

    /// One record; see `request`.
    template<typename... Fields>
    void send(const Fields&... fields) const
    {
        sendText(request(fields...));
    }

    /// As it stands.
    void sendText(const QString& text) const;

    /// Sees each whole message before its handlers, which `handle` runs, and after them.
    using Keeper = std::function<void(const Message& message, const std::function<void()>& handle)>;
    void keep(Keeper keeper) const;
    /// Hands a message to the handlers, and to the keeper, as if it had just arrived.
    void replay(const Message& message) const;

    /// The handlers, which the scope keeps alive and feeds with the channel's whole messages.
    class Routes {
    public:
        explicit Routes(Routing routing = ByFirstLine) : m_routing(routing) {}

        void dispatch(const Message& message) const;

    private:
        friend class Channel;
        void route(const Message& message) const;

        Routing m_routing;
        Keeper m_keeper;
        QHash<QString, Handler> m_byTag;
        Handler m_otherwise;
    };

    Channel(Game& game, int opcode, const std::shared_ptr<Routes>& routes)
        : m_game(&game), m_opcode(opcode), m_routes(routes)
    {}

private:
    Game* m_game = nullptr;
    int m_opcode = 0;
    std::weak_ptr<Routes> m_routes;
};

} // namespace velmo
