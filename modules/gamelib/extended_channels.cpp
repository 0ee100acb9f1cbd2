/*
 * Routes extended messages by opcode and carries JSON values too long for one message. Text and
 * JSON handlers live in separate maps, so one opcode may have one of each. On the way out a value
 * is cut into marked pieces; on the way in `collectJson` joins them per opcode and calls the
 * handler once the value is whole.
 */
#include "gamelib/extended_channels.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace velmo {
namespace {

void checkRange(int opcode)
{
    if (opcode < 0 || opcode > 255)
        throw std::invalid_argument("Invalid opcode. Range: 0-255");
}

template<typename Handler>
void add(std::map<int, Handler>& handlers, int opcode, Handler handler)
{
    if (!handler)
        throw std::invalid_argument("Invalid callback.");
    checkRange(opcode);
    // `try_emplace` leaves an existing handler untouched, so a refused registration does not
    // replace it.
    if (!handlers.try_emplace(opcode, std::move(handler)).second)
        throw std::invalid_argument("Opcode is already taken.");
}

template<typename Handler>
void remove(std::map<int, Handler>& handlers, int opcode)
{
    checkRange(opcode);
    if (handlers.erase(opcode) == 0)
        throw std::invalid_argument("Opcode is not registered.");
}

} // namespace

void ExtendedChannels::registerExtendedOpcode(int opcode, TextHandler handler)
{
    add(m_textHandlers, opcode, std::move(handler));
}

void ExtendedChannels::unregisterExtendedOpcode(int opcode)
{
    remove(m_textHandlers, opcode);
}

void ExtendedChannels::registerExtendedJSONOpcode(int opcode, JsonHandler handler)
{
    add(m_jsonHandlers, opcode, std::move(handler));
}

void ExtendedChannels::unregisterExtendedJSONOpcode(int opcode)
{
    remove(m_jsonHandlers, opcode);
    // A half-received value goes too, or the next handler of this opcode could be given its
    // remainder.
    m_jsonPieces.erase(opcode);
}

void ExtendedChannels::sendExtendedJSONOpcode(int opcode, const QJsonDocument& value) const
{
    checkRange(opcode);
    if (value.isNull())
        throw std::invalid_argument("Invalid data type, should be table");
    QString rest = QString::fromUtf8(value.toJson(QJsonDocument::Compact));
    for (bool first = true; !rest.isEmpty(); first = false) {
        const QString piece = cutBytes(rest, maxPacketSize);
        rest.remove(0, piece.size());
        // A value that fits goes unmarked. With pieces of 65000, 150000 ASCII characters go as
        // "S", "P" and an "E" with the last 20000. Compact JSON starts with a bracket or brace, so
        // an unmarked message is not mistaken for a piece.
        const char* marker = rest.isEmpty() ? (first ? "" : "E") : (first ? "S" : "P");
        m_send(opcode, marker + piece);
    }
}

void ExtendedChannels::onExtendedOpcode(int opcode, const QString& text)
{
    // Called through a copy, because a handler may release its own channel.
    if (m_textHandlers.contains(opcode))
        TextHandler(m_textHandlers.at(opcode))(text);
    // Looked up only after the text handler has run, since that may have released the JSON
    // channel.
    if (m_jsonHandlers.contains(opcode))
        collectJson(opcode, text);
}

void ExtendedChannels::collectJson(int opcode, const QString& piece)
{
    const bool continues = piece.startsWith(u'P') || piece.startsWith(u'E');
    // A continuation whose start was not received cannot be completed and is dropped.
    if (continues && !m_jsonPieces.contains(opcode))
        return;
    QString& collected = m_jsonPieces[opcode];
    // "S" and unmarked text replace whatever was collected, so an unfinished value ends there.
    // `startsWith` serves as the number of characters to skip, 1 or 0.
    collected = continues ? collected + piece.mid(1) : piece.mid(piece.startsWith(u'S'));
    if (piece.startsWith(u'S') || piece.startsWith(u'P'))
        return;

    QJsonParseError error;
    // `extract` empties the slot before parsing and before the handler runs, so neither a bad
    // value nor a handler that releases the channel leaves pieces behind.
    const auto value = QJsonDocument::fromJson(m_jsonPieces.extract(opcode).mapped().toUtf8(), &error);
    if (value.isNull())
        log::error("Invalid JSON on channel %d: %s", opcode, error.errorString());
    else
        JsonHandler(m_jsonHandlers.at(opcode))(value);
}

} // namespace velmo
