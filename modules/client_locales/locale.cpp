#include "client_locales/locale.h"

#include "engine/core/text.h"

namespace velmo::locales {

Locale Locale::read(const QJsonObject& record)
{
    Locale locale{.name = record["name"].toString(),
                  .charset = record["charset"].toString(),
                  .languageName = record["languageName"].toString(),
                  .formatNumbers = record["formatNumbers"].toBool(),
                  .decimalSeperator = record["decimalSeperator"].toString(),
                  .thousandsSeperator = record["thousandsSeperator"].toString()};
    const QJsonObject entries = record["translation"].toObject();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        locale.addTranslation(entry.key(), entry.value());
    return locale;
}

void Locale::addTranslation(const QString& text, const QJsonValue& value)
{
    if (value.isString() || value == false)
        translation[text] = value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<QString> Locale::formatNumber(const QString& text) const
{
    if (!formatNumbers || !parseReal(text))
        return std::nullopt;
    const QStringList pieces = text.split(u'.', Qt::SkipEmptyParts);
    return groupDigits(pieces.first(), thousandsSeperator) + (pieces.size() > 1 ? decimalSeperator + pieces[1] : "");
}

} // namespace velmo::locales
