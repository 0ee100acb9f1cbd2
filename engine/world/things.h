#pragma once

#include "engine/core/event.h"
#include "engine/world/thing_type.h"

#include <QImage>

#include <memory>

namespace velmo {

/// The asset files of the world: the thing types, and their sprites, which are read on demand.
class Things {
public:
    Things();
    ~Things();

    /// Both take a real path. A missing or damaged file gives false and leaves what was loaded.
    bool loadTypes(const QString& path);
    bool loadSprites(const QString& path);
    /// After either load: references to types are void, and cached pictures stale.
    Event<> reloaded;

    quint16 contentRevision() const;
    quint32 typesSignature() const;
    quint32 spritesSignature() const;

    /// An unknown id gives an invalid type without sprites.
    const ThingType& type(ThingCategory category, int id) const;
    const ThingType& type(ThingCategory category, const QString& name) const;
    std::vector<const ThingType*> types(ThingCategory category) const;

    /// Premultiplied ARGB; null for an unknown or damaged sprite.
    QImage sprite(SpriteId id) const;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

} // namespace velmo
