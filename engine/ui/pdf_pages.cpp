#include "engine/ui/pdf_pages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBoundaryFinder>

namespace velmo::pdf {
namespace {

constexpr int Resolution = 72;
// Fonts are made at this size and scaled, since a font engine rounds a size to whole pixels, and 8.5 would
// then be measured as 9.
constexpr int FontScale = 100;

QFont fontOf(Face face)
{
    QFont font(face == Face::Mono ? "DejaVu Sans Mono" : "Inter");
    font.setStyleHint(face == Face::Mono ? QFont::Monospace : QFont::SansSerif);
    font.setWeight(face == Face::Bold ? QFont::Bold : QFont::Normal);
    font.setPixelSize(FontScale);
    // Whole glyph outlines, so that the widths are those of the page and not of a screen's pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

void setUp(QPdfWriter& writer, const QString& title)
{
    writer.setResolution(Resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    writer.setTitle(title);
    writer.setCreator("Velmo");
}

void draw(QPainter& painter, const Fill& fill)
{
    const QRectF& box = fill.box;
    painter.fillRect(QRectF(box.x(), PageHeight - box.y() - box.height(), box.width(), box.height()), fill.color);
}

void draw(QPainter& painter, const Rule& rule)
{
    painter.setPen(QPen(rule.color, rule.width));
    painter.drawLine(QPointF(rule.from.x(), PageHeight - rule.from.y()),
                     QPointF(rule.to.x(), PageHeight - rule.to.y()));
}

void draw(QPainter& painter, const Text& text)
{
    const QString shown = fitted(text.text, text.face, text.size, text.width);
    double x = text.at.x();
    if (text.align == Align::Right)
        x += text.width - textWidth(shown, text.face, text.size);
    painter.save();
    painter.translate(x, PageHeight - text.at.y());
    painter.scale(text.size / FontScale, text.size / FontScale);
    painter.setFont(fontOf(text.face));
    painter.setPen(text.color);
    painter.drawText(QPointF(0, 0), shown);
    painter.restore();
}

} // namespace

double textWidth(const QString& text, Face face, double size)
{
    // A size in pixels does not depend on the device's resolution.
    return QFontMetricsF(fontOf(face)).horizontalAdvance(text) * size / FontScale;
}

QString fitted(const QString& text, Face face, double size, double width)
{
    if (textWidth(text, face, size) <= width)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    QString part;
    // Down to the first character, which stays even when it is too wide.
    while (characters.toPreviousBoundary() > 0) {
        part = text.left(characters.position());
        if (textWidth(part, face, size) <= width)
            break;
    }
    return part;
}

QByteArray paint(const std::vector<Page>& pages, const QString& title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        setUp(writer, title);
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        painter.setRenderHint(QPainter::Antialiasing);
        for (size_t index = 0; index < pages.size(); ++index) {
            if (index > 0 && !writer.newPage())
                return {};
            for (const Mark& mark : pages[index].marks)
                std::visit([&](const auto& shape) { draw(painter, shape); }, mark);
        }
        if (!painter.end())
            return {};
    }
    return buffer.data();
}

} // namespace velmo::pdf
