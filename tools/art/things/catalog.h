#pragma once

#include "tools/art/things/design.h"

#include <map>

namespace velmo::art {

class Entry;
class Workspace;

/// The designs of the things manifests and of the species manifest.
class Catalog {
public:
    Catalog(Workspace& workspace, const QStringList& manifests);

    /// Every things.json of the source tree.
    static QStringList manifestsOf(const Workspace& workspace);

    const std::vector<Design>& designs() const { return m_designs; }
    const Design& find(ThingCategory category, const QString& name) const;

private:
    void read(Workspace& workspace, const QString& path);
    void add(Design design);

    std::vector<Design> m_designs;
    std::map<std::pair<ThingCategory, int>, QString> m_namesById;
    std::map<std::pair<ThingCategory, QString>, size_t> m_indexByName;
};

} // namespace velmo::art
