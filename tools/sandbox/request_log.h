#pragma once

#include "engine/world/protocol/codec.h"

#include <QSet>
#include <QStringList>

#include <deque>

namespace velmo::sandbox {

/// What the client has asked of the world server, in a form that a test can compare.
class RequestLog {
public:
    struct Entry {
        /// The message's name, such as "Use".
        QString name;
        /// Its fields in order, nested ones flattened; a position is "x,y,z" and a bool 0 or 1.
        QStringList fields;
        bool whileLoggingIn = false;
    };

    template<typename Request>
    void declare()
    {
        m_names << nameOf<Request>();
    }

    template<typename Request>
    void add(const Request& request)
    {
        Entry entry{nameOf<Request>()};
        flatten(request, entry.fields);
        entries.push_back(std::move(entry));
        if (entries.size() > Limit)
            entries.pop_front();
    }

    /// Whether the sandbox handles a request of that name.
    bool knows(const QString& name) const { return m_names.contains(name); }

    /// Oldest first.
    std::deque<Entry> entries;

private:
    static constexpr size_t Limit = 10'000;

    template<typename Request>
    static QString nameOf()
    {
        const QString signature = __PRETTY_FUNCTION__;
        return signature.section("client::", -1).section(u']', 0, 0).section(u';', 0, 0);
    }

    template<typename T>
    static void flatten(const T& value, QStringList& fields)
    {
        if constexpr (std::integral<T> || std::is_enum_v<T>) {
            fields << QString::number(static_cast<qint64>(value));
        } else if constexpr (std::constructible_from<QString, T>) {
            fields << QString(value);
        } else if constexpr (std::same_as<T, Position>) {
            fields << QString("%1,%2,%3").arg(value.x).arg(value.y).arg(value.z);
        } else if constexpr (protocol::Optional<T>) {
            if (value)
                flatten(*value, fields);
        } else if constexpr (std::ranges::range<T>) {
            for (const auto& element : value)
                flatten(element, fields);
        } else {
            protocol::forEachField(value, [&](const auto& field) { flatten(field, fields); });
        }
    }

    QSet<QString> m_names;
};

} // namespace velmo::sandbox
