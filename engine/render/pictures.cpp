/*
 * Makes pictures on demand and keeps them in one cache for each kind. Each public getter builds a
 * key and passes cached a function that makes the picture if the key is new. prepare, called
 * before a frame, and the reload signal are the two ways to clear, which empties all the caches
 * together. The sizes that prepare stores are not part of the keys, so a change of size has to
 * clear them.
 */
#include "engine/render/pictures.h"

#include "engine/core/resources.h"
#include "engine/render/looks.h"
#include "engine/world/things.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace velmo {
namespace {

// In bytes: 32 MiB.
constexpr qsizetype Budget = 32 << 20;
constexpr QSize TextBox{260, 400};

/// Wraps at blanks, and inside a word only where the word alone is wider than a line.
void wrap(QTextLayout& layout, int lineWidth)
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (qreal y = 0;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides how much text the line takes, so it is set before the height is read
        // and the next line is made.
        line.setLineWidth(lineWidth);
        line.setPosition({0, y});
        y += line.height();
    }
    layout.endLayout();
}

QImage outlinedText(const QString& text, qreal pixelRatio)
{
    QFont font("Inter");
    font.setPixelSize(qRound(12 * pixelRatio));
    font.setBold(true);
    const QSize most = TextBox * pixelRatio;
    // QTextLayout lays out a single paragraph and breaks it at a line separator, not at a newline.
    QTextLayout layout(QString(text).replace('\n', QChar::LineSeparator), font);
    wrap(layout, most.width());
    qreal width = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        width = std::max(width, layout.lineAt(i).naturalTextWidth());
    const QSize size = QSize(int(std::ceil(width)), int(std::ceil(layout.boundingRect().height()))).boundedTo(most * 2);
    const int edge = std::max(1, qRound(pixelRatio));

    // Each side gets room for the outline and one clear pixel. At a ratio of 1, a widest line of
    // 100 centred in 260 starts at 80; the shift of -80 + 2 below brings it to 2.
    QImage letters = transparentImage(size + QSize(2, 2) * (edge + 1));
    QPainter painter(&letters);
    painter.setPen(Qt::white);
    // The lines are centred across the widest line, which starts where the picture does.
    layout.draw(&painter, QPointF((width - most.width()) / 2 + edge + 1, edge + 1));
    painter.end();

    QImage result = transparentImage(letters.size());
    painter.begin(&result);
    // Nine shifted copies spread the letters by the edge in every direction. SourceIn then
    // blackens what they cover and keeps its alpha, and the white letters go on top.
    for (const int x : {-edge, 0, edge}) {
        for (const int y : {-edge, 0, edge})
            painter.drawImage(x, y, letters);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, letters);
    painter.end();
    return result;
}

quint64 packed(std::initializer_list<quint16> parts)
{
    // The first part ends up highest: {1, 2} gives 65538. Four parts fill the 64 bits, and a fifth
    // would push the first one out.
    quint64 result = 0;
    for (const quint16 part : parts)
        result = result << 16 | part;
    return result;
}

} // namespace

Pictures::Pictures(Things& things, const Resources& resources)
    : m_things(things), m_resources(resources), m_reloaded(things.reloaded.subscribe([this] { clear(); }))
{}

void Pictures::prepare(int tileSize, qreal pixelRatio)
{
    // Enlarged pictures get more room, or those of a single frame might not fit.
    const int enlargement = std::max(1, tileSize / (TileSize * SpriteScale));
    // The budget is checked here and not while pictures are added, so references stay valid
    // through a frame, even if it goes over. Tiles of three times the usual size get 96 MiB.
    if (tileSize != m_tileSize || pixelRatio != m_pixelRatio || m_bytes > Budget * enlargement)
        clear();
    m_tileSize = tileSize;
    m_pixelRatio = pixelRatio;
}

void Pictures::clear()
{
    m_frames.clear();
    m_outfits.clear();
    m_textures.clear();
    m_icons.clear();
    m_texts.clear();
    m_framed.clear();
    m_bytes = 0;
}

