/*
 * Turns the entries of an images manifest into PNG files. Each entry goes, along with the
 * manifest's defaults, to an Illustrator, which draws either a strip of cells or a single picture.
 * Cells and badges go back through draw(), so they can be strips or carry badges themselves. A
 * name holding the species placeholder gives one file per matching species instead of a single
 * one.
 */
#include "tools/art/pictures/pictures.h"

#include "tools/art/paint.h"
#include "tools/art/pictures/plates.h"
#include "tools/art/things/catalog.h"
#include "tools/art/things/species.h"
#include "tools/art/workspace.h"

#include <QBuffer>
#include <QPainter>

namespace velmo::art {

namespace {

constexpr int LargestSide = 4096;
// The keys that name something to draw. A key added here needs its branch in motif() and its place
// in the list that draw() accepts.
constexpr std::array Motifs{"glyph", "text", "svg", "item", "creature"};
constexpr char EachSpecies[] = "{species}";
constexpr QColor TextColor(0xdc, 0xe8, 0xf5);
constexpr QColor PlateColor(0x2b, 0x4a, 0x75);

QSize sizeOf(const Entry& entry)
{
    // 32 means 32 by 32, and [64, 32] is width before height.
    const QJsonValue value = entry.has("size") ? entry["size"] : 32;
    const QSize size =
        value.isArray() ? QSize(value[0].toInt(), value[1].toInt()) : QSize(value.toInt(), value.toInt());
    // toInt() turns anything but a number into 0, so wrong types are caught here as well.
    if (size.isEmpty() || std::max(size.width(), size.height()) > LargestSide)
        entry.fail("\"size\" is a number or [width, height], from 1 to 4096");
    return size;
}

int shorterSide(QSize size)
{
    return std::min(size.width(), size.height());
}

/// Draws the entries of one manifest.
class Illustrator {
public:
    Illustrator(Workspace& workspace, const QDir& folder) : m_workspace(workspace), m_folder(folder) {}

    QImage draw(const Entry& entry)
    {
        entry.allowOnly(
            "style size glyph text svg item creature strip color ink outline padding radius rotate opacity badge");
        // A strip is not wrapped in blame() itself; its single cells are, through their own
        // draw().
        return entry.has("strip") ? strip(entry) : entry.blame([&] { return single(entry); });
    }

private:
    QImage strip(const Entry& entry)
    {
        // take() also removes the key. Cells that inherited "strip" would draw themselves as
        // strips without end.
        QJsonObject shared = entry.values();
        const QJsonArray cells = shared.take("strip").toArray();
        if (cells.isEmpty())
            entry.fail("\"strip\" is a list of pictures");
        // single() knows no such style, so cells must not inherit it. Other styles are passed on.
        if (shared.value("style") == "strip")
            shared.remove("style");
        // Three cells of 32 by 32 give an image of 96 by 32. The spacing comes from the strip's
        // size, whatever a cell says of its own.
        const QSize cell = sizeOf(entry);
        QImage image = blankImage({cell.width() * int(cells.size()), cell.height()});
        QPainter painter(&image);
        for (int index = 0; index < cells.size(); ++index)
            painter.drawImage(index * cell.width(), 0,
                              draw(entry.child(QString::number(index + 1), cells[index], shared)));
        painter.end();
        return image;
    }

    QImage single(const Entry& entry)
    {
        const QString style = entry.text("style", "glyph");
        const QSize size = sizeOf(entry);
        QImage image = blankImage(size);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (style == "tile" || style == "disc") {
            const bool round = style == "disc";
            const QColor color = entry.color("color", PlateColor);
            // On a square disc half the side makes a full circle: 64 pixels give a radius of 32,
            // where a tile has about 14.
            drawPlate(painter, image.rect(), entry.number("radius", shorterSide(size) * (round ? .5 : .22)), color);
            const QImage mark = motif(entry, entry.color("ink", Qt::white), round ? .23 : .2);
            // The mark's shadow, drawn first so that the mark covers it. It lies 2 pixels lower at
            // size 64, and at least 1 on small icons.
            painter.drawImage(0, std::max(1, shorterSide(size) / 32), silhouette(mark, faded(shaded(color, .8), .6)));
            painter.drawImage(0, 0, mark);
        } else if (QStringList{"glyph", "svg", "item", "creature"}.contains(style)) {
            // A plate may stay empty, but a picture without one needs a motif. The key that is
            // present decides what is drawn, not which of these four styles is named.
            if (std::ranges::none_of(Motifs, [&](const char* key) { return entry.has(key); }))
                entry.fail("nothing to draw");
            // The extra padding leaves room for the outline: at size 96 the margin is 8.64 pixels
            // and the outline 4 wide.
            painter.drawImage(0, 0, motif(entry, entry.color("color", TextColor), entry.has("outline") ? .09 : 0));
        } else {
            entry.fail("unknown style \"" + style + '"');
        }
        if (entry.has("badge")) {
            // At size 64 the badge is offered 36 pixels. Only the size is passed down, so the
            // badge does not inherit the entry's own "badge" and repeat itself.
            const QImage badge = draw(entry.child("badge", entry["badge"], {{"size", shorterSide(size) * 9 / 16}}));
            painter.drawImage(size.width() - badge.width(), size.height() - badge.height(), badge);
        }
        // Done last and over everything, so that plate, shadow, mark and badge fade as one picture
        // and do not show through each other.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(image.rect(), faded(Qt::black, entry.number("opacity", 1)));
        painter.end();
        return image;
    }

