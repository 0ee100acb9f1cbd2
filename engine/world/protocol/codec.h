#pragma once

#include "engine/net/message.h"
#include "engine/world/position.h"
#include "engine/world/protocol/fields.h"

#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// The game protocol (docs/protocol.md). A message is a plain aggregate with a `static constexpr Code code`;
/// its fields travel in the order of their declaration.
namespace velmo::protocol {

using Code = quint8;

/// A message of ours that cannot be written as it stands: a text or a list too long for its count.
class FieldTooLong : public std::length_error {
public:
    using std::length_error::length_error;
};

/// A text with a 16-bit byte length, where a message says so. Writing one that does not fit throws `FieldTooLong`:
/// a text is never cut to fit.
struct ShortText {
    QString text;

    ShortText() = default;
    ShortText(QString value) : text(std::move(value)) {}
    ShortText(const char* value) : text(QString::fromUtf8(value)) {}

    operator const QString&() const { return text; }
    bool operator==(const ShortText&) const = default;
};

/// A list whose count is `Count` wide, where a message says so, rather than 32 bits.
template<std::unsigned_integral Count, typename T>
struct CountedList : std::vector<T> {
    using Counter = Count;
    using std::vector<T>::vector;
    CountedList(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}
};

template<typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template<typename T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template<typename T>
concept Array = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;
template<typename T>
concept Counted = std::derived_from<T, std::vector<typename T::value_type>> && requires
{
    typename T::Counter;
};

/// The count of a list, refused when it does not fit.
template<typename Count>
Count countOf(size_t size)
{
    if (size > std::numeric_limits<Count>::max())
        throw FieldTooLong("a list of " + std::to_string(size) + " elements does not fit its count");
    return Count(size);
}

/// The bytes of a short text, refused when they do not fit.
inline QByteArray bytesOf(const ShortText& value)
{
    QByteArray bytes = value.text.toUtf8();
    if (bytes.size() > std::numeric_limits<quint16>::max())
        throw FieldTooLong("a text of " + std::to_string(bytes.size()) + " bytes does not fit its 16-bit length");
    return bytes;
}

template<typename T>
void write(MessageWriter& out, const T& value)
{
    if constexpr (std::same_as<T, bool>) {
        out.u8(value);
    } else if constexpr (std::integral<T>) {
        out.number(value);
    } else if constexpr (std::is_enum_v<T>) {
        out.number(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::same_as<T, QString>) {
        out.string(value);
    } else if constexpr (std::same_as<T, ShortText>) {
        const QByteArray bytes = bytesOf(value);
        out.u16(quint16(bytes.size())).raw(bytes);
    } else if constexpr (std::same_as<T, QByteArray>) {
        out.bytes(value);
    } else if constexpr (std::same_as<T, Position>) {
        out.u16(quint16(value.x)).u16(quint16(value.y)).u8(quint8(value.z));
    } else if constexpr (Counted<T>) {
        out.number(countOf<typename T::Counter>(value.size()));
        for (const auto& element : value)
            write(out, element);
    } else if constexpr (Optional<T>) {
        out.u8(value.has_value());
        if (value)
            write(out, *value);
    } else if constexpr (List<T> || Array<T>) {
        if constexpr (List<T>)
            out.u32(quint32(value.size()));
        for (const auto& element : value)
            write(out, element);
    } else {
        forEachField(value, [&](const auto& field) { write(out, field); });
    }
}

template<typename T>
void read(MessageReader& in, T& value)
{
    if constexpr (std::same_as<T, bool>) {
        value = in.u8() != 0;
    } else if constexpr (std::integral<T>) {
        value = in.number<T>();
    } else if constexpr (std::same_as<T, Direction>) {
        value = Direction(in.u8());
        if (value >= Direction::Invalid)
            throw ProtocolError("no such direction");
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(in.number<std::underlying_type_t<T>>());
    } else if constexpr (std::same_as<T, QString>) {
        value = in.string();
    } else if constexpr (std::same_as<T, ShortText>) {
        value.text = QString::fromUtf8(in.raw(in.u16()));
    } else if constexpr (std::same_as<T, QByteArray>) {
        value = in.bytes();
    } else if constexpr (std::same_as<T, Position>) {
        value = {in.u16(), in.u16(), in.u8()};
    } else if constexpr (Optional<T>) {
        if (in.u8())
            read(in, value.emplace());
    } else if constexpr (List<T>) {
        // Each element takes at least a byte, so a false count runs into the end of the message.
        static_assert(!std::is_empty_v<typename T::value_type>);
        for (quint32 count = in.u32(); count > 0; --count)
            read(in, value.emplace_back());
    } else if constexpr (Counted<T>) {
        static_assert(!std::is_empty_v<typename T::value_type>);
        for (auto count = in.number<typename T::Counter>(); count > 0; --count)
            read(in, value.emplace_back());
    } else if constexpr (Array<T>) {
        for (auto& element : value)
            read(in, element);
    } else {
        forEachField(value, [&](auto& field) { read(in, field); });
    }
}

/// The message's code and its fields.
template<typename Message>
QByteArray encode(const Message& message)
{
    MessageWriter out;
    write(out.u8(Message::code), message);
    return out.data();
}

/// Reads the fields, once the code has been read. Throws `ProtocolError`.
template<typename Message>
Message decode(MessageReader& in)
{
    Message message{};
    read(in, message);
    return message;
}

} // namespace velmo::protocol
