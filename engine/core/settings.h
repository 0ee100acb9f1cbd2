#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QSize>
#include <QStringList>

namespace velmo {

/// Where a setting lies: a key, or a path through nested nodes such as `{"hotkeys", host, name}`.
struct SettingKey {
    SettingKey(const char* key) : path{key} {}
    SettingKey(const QString& key) : path{key} {}
    SettingKey(std::initializer_list<QString> keys) : path(keys) {}

    QStringList path;
};

/// What the client keeps between runs, in one JSON file. A value of the wrong type reads as missing.
class Settings {
public:
    /// A damaged file is set aside, and the store starts empty.
    void load(const QString& path);
    /// Writes only when something changed. False when the file could not be replaced.
    bool save();

    bool has(const SettingKey& key) const { return !value(key).isUndefined(); }
    QJsonValue value(const SettingKey& key) const;

    bool boolean(const SettingKey& key, bool fallback = false) const { return value(key).toBool(fallback); }
    int integer(const SettingKey& key, int fallback = 0) const { return value(key).toInt(fallback); }
    double real(const SettingKey& key, double fallback = 0) const { return value(key).toDouble(fallback); }
    QString text(const SettingKey& key, const QString& fallback = {}) const { return value(key).toString(fallback); }
    QJsonObject node(const SettingKey& key) const { return value(key).toObject(); }
    QStringList list(const SettingKey& key) const;
    QPoint point(const SettingKey& key, QPoint fallback = {}) const;
    QSize size(const SettingKey& key, QSize fallback = {}) const;

    void set(const SettingKey& key, const QJsonValue& value);
    void setList(const SettingKey& key, const QStringList& list) { set(key, QJsonArray::fromStringList(list)); }
    void setPoint(const SettingKey& key, QPoint point) { set(key, QJsonArray{point.x(), point.y()}); }
    void setSize(const SettingKey& key, QSize size) { set(key, QJsonArray{size.width(), size.height()}); }
    /// Sets the value unless there is one.
    void setDefault(const SettingKey& key, const QJsonValue& value);
    void remove(const SettingKey& key) { set(key, QJsonValue::Undefined); }

private:
    QString m_path;
    QJsonObject m_root;
    bool m_changed = false;
};

} // namespace velmo
