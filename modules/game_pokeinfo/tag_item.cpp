#include "game_pokeinfo/tag_item.h"

namespace velmo::pokeinfo {

TagItem::TagItem(QQuickItem* parent) : QQuickItem(parent)
{
    setSize({1, 1});
}

void TagItem::setLines(std::vector<Line> lines)
{
    m_lines = std::move(lines);
    std::erase_if(m_lines, [](const Line& line) { return line.picture.isNull(); });
}

} // namespace velmo::pokeinfo
