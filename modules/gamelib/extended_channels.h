#pragma once

#include <QJsonDocument>
#include <QString>

#include <functional>
#include <map>
#include <stdexcept>

namespace velmo {

/// Hands each extended message to the one handler of its channel. Modules use it through
/// `ModuleScope::channel`. A refusal throws `std::invalid_argument` and changes nothing.
class ExtendedChannels {
public:
    using TextHandler = std::function<void(const QString&)>;
    using JsonHandler = std::function<void(const QJsonDocument&)>;
    using Sender = std::function<void(int opcode, const QString&)>;

    static constexpr qsizetype maxPacketSize = 65000;

    explicit ExtendedChannels(Sender send) : m_send(std::move(send)) {}

    void registerExtendedOpcode(int opcode, TextHandler handler);
    void unregisterExtendedOpcode(int opcode);

    void registerExtendedJSONOpcode(int opcode, JsonHandler handler);
    void unregisterExtendedJSONOpcode(int opcode);
    /// A long value goes in pieces marked "S", "P" and "E".
    void sendExtendedJSONOpcode(int opcode, const QJsonDocument& value) const;

    void onExtendedOpcode(int opcode, const QString& text);

private:
    void collectJson(int opcode, const QString& piece);

    Sender m_send;
    std::map<int, TextHandler> m_textHandlers;
    std::map<int, JsonHandler> m_jsonHandlers;
    std::map<int, QString> m_jsonPieces;
};

} // namespace velmo
