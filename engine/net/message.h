#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <concepts>
#include <stdexcept>

class QJsonDocument;

namespace velmo {

/// What the peer sent is cut short or makes no sense.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads little-endian numbers and counted strings. Reading past the end throws `ProtocolError`.
class MessageReader {
public:
    explicit MessageReader(QByteArray data) : m_data(std::move(data)) {}

    template<std::integral Number>
    Number number()
    {
        return qFromLittleEndian<Number>(take(sizeof(Number)));
    }

    quint8 u8() { return number<quint8>(); }
    quint16 u16() { return number<quint16>(); }
    quint32 u32() { return number<quint32>(); }
    quint64 u64() { return number<quint64>(); }

    QByteArray raw(qsizetype size) { return {take(size), size}; }
    /// A 32-bit length and that many bytes.
    QByteArray bytes() { return raw(u32()); }
    QString string() { return QString::fromUtf8(bytes()); }
    /// A string that holds a JSON object or array.
    QJsonDocument table();

    qsizetype remaining() const { return m_data.size() - m_offset; }
    bool atEnd() const { return remaining() == 0; }

private:
    const char* take(qsizetype size);

    QByteArray m_data;
    qsizetype m_offset = 0;
};

/// Writes what `MessageReader` reads.
class MessageWriter {
public:
    template<std::integral Number>
    MessageWriter& number(Number value)
    {
        value = qToLittleEndian(value);
        return raw({reinterpret_cast<const char*>(&value), sizeof value});
    }

    MessageWriter& u8(quint8 value) { return number(value); }
    MessageWriter& u16(quint16 value) { return number(value); }
    MessageWriter& u32(quint32 value) { return number(value); }
    MessageWriter& u64(quint64 value) { return number(value); }

    MessageWriter& raw(QByteArrayView data);
    MessageWriter& bytes(QByteArrayView data) { return u32(quint32(data.size())).raw(data); }
    MessageWriter& string(const QString& text) { return bytes(text.toUtf8()); }
    MessageWriter& table(const QJsonDocument& table);

    const QByteArray& data() const { return m_data; }

private:
    QByteArray m_data;
};

} // namespace velmo
