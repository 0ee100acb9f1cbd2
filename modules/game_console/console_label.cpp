/*
 * Breaks a line of chat into rows once and then answers from that layout where a point falls and
 * how the text is painted. The label on the screen only holds a shared layout and a selection, so
 * scrolling or selecting need not break the text again. Each row is exactly RowHeight tall, and
 * both the size and the lookup by point depend on that.
 */
#include "game_console/console_label.h"

#include "engine/ui/palette.h"

#include <QPainter>

namespace velmo::console {
namespace {

constexpr Color KeywordColor = Color::rgb(0x1f9ffe);
constexpr int RowHeight = 15;
/// A line from the server may be of any length; what is beyond these is copied and saved, but not drawn.
constexpr int LongestDrawn = 4000;
constexpr int MostRows = 100;

QTextLayout::FormatRange colored(Span span, Color color)
{
    QTextLayout::FormatRange range{span.begin, span.length(), {}};
    range.format.setForeground(color.toQColor());
    return range;
}

} // namespace

// Each newline is replaced by one separator character that QTextLayout breaks at, so the offsets
// of the keywords still fit the text.
ShapedLine::ShapedLine(const Line& line, const QFont& font, int width)
    : m_layout(line.text.left(LongestDrawn).replace(u'\n', QChar::LineSeparator), font), m_color(line.color.toQColor())
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    QList<QTextLayout::FormatRange> keywords;
    for (const Span& keyword : line.keywords) {
        // A keyword that reaches past the cut keeps the colour of the line.
        if (keyword.end <= LongestDrawn)
            keywords << colored(keyword, KeywordColor);
    }
    m_layout.setFormats(keywords);

    m_layout.beginLayout();
    for (int index = 0; index < MostRows; ++index) {
        QTextLine row = m_layout.createLine();
        if (!row.isValid())
            break;
        // The width decides how much text this row takes, so it must be set before the next
        // createLine.
        row.setLineWidth(width);
        row.setPosition(QPoint(0, index * RowHeight));
    }
    m_layout.endLayout();
    m_size = {width, m_layout.lineCount() * RowHeight};
}

QTextLine ShapedLine::rowAt(int y) const
{
    // With rows of 15, y = 31 lies in row 2. The check comes first because -5 / 15 is 0 and would
    // hit the first row.
    return y >= 0 && y < m_size.height() ? m_layout.lineAt(y / RowHeight) : QTextLine();
}

int ShapedLine::caretAt(QPoint point) const
{
    const QTextLine row = rowAt(point.y());
    if (!row.isValid())
        return point.y() < 0 ? 0 : int(m_layout.text().size());
    return row.xToCursor(point.x());
}

int ShapedLine::characterAt(QPoint point) const
{
    const QTextLine row = rowAt(point.y());
    if (!row.isValid() || point.x() < 0 || point.x() > row.naturalTextWidth())
        return -1;
    return row.xToCursor(point.x(), QTextLine::CursorOnCharacter);
}

void ShapedLine::paint(QPainter& painter, Span selected) const
{
    QList<QTextLayout::FormatRange> selections;
    if (selected.length() > 0) {
        selections << colored(selected, palette::white);
        selections.back().format.setBackground(palette::line.toQColor());
    }
    painter.setPen(m_color);
    m_layout.draw(&painter, {}, selections);
}

ConsoleLabel::ConsoleLabel(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setObjectName("consoleLabel");
}

void ConsoleLabel::display(const Line& line, std::shared_ptr<const ShapedLine> shape, Span selected)
{
    // The layout stands for the line here: text and colour are not compared, so a changed line
    // needs a new ShapedLine.
    if (shape == m_shape && selected == m_selected)
        return;
    m_text = line.text;
    m_color = line.color.toQColor();
    m_shape = std::move(shape);
    m_selected = selected;
    setSize(m_shape->size());
    update();
}

void ConsoleLabel::paint(QPainter* painter)
{
    m_shape->paint(*painter, m_selected);
}

} // namespace velmo::console
