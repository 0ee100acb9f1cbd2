#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace velmo {

/// The data package: paths such as "/images/clienticon.png", looked up along the search paths. The one
/// added last wins. A path that would leave the package names nothing.
class Resources {
public:
    /// The work directory is the first search path.
    explicit Resources(const QString& workDirectory);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    const QString& workDirectory() const { return m_workDirectory; }

    /// False when there is no such folder.
    bool addSearchPath(const QString& directory);
    /// Adds every ".rcc" package that lies at the root, in the order of their names.
    void addPackages();

    /// The user's folder, for settings, caches and saved documents. It is created when missing.
    bool setWriteDirectory(const QString& directory);
    const QString& writeDirectory() const { return m_writeDirectory; }
    /// The real path of a file in the write directory, whatever `name` holds.
    QString writePath(const QString& name) const;

    /// The real path; empty when there is no such file or folder.
    QString resolve(const QString& path) const;
    bool exists(const QString& path) const { return !resolve(path).isEmpty(); }
    bool isDirectory(const QString& path) const;
    QDateTime modified(const QString& path) const;
    std::optional<QByteArray> read(const QString& path) const;
    std::optional<QJsonObject> readJson(const QString& path) const;

    /// The sorted names in a folder, from all search paths.
    QStringList list(const QString& directory) const;
    /// The paths of the files in a folder and its subfolders.
    QStringList listFiles(const QString& directory) const;

    /// The real path of a picture, whose ".png" may be left out. Answers are cached.
    QString resolvePicture(const QString& path) const;
    bool hasPicture(const QString& path) const { return !resolvePicture(path).isEmpty(); }
    void clearCache() { m_pictures.clear(); }

private:
    QString m_workDirectory;
    QString m_writeDirectory;
    QStringList m_searchPaths;
    QStringList m_packages;
    mutable QHash<QString, QString> m_pictures;
};

/// The picture `name` in `folder`, for a name from outside. A name that is empty or holds "/", "\" or
/// NUL gives the empty path, which has no picture.
QString picturePath(const QString& folder, const QString& name);

} // namespace velmo
