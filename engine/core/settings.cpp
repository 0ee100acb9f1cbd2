/*
 * Keeps all settings in one JSON tree in memory, read by `load` and written by `save`. Readers
 * walk the key's path from the root, and every change goes through `set`, which marks the tree for
 * saving.
 */
#include "engine/core/settings.h"

#include "engine/core/files.h"

#include <QFile>
#include <QJsonDocument>

#include <span>

namespace velmo {
namespace {

/// Coordinates beyond this are damage, and would overflow the arithmetic done with them.
constexpr int MaxCoordinate = 1 << 20;

// Rebuilds each node along the path, which must not be empty. A step that is missing or no object
// becomes a new object. An undefined value removes the key, which is how `remove` works.
QJsonObject withValue(QJsonObject node, std::span<const QString> path, const QJsonValue& value)
{
    const QString& key = path.front();
    node.insert(key, path.size() == 1 ? value : withValue(node.value(key).toObject(), path.subspan(1), value));
    return node;
}

} // namespace

void Settings::load(const QString& path)
{
    const auto stored = files::readJson(path);
    // A file that is merely missing is no damage, so nothing is set aside then.
    if (!stored && QFile::exists(path))
        files::setAside(path);
    m_path = path;
    m_root = stored.value_or(QJsonObject());
    m_changed = false;
}

bool Settings::save()
{
    // After a failed write the mark stays, so the next `save` tries again.
    if (m_changed && !m_path.isEmpty())
        m_changed = !files::writeAtomically(m_path, QJsonDocument(m_root).toJson());
    return !m_changed;
}

QJsonValue Settings::value(const SettingKey& key) const
{
    QJsonValue found = m_root;
    // Stepping into anything but an object gives undefined, so a broken path reads as missing.
    for (const QString& step : key.path)
        found = found.toObject().value(step);
    return found;
}

QStringList Settings::list(const SettingKey& key) const
{
    QStringList texts;
    for (const QJsonValue entry : value(key).toArray()) {
        if (entry.isString())
            texts << entry.toString();
    }
    return texts;
}

QPoint Settings::point(const SettingKey& key, QPoint fallback) const
{
    const QJsonArray pair = value(key).toArray();
    // A value that is no number reads as infinity and fails the limit, so `qRound` below gets only
    // small numbers.
    const auto usable = [](const QJsonValue& number) { return std::abs(number.toDouble(qInf())) <= MaxCoordinate; };
    if (pair.size() != 2 || !usable(pair[0]) || !usable(pair[1]))
        return fallback;
    return {qRound(pair[0].toDouble()), qRound(pair[1].toDouble())};
}

QSize Settings::size(const SettingKey& key, QSize fallback) const
{
    const QPoint pair = point(key, {fallback.width(), fallback.height()});
    return {pair.x(), pair.y()};
}

void Settings::set(const SettingKey& key, const QJsonValue& value)
{
    // Setting an equal value causes no write.
    if (key.path.isEmpty() || this->value(key) == value)
        return;
    m_root = withValue(m_root, key.path, value);
    m_changed = true;
}

void Settings::setDefault(const SettingKey& key, const QJsonValue& value)
{
    // A stored null counts as a value and is kept.
    if (!has(key))
        set(key, value);
}

} // namespace velmo
