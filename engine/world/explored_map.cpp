/*
 * Remembers the colour and walking cost of seen tiles in square blocks, and keeps them in a file.
 * `record` fills the blocks, `cost` and `picture` read them, and all find a block by the corner
 * from `cornerOf`. `save` packs each block and puts a tag and digest in front; `load` checks the
 * whole file before it merges anything. A pixel's alpha tells whether its tile is explored.
 */
#include "engine/world/explored_map.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/world/protocol/codec.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace velmo {
namespace {

constexpr int BlockTiles = ExploredMap::BlockSize * ExploredMap::BlockSize;
constexpr int BytesPerColor = 4;
constexpr int ColorBytes = BlockTiles * BytesPerColor;
constexpr int BlockBytes = ColorBytes + BlockTiles;
constexpr int MaxCost = 255;
constexpr QByteArrayView Tag = "VMM1";
constexpr auto Digest = QCryptographicHash::Sha256;

struct StoredBlock {
    Position corner;
    /// The colours and then the costs, compressed.
    QByteArray tiles;
};

QByteArray headerFor(const QByteArray& body)
{
    return Tag.toByteArray() + QCryptographicHash::hash(body, Digest);
}

/// The blocks, unpacked; nothing unless the whole file is sound.
std::optional<std::vector<StoredBlock>> readBlocks(const QByteArray& file)
{
    // A file shorter than the header gives an empty body here and then fails the comparison below.
    const QByteArray body = file.mid(Tag.size() + QCryptographicHash::hashLength(Digest));
    if (!file.startsWith(headerFor(body)))
        return std::nullopt;
    try {
        MessageReader in(body);
        auto blocks = protocol::decode<std::vector<StoredBlock>>(in);
        for (auto& [corner, tiles] : blocks) {
            // The stream starts with the size that will be allocated for it.
            const bool sized = tiles.size() >= 4 && qFromBigEndian<quint32>(tiles.constData()) == BlockBytes;
            tiles = sized ? qUncompress(tiles) : QByteArray();
            // A corner off the grid would make a block that no lookup reaches, as lookups go
            // through `cornerOf`.
            if (tiles.size() != BlockBytes || corner != ExploredMap::cornerOf(corner))
                return std::nullopt;
        }
        return blocks;
    } catch (const ProtocolError&) {
        return std::nullopt;
    }
}

QPoint placeInBlock(Position position)
{
    const Position corner = ExploredMap::cornerOf(position);
    return {position.x - corner.x, position.y - corner.y};
}

// Row by row, the same order as the image's pixels, so one index serves colours and costs.
int indexOf(QPoint place)
{
    return place.y() * ExploredMap::BlockSize + place.x();
}

} // namespace

ExploredMap::Block::Block() : colors(BlockSize, BlockSize, QImage::Format_RGBA8888_Premultiplied), costs(BlockTiles, 0)
{
    colors.fill(Qt::transparent);
}

Position ExploredMap::cornerOf(Position position)
{
    // The mask rounds down to a multiple, negative numbers too, and needs a power of two: for
    // blocks of 64, x 130 gives 128.
    return {position.x & -BlockSize, position.y & -BlockSize, position.z};
}

// Returns whether the picture changed. A new cost alone is stored but gives false.
bool ExploredMap::record(Position position, QRgb color, TileCost cost)
{
    Block& block = m_blocks[cornerOf(position)];
    const QPoint place = placeInBlock(position);
    // 0 is kept for tiles without a cost, so real costs are held to 1 to 255: 0 becomes 1 and 300
    // becomes 255.
    block.costs[indexOf(place)] = char(cost ? std::clamp(*cost, 1, MaxCost) : 0);
    // Full alpha marks the tile as explored, even a black one.
    const QRgb opaque = qRgb(qRed(color), qGreen(color), qBlue(color));
    if (block.colors.pixel(place) == opaque)
        return false;
    block.colors.setPixel(place, opaque);
    return true;
}

TileCost ExploredMap::cost(Position position) const
{
    const auto found = m_blocks.find(cornerOf(position));
    // The bytes are stored as char, which may be signed; without the cast a cost of 200 could read
    // as -56.
    const int cost = found == m_blocks.end() ? 0 : quint8(found->second.costs[indexOf(placeInBlock(position))]);
    return cost > 0 ? TileCost(cost) : std::nullopt;
}

const QImage* ExploredMap::picture(Position corner) const
{
    const auto found = m_blocks.find(corner);
    return found == m_blocks.end() ? nullptr : &found->second.colors;
}

bool ExploredMap::load(const QString& path)
{
    const auto file = files::read(path);
    if (!file)
        return false;
    const auto blocks = readBlocks(*file);
    if (!blocks) {
        log::warning("The minimap cache %s is damaged", path);
        // Moved out of the way, so a later save does not write over the damaged file.
        files::setAside(path);
        return false;
    }
    for (const auto& [corner, tiles] : *blocks)
        merge(corner, tiles);
    return true;
}

// Fills in only tiles that are still unexplored, so what was recorded before loading wins over the
// file.
void ExploredMap::merge(Position corner, const QByteArray& tiles)
{
    Block& block = m_blocks[corner];
    uchar* const colors = block.colors.bits();
    for (int index = 0; index < BlockTiles; ++index) {
        const int offset = index * BytesPerColor;
        // Alpha is the last of a pixel's four bytes in this format.
        const bool explored = colors[offset + BytesPerColor - 1] != 0;
        if (!explored) {
            std::copy_n(tiles.constData() + offset, BytesPerColor, colors + offset);
            // The costs lie behind all the colours of the block, one byte a tile.
            block.costs[index] = tiles[ColorBytes + index];
        }
    }
}

bool ExploredMap::save(const QString& path) const
{
    std::vector<StoredBlock> blocks;
    for (const auto& [corner, block] : m_blocks) {
        // The image has no padding between rows, so its bytes can be taken as one run.
        const QByteArray colors(reinterpret_cast<const char*>(block.colors.constBits()), ColorBytes);
        blocks.push_back({corner, qCompress(colors + block.costs)});
    }
    MessageWriter body;
    protocol::write(body, blocks);
    return files::writeAtomically(path, headerFor(body.data()) + body.data());
}

} // namespace velmo