// Null pictures are kept too, so a file that could not be read is not tried again until the caches
// are cleared. The size of the entry is counted as well, or null pictures would seem free. An
// unordered_map leaves its elements in place as it grows, so references handed out earlier still
// hold.
template<typename Store>
const Picture& Pictures::cached(Store& cache, const typename Store::key_type& key, auto make)
{
    const auto [entry, isNew] = cache.try_emplace(key);
    if (isNew) {
        entry->second = make();
        m_bytes += entry->second.image.sizeInBytes() + qsizetype(sizeof(*entry));
    }
    return entry->second;
}

Picture Pictures::fitted(const Picture& sprite) const
{
    Picture result = sprite.scaled(qreal(m_tileSize) / (TileSize * SpriteScale)).trimmed();
    // Scaling may round an alpha down.
    result.opaque = sprite.trimmed().opaque;
    return result;
}

QImage Pictures::load(const QString& path) const
{
    const QString file = m_resources.resolvePicture(path);
    return file.isEmpty() ? QImage() : readPng(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const Picture& Pictures::frame(const ThingType& type, Frame frame)
{
    // The key is the sprite rather than the frame, so frames that show the same sprite share a
    // picture.
    return cached(m_frames, {&type, type.sprite(frame)}, [&] { return fitted(framePicture(m_things, type, frame)); });
}

const Picture& Pictures::outfit(const Outfit& outfit, Direction direction, int phase)
{
    // The low value must be below 256, or it would spill into the high one: pair(3, 2) is 770.
    const auto pair = [](int high, int low) { return quint16(high << 8 | low); };
    const quint64 shape = packed({outfit.type, outfit.itemId, outfit.mount, quint16(phase)});
    const quint64 dress = packed(
        {pair(outfit.head, outfit.body), pair(outfit.legs, outfit.feet), pair(outfit.addons, int(facing(direction)))});
    return cached(m_outfits, {shape, dress}, [&] { return fitted(outfitPicture(m_things, outfit, direction, phase)); });
}

const Picture& Pictures::texture(const QString& path, QSize size)
{
    return cached(m_textures, {path, size}, [&] {
        const QImage image = load(path);
        const QSize pixels = (size.isEmpty() ? image.size() : size) * m_tileSize / TileSize;
        return image.isNull() ? Picture()
                              : Picture{image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
    });
}

const Picture& Pictures::icon(const QString& path, QRect clip)
{
    // QImage copies the whole image when the clip is a null rectangle, which is the default.
    return cached(m_icons, {path, clip}, [&] { return Picture{load(path).copy(clip)}.scaled(m_pixelRatio); });
}

const Picture& Pictures::text(const QString& text)
{
    return cached(m_texts, {text}, [&] { return Picture{outlinedText(text, m_pixelRatio)}; });
}

const Picture& Pictures::framed(const Picture& picture)
{
    // The key is the picture's address, which holds because clear drops the framed pictures
    // together with the cached ones they came from.
    return cached(m_framed, {&picture}, [&] {
        const QSize size = picture.image.size();
        // With tiles of 32 and a picture of 40 by 40, the side is 64 and the margin 12. Copying
        // from outside the image gives clear pixels, and the offset moves back by 12, so the
        // picture stays where it was.
        const int side = std::max(2 * m_tileSize, std::max(size.width(), size.height()) + m_tileSize / 4);
        const QPoint margin((side - size.width()) / 2, (side - size.height()) / 2);
        return Picture{picture.image.copy({-margin, QSize(side, side)}), picture.offset - margin};
    });
}

const Picture& Pictures::solid()
{
    // It belongs to no cache, so clear does not touch it and its reference lasts.
    static const Picture white = [] {
        QImage image = transparentImage({1, 1});
        image.fill(Qt::white);
        return Picture{image};
    }();
    return white;
}

} // namespace velmo
