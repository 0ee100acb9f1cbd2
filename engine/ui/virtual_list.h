#pragma once

#include "engine/ui/widget.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <map>

namespace velmo {

/// The inside of a `List`: as tall as all its rows, but holding only those near the view.
/// Every row has the size that its style gives it; in a grid, the cells stretch to fill the width.
class VirtualList : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* row MEMBER m_row)
    // Read back by the list around it, so each of these has a signal of its own: a binding on the spacing must not be
    // told of each scroll.
    Q_PROPERTY(bool grid MEMBER m_grid NOTIFY gridChanged)
    Q_PROPERTY(int spacing MEMBER m_spacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal viewTop MEMBER m_viewTop NOTIFY layoutChanged)
    Q_PROPERTY(qreal viewHeight MEMBER m_viewHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool selectable MEMBER m_selectable)
    Q_PROPERTY(int currentIndex MEMBER m_currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int count MEMBER m_count NOTIFY countChanged)
    Q_PROPERTY(int columns READ columns NOTIFY widthChanged)
    /// From the top of one row to the top of the next; 0 until a row has been made.
    Q_PROPERTY(int pitch READ pitch NOTIFY pitchChanged)

public:
    using Binder = std::function<void(const Widget& row, int index)>;

    VirtualList();

    void setRows(int count, Binder bind);
    int columns() const;
    int pitch() const { return m_cell.isValid() ? m_cell.height() + m_spacing : 0; }
    Q_INVOKABLE QRectF cellRect(int index) const;

Q_SIGNALS:
    void layoutChanged();
    void gridChanged();
    void spacingChanged();
    void currentIndexChanged();
    void countChanged();
    void pitchChanged();
    /// The player pressed a row of a selectable list.
    void rowPressed(int index);

private:
    void arrange();
    Widget takeRow();
    void markCurrent();

    QQmlComponent* m_row = nullptr;
    bool m_grid = false;
    int m_spacing = 0;
    qreal m_viewTop = 0;
    qreal m_viewHeight = 0;
    bool m_selectable = false;
    int m_currentIndex = -1;
    int m_count = 0;

    Binder m_bind;
    QSize m_cell;
    int m_pitch = 0;
    std::map<int, Widget> m_rows;
    /// Rows that are free for another index.
    std::deque<Widget> m_spare;
    bool m_arranging = false;
    bool m_stale = false;
};

} // namespace velmo
