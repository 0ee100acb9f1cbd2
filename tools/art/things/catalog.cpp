/*
 * Turns the manifests into one list of designs that can be looked up by category and name. The
 * constructor reads the things manifests first and the species after them. `read` hands each entry
 * to the design function for its section, and `add` takes the result, or throws if the id or the
 * name is already taken within the category. `find` relies on the index that `add` fills.
 */
#include "tools/art/things/catalog.h"

#include "tools/art/things/effects.h"
#include "tools/art/things/grounds.h"
#include "tools/art/things/items.h"
#include "tools/art/things/people.h"
#include "tools/art/things/species.h"
#include "tools/art/workspace.h"

#include <QDirIterator>

namespace velmo::art {

Catalog::Catalog(Workspace& workspace, const QStringList& manifests)
{
    for (const QString& path : manifests)
        read(workspace, path);
    // Species share the creature category with the manifests' own creatures, so a look number or a
    // name used by both is refused. The look serves as the id.
    for (const Entry& row : readSpecies(workspace)) {
        row.blame([&] {
            row.allowOnly("number name types look body colors size");
            add(designMonster({ThingCategory::Creature, row.bounded("look", 0, 1, 65535), row.text("name")}, row));
        });
    }
}

QStringList Catalog::manifestsOf(const Workspace& workspace)
{
    QStringList paths;
    for (const char* folder : {"data", "modules"}) {
        QDirIterator files(workspace.source().filePath(folder), {"things.json"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            paths << files.next();
    }
    return paths;
}

const Design& Catalog::find(ThingCategory category, const QString& name) const
{
    const auto found = m_indexByName.find({category, name});
    if (found == m_indexByName.end())
        throw Error("no manifest has a thing of that kind named \"" + name + '"');
    return m_designs[found->second];
}

void Catalog::read(Workspace& workspace, const QString& path)
{
    const Entry manifest = workspace.readManifest(path);
    manifest.allowOnly("defaults items creatures effects missiles");
    const QDir folder = QFileInfo(path).dir();
    // An absent section turns into an empty object here and adds nothing.
    const auto forEach = [&](const QString& section, ThingCategory category, auto design) {
        const QJsonObject entries = manifest[section].toObject();
        // `keys()` is sorted, so a section is read in order of name, whatever its order in the
        // file.
        for (const QString& name : entries.keys()) {
            const Entry entry = manifest.child(name, entries[name], manifest["defaults"].toObject());
            entry.blame([&] { design(ThingType{category, entry.bounded("id", 0, 1, 65535), name}, entry); });
        }
    };
    // Borders become items of their own, so their ids and names must be free too.
    forEach("items", ThingCategory::Item, [&](const ThingType& type, const Entry& entry) {
        add(designItem(type, entry, workspace, folder));
        for (Design& border : designBorders(type, entry))
            add(std::move(border));
    });
    forEach("creatures", ThingCategory::Creature, [&](const ThingType& type, const Entry& entry) {
        entry.allowOnly("id wears vehicle body colors size");
        add(entry.has("body") ? designMonster(type, entry) : designPerson(type, entry));
    });
    forEach("effects", ThingCategory::Effect,
            [&](const ThingType& type, const Entry& entry) { add(designEffect(type, entry, workspace)); });
    forEach("missiles", ThingCategory::Missile,
            [&](const ThingType& type, const Entry& entry) { add(designMissile(type, entry, workspace, folder)); });
}

void Catalog::add(Design design)
{
    const ThingType& type = design.type;
    if (const auto [other, isNew] = m_namesById.insert({{type.category, type.id}, type.name}); !isNew)
        throw Error(QString("the id %1 already belongs to \"%2\"").arg(type.id).arg(other->second));
    // The stored index is the list's size before the new design goes in, 0 for the first one.
    // `type` refers into `design`, so the move has to stay last.
    if (!m_indexByName.insert({{type.category, type.name}, m_designs.size()}).second)
        throw Error("another manifest already has this name");
    m_designs.push_back(std::move(design));
}

} // namespace velmo::art
