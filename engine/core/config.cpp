/*
 * Loads the connection settings from a JSON object and writes them back under the same keys.
 */
#include "engine/core/config.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

#include <QFile>
#include <QJsonDocument>

namespace velmo {

std::optional<Config> Config::read(const QString& path)
{
    const auto json = files::readJson(path);
    if (!json) {
        // readJson() says nothing of a missing file, so it is logged here; damaged JSON has been
        // logged already.
        if (!QFile::exists(path))
            log::error("Unable to read %s: no such file", path);
        return std::nullopt;
    }
    // A host or port that is absent or of the wrong JSON type falls back to these; the other two
    // become empty.
    const Config defaults;
    return Config{.host = json->value("VELMO_SERVIDOR").toString(defaults.host),
                  .port = json->value("VELMO_PORTA").toInt(defaults.port),
                  .siteUrl = json->value("siteUrl").toString(),
                  .publicKey = json->value("publicKey").toString()};
}

bool Config::write(const QString& path) const
{
    const QJsonObject json{
        {"VELMO_SERVIDOR", host}, {"VELMO_PORTA", port}, {"siteUrl", siteUrl}, {"publicKey", publicKey}};
    return files::writeAtomically(path, QJsonDocument(json).toJson());
}

} // namespace velmo
