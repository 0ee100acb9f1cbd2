/*
 * Turns the type table and the sprite index into checked byte blocks and back, and packs single
 * pictures. Both blocks start with a tag, a signature and a length; the signature is the first
 * four bytes of the body's SHA-256, and readBlock refuses a body that does not match it. Types
 * pass through visitNumbers in both directions, so writing and reading share one field order. A
 * decoder gives up at the first value out of range and returns nothing, not a partial result.
 */
#include "engine/world/asset_format.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QtEndian>

namespace velmo::assets {

namespace {

constexpr char TypesTag[] = "VDT1";
constexpr char SpritesTag[] = "VSP1";
constexpr int TagLength = 4;
// Tag, signature and body length, four bytes each.
constexpr int HeaderLength = 12;
// The bytes of one entry as streamed: 4 offset, 4 length, 2 width, 2 height and 1 mirrored. It
// must change with the fields of SpriteEntry.
constexpr int SpriteEntryLength = 13;
constexpr auto PixelFormat = QImage::Format_RGBA8888_Premultiplied;

struct Block {
    quint32 signature = 0;
    QByteArray body;
};

quint32 signatureOf(const QByteArray& body)
{
    return qFromBigEndian<quint32>(QCryptographicHash::hash(body, QCryptographicHash::Sha256).constData());
}

QByteArray encodeBlock(const char* tag, const QByteArray& body)
{
    QByteArray header;
    // QDataStream writes big-endian by default, which matches the byte order in signatureOf.
    QDataStream(&header, QIODevice::WriteOnly) << signatureOf(body) << quint32(body.size());
    return tag + header + body;
}

std::optional<Block> readBlock(QIODevice& file, const char* tag)
{
    const QByteArray header = file.read(HeaderLength);
    if (header.size() != HeaderLength || !header.startsWith(tag))
        return {};
    Block block;
    quint32 length = 0;
    QDataStream(header.sliced(TagLength)) >> block.signature >> length;
    // Checked before reading, so that a damaged length cannot ask for more memory than the file
    // has bytes. The comparison is done in 64 bits.
    if (length > file.size() - file.pos())
        return {};
    block.body = file.read(length);
    return signatureOf(block.body) == block.signature ? std::optional(block) : std::nullopt;
}

/// Calls `field(wire, value)` for each number of a type, in the file's order; `wire` only carries its width.
template<typename Type, typename Field>
void visitNumbers(Type& type, Field field)
{
    field(quint8(), type.category);
    field(quint16(), type.id);
    // The order of this list is the order in the file; moving a member changes the format for
    // writer and reader alike.
    for (auto* count : {&type.width, &type.height, &type.patternsX, &type.patternsY, &type.phases, &type.layers})
        field(quint8(), *count);
    field(quint8(), type.elevation);
    field(quint16(), type.groundCost);
    field(quint8(), type.light.radius);
    field(quint32(), type.light.color);
    field(quint32(), type.minimapColor);
    field(quint8(), type.clothSlot);
    field(quint32(), type.meanPrice);
    auto& market = type.market;
    for (auto* value :
         {&market.category, &market.tradeAs, &market.showAs, &market.restrictVocation, &market.requiredLevel})
        field(quint16(), *value);
}

template<typename Number>
Number take(QDataStream& in)
{
    // Reading past the end yields 0 and marks the stream as failed, so callers may read several
    // numbers and check the status once.
    Number value = 0;
    in >> value;
    return value;
}

void writeType(QDataStream& out, const ThingType& type)
{
    // The cast cuts a value to its width in the file, so values must fit: 300 in one byte would
    // come back as 44.
    visitNumbers(type, [&](auto wire, auto value) { out << static_cast<decltype(wire)>(value); });
    out << quint16(type.phaseDuration.count()) << qint8(type.displacement.x()) << qint8(type.displacement.y());
    // Cut to 255 bytes because a single byte holds the length.
    const QByteArray name = type.name.toUtf8().left(255);
    out << quint8(name.size());
    out.writeRawData(name.constData(), int(name.size()));
    // Only the set attributes are stored, as a count and their indexes: with 3 and 7 set, the
    // bytes are 2, 3, 7.
    out << quint8(type.attributes.count());
    for (size_t attribute = 0; attribute < type.attributes.size(); ++attribute) {
        if (type.attributes[attribute])
            out << quint8(attribute);
    }
    // No count is written. The reader derives it from patterns, phases and layers, so `sprites`
    // must hold exactly their product.
    for (const SpriteId sprite : type.sprites)
        out << sprite;
}

std::optional<ThingType> readType(QDataStream& in)
{
    ThingType type;
    visitNumbers(
        type, [&]<typename Value>(auto wire, Value& value) { value = static_cast<Value>(take<decltype(wire)>(in)); });
    type.phaseDuration = std::chrono::milliseconds(take<quint16>(in));
    type.displacement.setX(take<qint8>(in));
    type.displacement.setY(take<qint8>(in));
    // This reads from the stream's own device, so the stream goes on after the name.
    type.name = QString::fromUtf8(in.device()->read(take<quint8>(in)));
    for (int left = take<quint8>(in); left > 0; --left)
        type.attributes.set(take<quint8>(in));

    // Widened first, as four factors of 255 give 4228250625, too much for an int.
    const qint64 frames = qint64(type.patternsX) * type.patternsY * type.phases * type.layers;
    // The status stays failed after any short read above, so one check covers them all. Comparing
    // the frames with the bytes left comes before the resize and bounds its size.
    if (in.status() != QDataStream::Ok || type.category >= ThingCategory::Invalid || type.phaseDuration.count() == 0
        || std::min(type.width, type.height) < 1 || std::max(type.width, type.height) > LargestThing || frames == 0
        || frames * qint64(sizeof(SpriteId)) > in.device()->bytesAvailable())
        return {};
    type.sprites.resize(size_t(frames));
    for (SpriteId& sprite : type.sprites)
        in >> sprite;
    return type;
}

quint32 pixelBytes(const SpriteEntry& entry)
{
    return quint32(entry.width) * entry.height * 4;
}

// The sides are checked before pixelBytes is called, since its 32-bit product would wrap for 65535
// by 65535. The end of the pixels is added up in 64 bits for the same reason.
bool isSound(const SpriteEntry& entry, qint64 available)
{
    // Pixels that compress badly can take more room packed than raw.
    constexpr quint32 PackingOverhead = 1024;
    return std::min(entry.width, entry.height) > 0 && std::max(entry.width, entry.height) <= LargestThing * TilePixels
           && entry.length <= pixelBytes(entry) + PackingOverhead && qint64(entry.offset) + entry.length <= available;
}

} // namespace

QByteArray encodeTypes(const TypeTable& table)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    // The revision leads the body. `table.signature` is not written; encodeBlock computes it
    // afresh.
    out << table.contentRevision;
    for (const ThingType& type : table.types)
        writeType(out, type);
    return encodeBlock(TypesTag, body);
}

