#pragma once

#include "game_console/line.h"

#include <QQuickPaintedItem>
#include <QTextLayout>

namespace velmo::console {

/// A line broken into rows for one width. Points count from its top left corner.
class ShapedLine {
public:
    ShapedLine(const Line& line, const QFont& font, int width);

    QSize size() const { return m_size; }
    /// The place between two characters that is nearest to the point; above and below lie its two ends.
    int caretAt(QPoint point) const;
    /// -1 when the point is on no character.
    int characterAt(QPoint point) const;

    void paint(QPainter& painter, Span selected) const;

private:
    /// Invalid above and below the line.
    QTextLine rowAt(int y) const;

    QTextLayout m_layout;
    QColor m_color;
    QSize m_size;
};

/// One line on the screen. A `Label` could neither colour keywords in plain text nor show a selection.
class ConsoleLabel : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_text)
    Q_PROPERTY(QColor color MEMBER m_color)

public:
    explicit ConsoleLabel(QQuickItem* parent);

    /// Paints anew only when something differs.
    void display(const Line& line, std::shared_ptr<const ShapedLine> shape, Span selected);
    void paint(QPainter* painter) override;

private:
    QString m_text;
    QColor m_color;
    std::shared_ptr<const ShapedLine> m_shape;
    Span m_selected;
};

} // namespace velmo::console
