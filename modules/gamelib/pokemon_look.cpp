#include "gamelib/pokemon_look.h"

#include "engine/core/record.h"

namespace velmo {

Outfit readLook(const Record& record, int first)
{
    const auto color = [&](int offset) { return quint8(record.bounded(first + offset, 0, 255)); };
    return {.type = quint16(record.bounded(first, 0, 65535)),
            .head = color(1),
            .body = color(2),
            .legs = color(3),
            .feet = color(4)};
}

std::optional<Outfit> parseLook(const QString& text, QChar separator)
{
    const auto isNumber = [](const QString& field) {
        return !field.isEmpty() && std::ranges::all_of(field, [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    const QStringList fields = text.split(separator);
    if (fields.size() != 5 || !std::ranges::all_of(fields, isNumber))
        return std::nullopt;
    return readLook(Record(text, separator), 1);
}

} // namespace velmo
