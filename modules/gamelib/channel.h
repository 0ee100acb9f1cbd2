#pragma once

#include "engine/core/record.h"

#include <functional>

namespace velmo {

class Game;

/// Whether a channel's long messages arrive in parts.
enum Delivery { SinglePart, MultiPart };

/// The sending side of an extended-message channel. What is sent while offline is dropped.
class Channel {
public:
    using Handler = std::function<void(const Message&)>;

    Channel() = default;
    Channel(Game& game, int opcode) : m_game(&game), m_opcode(opcode) {}

    /// One record; see `request`.
    template<typename... Fields>
    void send(const Fields&... fields) const
    {
        sendText(request(fields...));
    }

    /// As it stands.
    void sendText(const QString& text) const;

private:
    Game* m_game = nullptr;
    int m_opcode = 0;
};

} // namespace velmo
