#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

/// Pages of filled boxes, rules and texts, painted into a PDF. Places are in points from the bottom left of an A4
/// page at 72 dots an inch. Regular and bold texts are in Inter, monospaced ones in DejaVu Sans Mono, and both fonts
/// travel inside the file.
namespace velmo::pdf {

inline constexpr double PageWidth = 595;
inline constexpr double PageHeight = 842;

enum class Face { Regular, Bold, Mono };
enum class Align { Left, Right };

struct Fill {
    /// Its left and bottom edge, width and height.
    QRectF box;
    QColor color;
};

struct Rule {
    QPointF from;
    QPointF to;
    double width = 0.5;
    QColor color;
};

/// A line of text on its baseline. It is cut to `width`, and a right-aligned one ends there.
struct Text {
    QString text;
    QPointF at;
    Face face = Face::Regular;
    double size = 10;
    QColor color;
    double width = 0;
    Align align = Align::Left;
};

using Mark = std::variant<Fill, Rule, Text>;

struct Page {
    std::vector<Mark> marks;
};

/// How wide the text is, by the font's own widths.
double textWidth(const QString& text, Face face, double size);
/// The longest beginning of `text` that fits `width`, but at least its first character. It is cut between whole
/// characters, so no letter loses its accent, and nothing marks the cut.
QString fitted(const QString& text, Face face, double size, double width);

/// The whole document; empty when it could not be made.
QByteArray paint(const std::vector<Page>& pages, const QString& title);

} // namespace velmo::pdf
