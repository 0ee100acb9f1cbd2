/*
 * Provides the sandbox's RSA key pair, kept as JSON so that later runs can use the same one.
 */
#include "tools/sandbox/key_store.h"

#include "engine/core/files.h"

#include <QDir>
#include <QJsonDocument>
#include <QStandardPaths>

namespace velmo::sandbox {

RsaKeyPair loadOrMakeKeyPair(const QString& path)
{
    // An unreadable file becomes an empty object, so it takes the same path as numbers that RsaKey
    // refuses: a new pair is generated.
    const QJsonObject stored = files::readJson(path).value_or(QJsonObject());
    RsaKeyPair pair{stored["modulus"].toString(), stored["privateExponent"].toString()};
    if (RsaKey::fromDecimal(pair.modulus, pair.privateExponent))
        return pair;

    pair = RsaKeyPair::generate();
    // The folder may not exist on the first run, so it is created before writing.
    QDir().mkpath(QFileInfo(path).path());
    files::writeAtomically(
        path,
        QJsonDocument(QJsonObject{{"modulus", pair.modulus}, {"privateExponent", pair.privateExponent}}).toJson());
    return pair;
}

QString defaultKeyFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/velmo-sandbox/key.json";
}

} // namespace velmo::sandbox