std::optional<TypeTable> decodeTypes(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<Block> block = readBlock(buffer, TypesTag);
    if (!block)
        return {};
    QDataStream in(block->body);
    TypeTable table{.contentRevision = take<quint16>(in), .signature = block->signature};
    // The types carry no count: the list ends where the body ends.
    while (!in.atEnd()) {
        std::optional<ThingType> type = readType(in);
        if (!type)
            return {};
        table.types.push_back(std::move(*type));
    }
    return table;
}

QByteArray encodeSpriteIndex(const std::vector<SpriteEntry>& entries)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    for (const SpriteEntry& entry : entries)
        out << entry.offset << entry.length << entry.width << entry.height << entry.mirrored;
    return encodeBlock(SpritesTag, body);
}

std::optional<SpriteIndex> readSpriteIndex(QIODevice& file)
{
    const std::optional<Block> block = readBlock(file, SpritesTag);
    if (!block)
        return {};
    // readBlock has left the file just behind the index, so this is the size of the pixel area in
    // which offsets count.
    const qint64 available = file.size() - file.pos();
    QDataStream in(block->body);
    SpriteIndex index{block->signature, std::vector<SpriteEntry>(size_t(block->body.size() / SpriteEntryLength))};
    for (SpriteEntry& entry : index.entries) {
        in >> entry.offset >> entry.length >> entry.width >> entry.height >> entry.mirrored;
        if (!isSound(entry, available))
            return {};
    }
    return index;
}

QByteArray packPixels(const QImage& image)
{
    constexpr int QuickCompression = 2;
    // One fixed format gives every picture the same byte order. At four bytes a pixel the rows
    // have no padding, so the size equals pixelBytes.
    const QImage pixels = image.convertToFormat(PixelFormat);
    QByteArray packed = qCompress(pixels.constBits(), pixels.sizeInBytes(), QuickCompression);
    packed.squeeze();
    return packed;
}

QImage unpackPixels(const QByteArray& packed, const SpriteEntry& entry)
{
    // qUncompress allocates whatever length the first four bytes claim.
    if (packed.size() < 4 || qFromBigEndian<quint32>(packed.constData()) != pixelBytes(entry))
        return {};
    const QByteArray pixels = qUncompress(packed);
    if (pixels.size() != pixelBytes(entry))
        return {};
    // The view borrows the memory of `pixels`; the conversion to another format copies it before
    // that array is gone. Mirroring comes last, so entries that share pixels can differ in it.
    const QImage view(reinterpret_cast<const uchar*>(pixels.constData()), entry.width, entry.height, PixelFormat);
    return view.convertToFormat(QImage::Format_ARGB32_Premultiplied).mirrored(entry.mirrored, false);
}

} // namespace velmo::assets
