#pragma once

#include <QImage>
#include <QQuickItem>

namespace velmo::pokeinfo {

/// One tag on the screen: a few ready pictures, centred on its position. As all tags' pictures share an atlas, a
/// crowd of them is drawn in one go, where labels and rectangles would take hundreds.
class TagItem : public QQuickItem {
    Q_OBJECT
    /// Its words, for those who cannot read the pictures.
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int lineCount READ lineCount)

public:
    struct Line {
        QImage picture;
        int top = 0;
    };

    explicit TagItem(QQuickItem* parent);

    void setLines(std::vector<Line> lines);
    int lineCount() const { return int(m_lines.size()); }

    QString text;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    std::vector<Line> m_lines;
};

} // namespace velmo::pokeinfo
