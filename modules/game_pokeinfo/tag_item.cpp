#include "game_pokeinfo/tag_item.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace velmo::pokeinfo {

TagItem::TagItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setSize({1, 1});
}

void TagItem::setLines(std::vector<Line> lines)
{
    m_lines = std::move(lines);
    std::erase_if(m_lines, [](const Line& line) { return line.picture.isNull(); });
    update();
}

QSGNode* TagItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    delete old;
    auto* root = new QSGNode;
    for (const auto& [picture, top] : m_lines) {
        const QSizeF size = picture.deviceIndependentSize();
        QSGImageNode* node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        node->setSourceRect(picture.rect());
        node->setRect({QPointF(std::floor(-size.width() / 2), top), size});
        root->appendChildNode(node);
    }
    return root;
}

} // namespace velmo::pokeinfo
