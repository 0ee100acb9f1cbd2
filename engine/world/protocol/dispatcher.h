#pragma once

#include "engine/world/protocol/codec.h"

#include <functional>

namespace velmo::protocol {

/// Hands each message of one direction to the one handler of its code.
class Dispatcher {
public:
    /// `on<server::Pong>([](const server::Pong& pong) { ... })`; the handler may also take no argument.
    /// Throws `std::logic_error` when the code is taken.
    template<typename Message, typename Handler>
    void on(Handler handler)
    {
        add(Message::code, [handler = std::move(handler)](MessageReader& in) mutable {
            [[maybe_unused]] const auto message = decode<Message>(in);
            if constexpr (std::is_invocable_v<Handler&, const Message&>)
                handler(message);
            else
                handler();
        });
    }

    /// False when the code has no handler. A damaged message throws `ProtocolError` before its handler runs.
    bool dispatch(Code code, MessageReader& fields) const;

private:
    using Reader = std::function<void(MessageReader&)>;

    void add(Code code, Reader reader);

    std::array<Reader, 256> m_readers;
};

} // namespace velmo::protocol
