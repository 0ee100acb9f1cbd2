/*
 * Packs images in rows, each on the first shelf of its rounded height with room left, and
 * remembers places by the image's cache key. add() does not look for an earlier place, so find()
 * comes first.
 */
#include "engine/render/atlas.h"

namespace velmo {

std::optional<QRect> Atlas::find(const QImage& image) const
{
    const auto found = m_places.find(image.cacheKey());
    return found == m_places.end() ? std::nullopt : std::optional(found->second);
}

std::optional<QRect> Atlas::add(const QImage& image)
{
    // Rounds up to a multiple of 8: 17 gives 24, 16 stays 16.
    const int height = (image.height() + 7) / 8 * 8;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.used + image.width() <= m_size.width();
    });
    if (shelf == m_shelves.end()) {
        const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
        if (top + height > m_size.height() || image.width() > m_size.width())
            return std::nullopt;
        // Inserting may move the shelves in memory, so the returned iterator replaces the old one.
        shelf = m_shelves.insert(shelf, {top, height});
    }
    const QRect place(QPoint(shelf->used, shelf->top), image.size());
    shelf->used += image.width();
    m_places.emplace(image.cacheKey(), place);
    return place;
}

void Atlas::clear()
{
    m_shelves.clear();
    m_places.clear();
}

} // namespace velmo
