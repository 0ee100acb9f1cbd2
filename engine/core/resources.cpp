/*
 * Turns package paths such as "/images/x.png" into real paths by joining them to each search path
 * in turn. Reading, listing and testing all rest on the same check of the path, so a caller's text
 * can't climb out of a root. The search paths run from newest to oldest, with the work directory
 * last, and the first hit decides. Resource packages are mounted in Qt's resource tree and then
 * serve as search paths like folders. Picture lookups are remembered until the search paths change
 * or the cache is full.
 */
#include "engine/core/resources.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

#include <QDir>
#include <QResource>

namespace velmo {
namespace {

/// The server chooses picture names, so the cache needs a ceiling.
constexpr qsizetype MaxCachedPictures = 20'000;
constexpr qsizetype MaxPathLength = 1024;

// The leading slash is needed because roots and paths are joined as plain text. Only a whole ".."
// segment is refused: "/a/../b" fails, while "/a..b" passes.
bool staysInPackage(const QString& path)
{
    return path.startsWith(u'/') && path.size() <= MaxPathLength && !path.contains(u'\\') && !path.contains(u'\0')
           && !path.split(u'/').contains("..");
}

// The index is the package's place in `m_packages`, so package 0 lies at "/packages/0". The
// destructor rebuilds the same text, so entries must not be reordered or removed.
QString mountPoint(qsizetype packageIndex)
{
    return format("/packages/%d", packageIndex);
}

} // namespace

Resources::Resources(const QString& workDirectory)
    : m_workDirectory(QDir(workDirectory).absolutePath()), m_searchPaths{m_workDirectory}
{}

Resources::~Resources()
{
    // Qt drops a registration only when both the file and the root match those it was registered
    // with.
    for (qsizetype index = 0; index < m_packages.size(); ++index)
        QResource::unregisterResource(m_packages[index], mountPoint(index));
}

bool Resources::addSearchPath(const QString& directory)
{
    if (!QFileInfo(directory).isDir())
        return false;
    // Lookups stop at the first hit, so the front place lets this directory override all earlier
    // ones.
    m_searchPaths.prepend(directory);
    // Cached answers, misses included, may differ now that there is another place to look.
    clearCache();
    return true;
}

void Resources::addPackages()
{
    // The names are gathered once, before the first mount, so packages inside packages are not
    // picked up. With "a.rcc" and "b.rcc", b is mounted last and overrides a.
    for (const QString& name : list("/")) {
        if (!name.endsWith(".rcc"))
            continue;
        const QString file = resolve("/" + name);
        // Taken before the file is appended, so the number equals its index. A failed registration
        // leaves the number to the next package.
        const QString root = mountPoint(m_packages.size());
        if (QResource::registerResource(file, root)) {
            m_packages << file;
            addSearchPath(":" + root);
        } else {
            log::error("Unable to add the resource package %s", file);
        }
    }
}

bool Resources::setWriteDirectory(const QString& directory)
{
    m_writeDirectory = QDir(directory).absolutePath();
    return QDir().mkpath(m_writeDirectory);
}

QString Resources::writePath(const QString& name) const
{
    // Needs `setWriteDirectory` first. The name ".." is replaced because it would mean the parent
    // folder.
    return m_writeDirectory + u'/' + (name == u".." ? "__" : files::safeFileName(name));
}

QString Resources::resolve(const QString& path) const
{
    if (!staysInPackage(path))
        return {};
    for (const QString& root : m_searchPaths) {
        // Folders count as hits too, which `isDirectory` relies on.
        if (QFileInfo::exists(root + path))
            return root + path;
    }
    return {};
}

bool Resources::isDirectory(const QString& path) const
{
    return QFileInfo(resolve(path)).isDir();
}

QDateTime Resources::modified(const QString& path) const
{
    return QFileInfo(resolve(path)).lastModified();
}

std::optional<QByteArray> Resources::read(const QString& path) const
{
    return files::read(resolve(path));
}

std::optional<QJsonObject> Resources::readJson(const QString& path) const
{
    return files::readJson(resolve(path));
}

QStringList Resources::list(const QString& directory) const
{
    QStringList names;
    if (staysInPackage(directory)) {
        // Unlike `resolve`, this merges all roots, so a name found in two of them must be made
        // unique below. A root without the folder adds nothing.
        for (const QString& root : m_searchPaths)
            names << QDir(root + directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

QStringList Resources::listFiles(const QString& directory) const
{
    QStringList paths;
    for (const QString& name : list(directory)) {
        // For the directory "/" the join gives "//name", which `cleanPath` turns into "/name".
        const QString path = QDir::cleanPath(directory + u'/' + name);
        paths << (isDirectory(path) ? listFiles(path) : QStringList{path});
    }
    return paths;
}

QString Resources::resolvePicture(const QString& path) const
{
    // Looking here before the path check is fine, since only paths that passed it are ever stored.
    // An empty value is a remembered miss.
    if (const auto known = m_pictures.constFind(path); known != m_pictures.cend())
        return *known;
    if (!staysInPackage(path))
        return {};
    if (m_pictures.size() >= MaxCachedPictures)
        m_pictures.clear();
    // The key is the path as asked, so "/images/a" and "/images/a.png" take two entries for one
    // file.
    return m_pictures[path] = resolve(path.endsWith(".png") ? path : path + ".png");
}

QString picturePath(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(u'\0'))
        return {};
    // The suffix is added even to a name that has one: "x" in "/images" gives "/images/x.png", and
    // "x.png" gives "/images/x.png.png".
    return folder + (folder.endsWith(u'/') ? "" : "/") + name + ".png";
}

} // namespace velmo
