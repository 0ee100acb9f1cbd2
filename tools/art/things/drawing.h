#pragma once

#include "tools/art/things/design.h"
#include "tools/art/workspace.h"

namespace velmo::art {

/// The picture that an entry gives with its keys "drawing", "svg", "glyph", "text", "color" and "ink".
class Drawing {
public:
    Drawing(const Entry& entry, Workspace& workspace, const QDir& folder);

    /// How many elements named "frame0", "frame1"... the SVG has, of which one is shown at a time; at least 1.
    int frames() const;
    QSize tiles() const { return m_tiles; }
    QImage draw(int frame, double zoom) const;

private:
    QByteArray m_svg;
    QByteArray m_glyph;
    QString m_text;
    QColor m_color;
    QColor m_ink;
    QSize m_tiles{1, 1};
};

} // namespace velmo::art
