#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace velmo::locales {

struct Locale {
    QString name;
    QString charset;
    QString languageName;
    bool formatNumbers = false;
    QString decimalSeperator;
    QString thousandsSeperator;
    /// An entry without a value keeps the English text, and counts as translated.
    QHash<QString, std::optional<QString>> translation;

    static Locale read(const QJsonObject& record);

    void addTranslation(const QString& text, const QJsonValue& value);
    /// Nothing unless `text` is a number and this locale formats those.
    std::optional<QString> formatNumber(const QString& text) const;
};

} // namespace velmo::locales