    /// What the picture shows, without its plate.
    QImage motif(const Entry& entry, const QColor& color, double usualPadding)
    {
        const QSize size = sizeOf(entry);
        // Padding is a share of the shorter side, not a number of pixels.
        const double margin = shorterSide(size) * entry.number("padding", usualPadding);
        QRectF box = QRectF({}, size).adjusted(margin, margin, -margin, -margin);
        QImage image = blankImage(size);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // With the origin at the centre the picture turns about its middle. The box has to move to
        // the origin as well, or it would be shifted twice.
        painter.translate(box.center());
        painter.rotate(entry.number("rotate"));
        box.moveCenter({});
        // If an entry has several of these keys, the first in this order wins. An "svg" is
        // stretched to the box, whereas a "glyph" keeps its proportions.
        if (entry.has("svg"))
            drawSvg(painter, m_workspace.read(m_folder.filePath(entry.text("svg"))), box, color, Qt::IgnoreAspectRatio);
        else if (entry.has("item"))
            drawThing(painter, ThingCategory::Item, entry.text("item"), box);
        else if (entry.has("creature"))
            drawThing(painter, ThingCategory::Creature, entry.text("creature"), box);
        else if (entry.has("text"))
            drawCaption(painter, entry.text("text"), box, color);
        else if (entry.has("glyph"))
            drawSvg(painter, m_workspace.readGlyph(entry.text("glyph")), box, color);
        painter.end();
        if (!entry.has("outline"))
            return image;
        // Applied to the finished motif, so the rim follows its rotated shape. It is never thinner
        // than one pixel.
        return outlined(image, entry.color("outline", {}), std::max(1.0, shorterSide(size) / 24.0));
    }

    void drawThing(QPainter& painter, ThingCategory category, const QString& name, const QRectF& box)
    {
        // Loaded at the first item or creature, so manifests without any skip the cost, and then
        // kept for this Illustrator's later entries.
        if (!m_catalog)
            m_catalog.emplace(m_workspace, Catalog::manifestsOf(m_workspace));
        const QImage image = m_catalog->find(category, name).portrait(box.size().toSize());
        // Centred by the portrait's own size, which need not equal the box's.
        painter.drawImage(box.center() - QPointF(image.width(), image.height()) / 2, image);
    }

    Workspace& m_workspace;
    QDir m_folder;
    std::optional<Catalog> m_catalog;
};

QByteArray encoded(const QImage& image)
{
    // PNG loses nothing, so this quality only trades file size for speed: a higher number
    // compresses less.
    constexpr int QuickCompression = 80;
    QBuffer buffer;
    image.save(&buffer, "png", QuickCompression);
    return buffer.data();
}

void drawEachSpecies(Workspace& workspace, Illustrator& illustrator, const QString& pattern, const Entry& entry)
{
    QJsonObject shared = entry.values();
    // draw() does not accept "upTo", which matters only for choosing the species here.
    shared.remove("upTo");
    for (const Entry& row : readSpecies(workspace)) {
        // The limit is inclusive: with "upTo" 10, number 10 is still drawn.
        if (entry.has("upTo") && row.integer("number") > entry.integer("upTo"))
            continue;
        const QString name = row.text("name");
        const QImage image = illustrator.draw(entry.child(name, QJsonObject{{"creature", name}}, shared));
        // Works on a copy, since replace() changes its string and the pattern is needed for the
        // next species.
        workspace.write(QString(pattern).replace(EachSpecies, name) + ".png", encoded(image));
    }
}

} // namespace

void generatePictures(Workspace& workspace, const QString& manifestPath)
{
    const Entry manifest = workspace.readManifest(manifestPath);
    manifest.allowOnly("defaults images");
    // Paths under "svg" are resolved against the manifest's own folder.
    Illustrator illustrator(workspace, QFileInfo(manifestPath).dir());
    const QJsonObject images = manifest["images"].toObject();
    for (const QString& name : images.keys()) {
        const Entry entry = manifest.child(name, images[name], manifest["defaults"].toObject());
        if (name.contains(EachSpecies))
            drawEachSpecies(workspace, illustrator, name, entry);
        else
            workspace.write(name + ".png", encoded(illustrator.draw(entry)));
    }
}

} // namespace velmo::art
