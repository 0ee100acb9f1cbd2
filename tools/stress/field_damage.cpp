#include "tools/stress/field_damage.h"

#include "engine/world/protocol/market.h"
#include "engine/world/protocol/npc_trade.h"
#include "engine/world/protocol/trade.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace velmo::stress {
namespace {

using namespace protocol;

/// The messages whose fields are damaged one at a time.
using Damaged = std::tuple<server::MarketEnter, server::MarketLeave, server::MarketDetail, server::MarketBrowse,
                           server::NpcTradeOpen, server::NpcTradeGoods, server::NpcTradeClose, server::TradeOffer,
                           server::TradeClose>;

/// Only the first elements of a list are damaged: the others are read by the same code.
constexpr size_t DamagedElements = 2;

/// Bad texts; those that are not UTF-8 at all are written as they stand.
const QList<QByteArray> Texts{"",
                              QByteArray("long text ").repeated(10'000),
                              "nan",
                              "-1",
                              "../x",
                              "%s%n",
                              "<b>",
                              QByteArray("\xff\xc3\0x", 4),
                              "\xed\xa0\x80"};

/// Writes a message as `write` does, but for one field, the target, which it writes with one damage, the kind. Each
/// field that can be damaged counts, and so does the count of a list.
class DamagingWriter {
public:
    DamagingWriter(int target, int kind) : m_target(target), m_kind(kind) {}

    /// How many damages the target has; 0 once the target lies past the last field.
    int kinds() const { return m_kinds; }
    const QByteArray& data() const { return m_out.data(); }

    template<typename Message>
    void message(const Message& message)
    {
        m_out.u8(Message::code);
        put(message);
    }

private:
    template<typename T>
    void put(const T& value)
    {
        if constexpr (std::same_as<T, bool>) {
            if (leaf(4))
                return damage(
                    {[] {}, [&] { m_out.u8(value).u8(value); }, [&] { m_out.u8(2); }, [&] { m_out.u8(255); }});
            m_out.u8(value);
        } else if constexpr (std::integral<T>) {
            using Unsigned = std::make_unsigned_t<T>;
            if (leaf(5))
                return damage({[] {}, [&] { m_out.number(value).number(value); }, [&] { m_out.number(T(0)); },
                               [&] { m_out.number(Unsigned(-1)); },
                               [&] { m_out.number(Unsigned(Unsigned(1) << (8 * sizeof(T) - 1))); }});
            m_out.number(value);
        } else if constexpr (std::same_as<T, QString>) {
            if (leaf(int(Texts.size()) + 3)) {
                const QByteArray text = value.toUtf8();
                if (m_kind < 3)
                    return damage(
                        {[] {}, [&] { m_out.bytes(text).bytes(text); }, [&] { m_out.u32(0xffffffff).raw(text); }});
                return void(m_out.bytes(Texts[m_kind - 3]));
            }
            m_out.string(value);
        } else if constexpr (std::same_as<T, ShortText>) {
            if (leaf(int(Texts.size()) + 3)) {
                const QByteArray text = value.text.toUtf8();
                const auto shortText = [this](const QByteArray& bytes) {
                    // A text past the 16-bit length keeps all its bytes, so the length lies.
                    m_out.u16(quint16(std::min<qsizetype>(bytes.size(), 0xffff))).raw(bytes);
                };
                if (m_kind < 3)
                    return damage({[] {},
                                   [&] {
                                       shortText(text);
                                       shortText(text);
                                   },
                                   [&] { m_out.u16(0xffff).raw(text); }});
                return shortText(Texts[m_kind - 3]);
            }
            protocol::write(m_out, value);
        } else if constexpr (List<T>) {
            putList<quint32>(value);
        } else if constexpr (Counted<T>) {
            putList<typename T::Counter>(value);
        } else if constexpr (Array<T>) {
            for (const auto& element : value)
                put(element);
        } else {
            forEachField(value, [&](const auto& field) { put(field); });
        }
    }

    /// A list with a count `Count` wide.
    template<typename Count, typename T>
    void putList(const T& list)
    {
        const Count size = Count(list.size());
        const auto count = [this](auto value) { m_out.number(Count(value)); };
        if (leaf(6)) {
            const auto plain = [&] {
                for (const auto& element : list)
                    protocol::write(m_out, element);
            };
            return damage({[] {}, [&] { count(0); },
                           [&] {
                               count(std::numeric_limits<Count>::max());
                               plain();
                           },
                           [&] {
                               count(size + 1);
                               plain();
                           },
                           [&] {
                               count(size + 1);
                               if (size > 0)
                                   protocol::write(m_out, list.front());
                               plain();
                           },
                           [&] {
                               count(size > 0 ? size - 1 : 0);
                               for (qsizetype at = 1; at < qsizetype(size); ++at)
                                   protocol::write(m_out, list[size_t(at)]);
                           }});
        }
        count(size);
        for (size_t at = 0; at < size; ++at) {
            if (at < DamagedElements)
                put(list[at]);
            else
                protocol::write(m_out, list[at]);
        }
    }

    /// Whether this field is the target, which has `kinds` damages.
    bool leaf(int kinds)
    {
        if (m_field++ != m_target)
            return false;
        m_kinds = kinds;
        return m_kind < kinds;
    }

    /// One way for each kind; the first drops the field.
    void damage(std::initializer_list<std::function<void()>> ways) { ways.begin()[m_kind](); }

    MessageWriter m_out;
    int m_target;
    int m_kind;
    int m_field = 0;
    int m_kinds = 0;
};

template<typename Message>
QList<QByteArray> damageFields(const QByteArray& message, std::minstd_rand& random, qsizetype most)
{
    MessageReader in(message.mid(1));
    Message read;
    try {
        read = decode<Message>(in);
    } catch (const ProtocolError&) {
        return {};
    }
    if (!in.atEnd() || encode(read) != message)
        return {};

    std::vector<int> kinds;
    for (int target = 0;; ++target) {
        DamagingWriter writer(target, 0);
        writer.message(read);
        if (writer.kinds() == 0)
            break;
        kinds.push_back(writer.kinds());
    }
    // Past the most, every stride-th damage of a field is kept, from a different start in each field, so that each
    // field and each kind of damage is still tried.
    const qsizetype all = std::accumulate(kinds.begin(), kinds.end(), qsizetype(0));
    const qsizetype stride = all <= most ? 1 : (all + most - 1) / most;
    QList<QByteArray> copies;
    for (int target = 0; target < int(kinds.size()); ++target) {
        const qsizetype start = qsizetype(random() % stride);
        for (qsizetype kind = start; kind < kinds[size_t(target)]; kind += stride) {
            DamagingWriter writer(target, int(kind));
            writer.message(read);
            copies << writer.data();
        }
    }
    // A copy that cannot be read ends the connection, and the window with it; the others reach the window first.
    std::ranges::stable_partition(copies, [](const QByteArray& copy) {
        MessageReader in(copy.mid(1));
        try {
            decode<Message>(in);
            return true;
        } catch (const ProtocolError&) {
            return false;
        }
    });
    return copies;
}

} // namespace

QList<QByteArray> fieldMutations(const QByteArray& message, std::minstd_rand& random, qsizetype most)
{
    if (message.isEmpty())
        return {};
    QList<QByteArray> copies;
    std::apply(
        [&]<typename... Message>(const Message&...) {
            ((quint8(message[0]) == Message::code ? void(copies = damageFields<Message>(message, random, most))
                                                  : void()),
             ...);
        },
        Damaged{});
    return copies;
}

} // namespace velmo::stress
