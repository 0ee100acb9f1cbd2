#pragma once

#include "engine/core/subscription.h"
#include "engine/render/picture.h"
#include "engine/world/outfit.h"
#include "engine/world/position.h"
#include "engine/world/thing_type.h"

#include <unordered_map>

namespace velmo {

class Resources;
class Things;

/// Makes the pictures of things, outfits, files and texts for one tile size, and keeps them. A reference lasts
/// until the next `prepare`, or until the things are loaded again.
class Pictures {
public:
    Pictures(Things& things, const Resources& resources);

    /// Call it before each frame. It forgets everything when the sizes changed or too much has gathered.
    void prepare(int tileSize = TileSize * SpriteScale, qreal pixelRatio = 1);
    const Things& things() const { return m_things; }
    int tileSize() const { return m_tileSize; }

    const Picture& frame(const ThingType& type, Frame frame);
    const Picture& outfit(const Outfit& outfit, Direction direction, int phase);
    /// A picture of the data package that grows with the map. Without a size, in units, a pixel is a unit.
    const Picture& texture(const QString& path, QSize size);
    /// A picture of the data package, or a piece of it, at the size of the interface.
    const Picture& icon(const QString& path, QRect clip = {});
    /// White with a black outline, so that a tint gives it its colour. Long lines are wrapped and centred.
    const Picture& text(const QString& text);
    /// The picture in the middle of a clear square of two tiles (or more, where it needs it), for a shader
    /// that draws around it.
    const Picture& framed(const Picture& picture);
    /// One white pixel.
    static const Picture& solid();

private:
    struct Hash {
        size_t operator()(const auto& key) const
        {
            return std::apply([](const auto&... parts) { return qHashMulti(0, parts...); }, key);
        }
    };
    template<typename... Key>
    using Cache = std::unordered_map<std::tuple<Key...>, Picture, Hash>;

    template<typename Store>
    const Picture& cached(Store& cache, const typename Store::key_type& key, auto make);
    Picture fitted(const Picture& sprite) const;
    QImage load(const QString& path) const;
    void clear();

    const Things& m_things;
    const Resources& m_resources;
    int m_tileSize = TileSize * SpriteScale;
    qreal m_pixelRatio = 1;
    qsizetype m_bytes = 0;
    Cache<const ThingType*, SpriteId> m_frames;
    Cache<quint64, quint64> m_outfits;
    Cache<QString, QSize> m_textures;
    Cache<QString, QRect> m_icons;
    Cache<QString> m_texts;
    Cache<const Picture*> m_framed;
    Subscription m_reloaded;
};

} // namespace velmo
