#pragma once

#include "engine/core/record.h"

#include <QHash>

#include <functional>
#include <memory>

namespace velmo {

class Game;

/// Whether a channel's long messages arrive in parts.
enum Delivery { SinglePart, MultiPart };

/// A module's extended-message channel: it hands each message that arrives to the handler of its tag, and sends
/// records. The scope that made it owns its handlers; once the scope has ended, `on` does nothing. What is sent while
/// offline is dropped.
class Channel {
public:
    using Handler = std::function<void(const Message&)>;

    Channel() = default;

    /// Handles the messages whose tag, the first field of the first line, is `tag`. A second handler for the same tag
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

    /// The handlers, which the scope keeps alive and feeds with the channel's whole messages.
    class Routes {
    public:
        void dispatch(const Message& message) const;

    private:
        friend class Channel;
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
