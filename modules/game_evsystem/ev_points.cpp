#include "game_evsystem/ev_points.h"

namespace velmo::evsystem {

EvPoints EvPoints::read(const Message& message)
{
    const QStringList items = message.commaList();
    EvPoints points;
    for (int index = 0; index <= Stats && index < items.size(); ++index) {
        bool ok = false;
        const qint64 value = items[index].trimmed().toLongLong(&ok);
        if (!ok)
            continue;
        const int bounded = static_cast<int>(std::clamp<qint64>(value, -1'000'000, 1'000'000));
        if (index < Stats)
            points.m_received[index] = bounded;
        else
            points.m_receivedPoints = bounded;
        points.m_given[index] = true;
    }
    points.m_shown = points.m_received;
    points.m_points = points.m_receivedPoints;
    points.m_hasName = items.size() > Stats + 1;
    if (points.m_hasName)
        points.m_name = items[Stats + 1];
    return points;
}

void EvPoints::raise(int stat)
{
    if (!m_given[stat] || !m_given[Stats] || m_points < 1 || m_shown[stat] >= Cap)
        return;
    ++m_shown[stat];
    --m_points;
}

void EvPoints::lower(int stat)
{
    if (!m_given[stat] || !m_given[Stats] || m_shown[stat] <= m_received[stat])
        return;
    --m_shown[stat];
    ++m_points;
}

QString EvPoints::command() const
{
    QStringList fields;
    for (const int value : m_shown)
        fields << QString::number(value);
    fields << QString::number(m_points) << m_name;
    return fields.join(u'|');
}

} // namespace velmo::evsystem
