#include "engine/world/things.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/world/asset_format.h"

#include <QFile>

#include <map>

namespace velmo {

namespace {

template<typename Key>
using TypeLookup = std::map<std::pair<ThingCategory, Key>, const ThingType*>;

template<typename Key>
const ThingType& find(const TypeLookup<Key>& lookup, ThingCategory category, const Key& key)
{
    static const ThingType invalid;
    const auto found = lookup.find({category, key});
    return found == lookup.end() ? invalid : *found->second;
}

} // namespace

struct Things::Data {
    assets::TypeTable table;
    TypeLookup<int> byId;
    TypeLookup<QString> byName;

    std::unique_ptr<QFile> spriteFile;
    assets::SpriteIndex index;
    qint64 firstPixel = 0;
};

Things::Things() : m_data(std::make_unique<Data>()) {}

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
        m_data->byId.insert({{type.category, type.id}, &type});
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
    return find(m_data->byId, category, id);
}

const ThingType& Things::type(ThingCategory category, const QString& name) const
{
    return find(m_data->byName, category, name);
}

std::vector<const ThingType*> Things::types(ThingCategory category) const
{
    std::vector<const ThingType*> result;
    for (const auto& [key, type] : m_data->byId) {
        if (key.first == category)
            result.push_back(type);
    }
    return result;
}

QImage Things::sprite(SpriteId id) const
{
    if (id == 0 || id > m_data->index.entries.size())
        return {};
    const assets::SpriteEntry& entry = m_data->index.entries[id - 1];
    if (!m_data->spriteFile->seek(m_data->firstPixel + entry.offset))
        return {};
    return assets::unpackPixels(m_data->spriteFile->read(entry.length), entry);
}

} // namespace velmo
