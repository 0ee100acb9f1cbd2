#pragma once

#include "gamelib/extended_channels.h"
#include "gamelib/login_keys.h"
#include "gamelib/login_session.h"
#include "gamelib/message_modes.h"
#include "gamelib/module.h"

namespace velmo {

class MessageReader;

/// What the modules share and a reload must not lose. It loads first and stays to the end.
class GameLib : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    ExtendedChannels& channels() { return m_channels; }
    MessageModeRegistry& messageModes() { return m_messageModes; }
    LoginSession& loginSession() { return m_loginSession; }
    LoginKeys& loginKeys() { return m_loginKeys; }

    /// A module's own value that must outlast its reload, one of each type, until the client exits; unlike
    /// `Game::keptForGame`, it lasts through logouts.
    template<typename Value>
    Value& keptForRun()
    {
        std::any& value = m_kept[typeid(Value)];
        return value.has_value() ? *std::any_cast<Value>(&value) : value.emplace<Value>();
    }

    /// While a reload reads a window's messages again: what they said once is not said again on screen.
    bool isReplaying() const { return m_replaying > 0; }
    struct Replaying {
        explicit Replaying(GameLib& lib) : m_lib(lib) { ++m_lib.m_replaying; }
        ~Replaying() { --m_lib.m_replaying; }
        Replaying(const Replaying&) = delete;
        Replaying& operator=(const Replaying&) = delete;

    private:
        GameLib& m_lib;
    };

    /// For a message code of the game protocol that the session does not parse. A taken code is refused
    /// with `std::invalid_argument`, and its first handler stays.
    void registerOpcode(int code, std::function<void(MessageReader&)> handler);
    void unregisterOpcode(int code) { m_rawHandlers.erase(code); }

private:
    bool onOpcode(int code, MessageReader& message);

    std::map<std::type_index, std::any> m_kept;
    int m_replaying = 0;
    std::map<int, std::function<void(MessageReader&)>> m_rawHandlers;
    ExtendedChannels m_channels{[this](int opcode, const QString& text) { game().sendExtended(opcode, text); }};
    MessageModeRegistry m_messageModes;
    LoginSession m_loginSession;
    LoginKeys m_loginKeys{game().features(), m_loginSession, client().config().publicKey};
};

} // namespace velmo
