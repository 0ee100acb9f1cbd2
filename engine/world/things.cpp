/*
 * Keeps the decoded type table in memory and leaves the sprites' pixels on disk. Loading types
 * builds two lookups, by id and by name, whose pointers lead into the table; loading sprites keeps
 * the index and an open file, from which each picture is read and unpacked when asked for. A load
 * decodes into locals first, replaces the shared data only on success and raises the reload event
 * last, so that listeners already see the new content.
 */
#include "engine/world/things.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/world/asset_format.h"

#include <QFile>

#include <map>
#include <span>

namespace velmo {

namespace {

const ThingType& invalidType()
{
    static const ThingType invalid;
    return invalid;
}

/// Types by category and id. Ids are 16-bit in the file, so a table per category holds them all; the map looks one
/// up for every thing on screen in every frame.
class TypesById {
public:
    void clear() { m_tables = {}; }
    /// The first of two types with one id holds.
    void insert(const ThingType& type)
    {
        if (size_t(type.category) >= m_tables.size() || type.id < 0 || type.id > 0xffff)
            return;
        // The table grows to the highest id seen, with null in the gaps: id 100 in an empty one
        // makes 101 slots.
        std::vector<const ThingType*>& table = m_tables[size_t(type.category)];
        if (table.size() <= size_t(type.id))
            table.resize(size_t(type.id) + 1);
        if (!table[size_t(type.id)])
            table[size_t(type.id)] = &type;
    }
    std::span<const ThingType* const> of(ThingCategory category) const
    {
        return size_t(category) < m_tables.size() ? std::span(m_tables[size_t(category)])
                                                  : std::span<const ThingType* const>();
    }
    const ThingType* find(ThingCategory category, int id) const
    {
        if (size_t(category) >= m_tables.size() || id < 0)
            return nullptr;
        const std::vector<const ThingType*>& table = m_tables[size_t(category)];
        return size_t(id) < table.size() ? table[size_t(id)] : nullptr;
    }

private:
    // Sized by the last category that is stored; `insert` ignores any beyond `ExternalTexture`,
    // and the lookups come back empty for it.
    std::array<std::vector<const ThingType*>, size_t(ThingCategory::ExternalTexture) + 1> m_tables;
};

} // namespace

// Both lookups borrow from `table`, so they must be rebuilt whenever it is replaced.
struct Things::Data {
    assets::TypeTable table;
    TypesById byId;
    std::map<std::pair<ThingCategory, QString>, const ThingType*> byName;

    std::unique_ptr<QFile> spriteFile;
    assets::SpriteIndex index;
    qint64 firstPixel = 0;
};

Things::Things() : m_data(std::make_unique<Data>()) {}

// Defined here, where `Data` is complete, as its `unique_ptr` needs that to delete it.
Things::~Things() = default;

bool Things::loadTypes(const QString& path)
{
    std::optional<assets::TypeTable> table = assets::decodeTypes(files::read(path).value_or(QByteArray()));
    if (!table) {
        log::error("The things file '%s' is missing or damaged.", path);
        return false;
    }
    m_data->table = std::move(*table);
    m_data->byId.clear();
    m_data->byName.clear();
    for (const ThingType& type : m_data->table.types) {
        m_data->byId.insert(type);
        // As with ids, the first of two types with one name in a category stays, since `insert`
        // does not overwrite.
        m_data->byName.insert({{type.category, type.name}, &type});
    }
    reloaded.raise();
    return true;
}

bool Things::loadSprites(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    std::optional<assets::SpriteIndex> index;
    if (file->exists() && file->open(QFile::ReadOnly))
        index = assets::readSpriteIndex(*file);
    if (!index) {
        log::error("The sprite file '%s' is missing or damaged.", path);
        return false;
    }
    m_data->index = std::move(*index);
    // The place where reading the index stopped is the base of the entries' offsets, so it must be
    // taken before a seek moves it.
    m_data->firstPixel = file->pos();
    m_data->spriteFile = std::move(file);
    reloaded.raise();
    return true;
}

quint16 Things::contentRevision() const
{
    return m_data->table.contentRevision;
}

quint32 Things::typesSignature() const
{
    return m_data->table.signature;
}

quint32 Things::spritesSignature() const
{
    return m_data->index.signature;
}

const ThingType& Things::type(ThingCategory category, int id) const
{
    const ThingType* found = m_data->byId.find(category, id);
    return found ? *found : invalidType();
}

const ThingType& Things::type(ThingCategory category, const QString& name) const
{
    const auto found = m_data->byName.find({category, name});
    return found == m_data->byName.end() ? invalidType() : *found->second;
}

std::vector<const ThingType*> Things::types(ThingCategory category) const
{
    std::vector<const ThingType*> result;
    for (const ThingType* type : m_data->byId.of(category)) {
        if (type)
            result.push_back(type);
    }
    return result;
}

QImage Things::sprite(SpriteId id) const
{
    // Ids count from 1: with 3 entries, id 3 reads `entries[2]` and id 4 gives a null image.
    // Before the first load there are no entries, so the file pointer is not touched.
    if (id == 0 || id > m_data->index.entries.size())
        return {};
    const assets::SpriteEntry& entry = m_data->index.entries[id - 1];
    if (!m_data->spriteFile->seek(m_data->firstPixel + entry.offset))
        return {};
    return assets::unpackPixels(m_data->spriteFile->read(entry.length), entry);
}

} // namespace velmo
