#pragma once

#include <QPointer>
#include <QQuickItem>

namespace velmo {

/// Shows the layer of the item whose effect it is: `layer.effect: PanelLayer {}`. Without a GPU, Qt's own way of
/// showing a layer is among the slowest things a frame draws: its texture is in another byte order than the screen,
/// and its rectangle is sent in a form the rasteriser does not recognise as one. This stores each new texture of the
/// layer again in the screen's order, once, with what it holds, and draws it as two triangles.
class PanelLayer : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit PanelLayer(QQuickItem* parent = nullptr);

    /// The layer, which Qt sets.
    QQuickItem* source() const { return m_source; }
    void setSource(QQuickItem* source);

Q_SIGNALS:
    void sourceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QPointer<QQuickItem> m_source;
};

} // namespace velmo
