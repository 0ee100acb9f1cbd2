#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// Files by their real paths. `Resources` maps the data package's paths to those.
namespace velmo::files {

std::optional<QByteArray> read(const QString& path);

/// The object in a JSON file. A damaged file is named in one line of the log; a missing one is not.
std::optional<QJsonObject> readJson(const QString& path);

/// Replaces the file in one step, readable by its owner only; a failure is logged and leaves the old one.
bool writeAtomically(const QString& path, const QByteArray& contents);

/// Renames a damaged file, so that the next save does not destroy what could still be rescued.
void setAside(const QString& path);

/// `name` with every separator, control character and character illegal in file names as "_".
QString safeFileName(QString name);

} // namespace velmo::files
