#pragma once

#include <QImage>
#include <QQuickItem>

namespace velmo::pokeinfo {

/// One tag over the map: where it stands, what it says, and a few ready pictures centred on its position. The map draws
/// the pictures in its own batches, so a crowd of tags costs little more than their pixels.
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
    const std::vector<Line>& lines() const { return m_lines; }
    int lineCount() const { return int(m_lines.size()); }

    QString text;

private:
    std::vector<Line> m_lines;
};

} // namespace velmo::pokeinfo
