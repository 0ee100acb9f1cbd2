/*
 * Draws every design of a catalog and writes the results as a table of types and a file of
 * sprites. Drawing is spread over threads, but numbering happens afterwards on one thread in
 * catalog order, so the ids do not depend on which worker finishes first. Equal sprites share one
 * id, and the types refer to sprites by these ids.
 */
#include "tools/art/things/asset_files.h"

#include "engine/world/asset_format.h"
#include "tools/art/things/catalog.h"
#include "tools/art/workspace.h"

#include <QThread>

#include <atomic>
#include <future>

namespace velmo::art {

namespace {

constexpr quint16 ContentRevision = 1;

struct Sprite {
    QByteArray pixels;
    QSize size;
    // The pixels are then those of the unflipped picture.
    bool mirrored = false;
};

/// In the order of `ThingType::sprites`.
std::vector<Sprite> drawFrames(const Design& design)
{
    const ThingType& type = design.type;
    std::vector<Sprite> sprites;
    for (int index = 0; index < type.patternsX * type.patternsY * type.phases * type.layers; ++index) {
        // x runs fastest, then y, phase and layer. With 4 by 1 patterns and 3 phases, index 6 is x
        // 2, y 0, phase 1, layer 0.
        const int row = index / type.patternsX;
        const Frame frame{.x = index % type.patternsX,
                          .y = row % type.patternsY,
                          .phase = row / type.patternsY % type.phases,
                          .layer = row / type.patternsY / type.phases};
        if (design.symmetric && frame.x == West) {
            // Takes the East frame of the same row, which must already be drawn, so East has to
            // come before West.
            sprites.push_back(Sprite(sprites[size_t(index - West + East)]));
            sprites.back().mirrored = true;
        } else {
            const QImage image = design.draw(frame, 1);
            sprites.push_back({assets::packPixels(image), image.size()});
        }
    }
    return sprites;
}

std::vector<std::vector<Sprite>> drawAll(const std::vector<Design>& designs)
{
    // Sized in advance, so each worker fills slots of its own and needs no lock. The shared
    // counter gives out every index once.
    std::vector<std::vector<Sprite>> drawn(designs.size());
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (int count = QThread::idealThreadCount(); count > 0; --count) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index = next++; index < designs.size(); index = next++)
                drawn[index] = drawFrames(designs[index]);
        }));
    }
    for (auto& worker : workers)
        worker.get();
    return drawn;
}

/// Keeps equal pixels once.
class SpriteFile {
public:
    SpriteId add(const Sprite& sprite)
    {
        // The offset is where new pixels are about to be appended. For known pixels the earlier
        // offset stays.
        const auto [place, isNew] = m_offsets.try_emplace(sprite.pixels, quint32(m_pixels.size()));
        if (isNew)
            m_pixels += sprite.pixels;
        // The same pixels can need two entries, one plain and one mirrored, so the offset alone
        // does not identify a sprite.
        SpriteId& id = m_ids[{place->second, sprite.size.width(), sprite.mirrored}];
        // A new key starts at 0, which therefore means "not numbered yet"; real ids begin at 1.
        if (id == 0) {
            m_entries.push_back({place->second, quint32(sprite.pixels.size()), quint16(sprite.size.width()),
                                 quint16(sprite.size.height()), sprite.mirrored});
            id = SpriteId(m_entries.size());
        }
        return id;
    }

    // Offsets in the entries count from the start of the pixels, which follow the index.
    QByteArray contents() const { return assets::encodeSpriteIndex(m_entries) + m_pixels; }

private:
    std::map<QByteArray, quint32> m_offsets;
    std::map<std::tuple<quint32, int, bool>, SpriteId> m_ids;
    std::vector<assets::SpriteEntry> m_entries;
    QByteArray m_pixels;
};

} // namespace

void writeAssetFiles(Workspace& workspace, const Catalog& catalog)
{
    // Has one element per design in the same order, so one index serves both lists below.
    const auto drawn = drawAll(catalog.designs());
    assets::TypeTable table{.contentRevision = ContentRevision};
    SpriteFile sprites;
    for (size_t index = 0; index < drawn.size(); ++index) {
        ThingType& type = table.types.emplace_back(catalog.designs()[index].type);
        for (const Sprite& sprite : drawn[index])
            type.sprites.push_back(sprites.add(sprite));
    }
    workspace.write("Ormund.dat", assets::encodeTypes(table));
    workspace.write("Ormund.spr", sprites.contents());
}

} // namespace velmo::art
