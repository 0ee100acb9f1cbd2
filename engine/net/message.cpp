/*
 * Parses JSON tables and moves the read position through a message, refusing damaged or short
 * input with `ProtocolError`.
 */
#include "engine/net/message.h"

#include <QJsonDocument>

#include <utility>

namespace velmo {

QJsonDocument MessageReader::table()
{
    QJsonDocument table = QJsonDocument::fromJson(bytes());
    if (table.isNull())
        throw ProtocolError("a table is damaged");
    return table;
}

const char* MessageReader::take(qsizetype size)
{
    // Comparing with the remainder avoids an overflowing sum. A refused read leaves the offset
    // alone; reading 2 bytes at offset 4 moves it to 6.
    if (size < 0 || size > remaining())
        throw ProtocolError("a message ends early");
    return m_data.constData() + std::exchange(m_offset, m_offset + size);
}

MessageWriter& MessageWriter::raw(QByteArrayView data)
{
    m_data.append(data);
    return *this;
}

MessageWriter& MessageWriter::table(const QJsonDocument& table)
{
    return bytes(table.toJson(QJsonDocument::Compact));
}

} // namespace velmo
