/*
 * Reads, writes and renames files by real path, giving failure as an empty optional or false
 * instead of an exception. JSON reading builds on the plain read.
 */
#include "engine/core/files.h"

#include "engine/core/log.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

namespace velmo::files {

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QJsonObject> readJson(const QString& path)
{
    const auto contents = read(path);
    if (!contents)
        return std::nullopt;
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(*contents, &error);
    if (document.isObject())
        return document.object();
    // Valid JSON such as an array has no parse error, hence the second text.
    log::error("Unable to read %s: %s", path, error.error ? error.errorString() : "not a JSON object");
    return std::nullopt;
}

bool writeAtomically(const QString& path, const QByteArray& contents)
{
    // The contents go to a temporary file that replaces the old one only on commit(); without it,
    // the temporary file is discarded.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // Narrowed before the first byte is written, so the contents do not start out under wider
        // permissions.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (file.write(contents) == contents.size() && file.commit())
            return true;
    }
    log::error("Unable to write %s: %s", path, file.errorString());
    return false;
}

void setAside(const QString& path)
{
    QString target = path + ".damaged";
    // Earlier copies are kept: "a.json.damaged" is followed by "a.json.damaged2", then
    // "a.json.damaged3".
    for (int copy = 2; QFile::exists(target); ++copy)
        target = format("%s.damaged%d", path, copy);
    QFile::rename(path, target);
}

QString safeFileName(QString name)
{
    const auto illegal = [](QChar character) {
        return character.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(character);
    };
    // Replaced one for one, so "a/b:c" becomes "a_b_c" at the same length.
    std::replace_if(name.begin(), name.end(), illegal, u'_');
    return name;
}

} // namespace velmo::files
