#pragma once

#include "engine/net/message.h"
#include "engine/world/position.h"
#include "engine/world/protocol/fields.h"

#include <array>
#include <optional>
#include <vector>

/// The game protocol (docs/protocol.md). A message is a plain aggregate with a `static constexpr Code code`;
/// its fields travel in the order of their declaration.
namespace velmo::protocol {

using Code = quint8;

template<typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template<typename T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template<typename T>
concept Array = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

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
    } else if constexpr (std::same_as<T, QByteArray>) {
        out.bytes(value);
    } else if constexpr (std::same_as<T, Position>) {
        out.u16(quint16(value.x)).u16(quint16(value.y)).u8(quint8(value.z));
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
