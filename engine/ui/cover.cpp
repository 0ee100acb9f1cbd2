#include "engine/ui/cover.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include <unordered_map>

namespace velmo {
namespace {

class Cover {
public:
    explicit Cover(const QQuickItem& map) : m_map(map), m_scale(map.window()->devicePixelRatio()) {}

    std::vector<QRect> find()
    {
        const QQuickItem& top = *m_map.window()->contentItem();
        visit(top, m_map.mapRectFromScene(QRectF(QPointF(), m_map.window()->size())), 0);
        return std::move(m_found);
    }

private:
    static constexpr int Depth = 12;
    static constexpr int Least = 64;

    /// How a kind of item is read; null properties for one that is not a rectangle.
    struct Kind {
        QMetaProperty color;
        QMetaProperty gradient;
        QMetaProperty radius;
    };

    static const Kind& kindOf(const QQuickItem& item)
    {
        static std::unordered_map<const QMetaObject*, Kind> kinds;
        const QMetaObject* type = item.metaObject();
        const auto [found, isNew] = kinds.try_emplace(type);
        if (isNew && item.inherits("QQuickRectangle")) {
            const auto property = [type](const char* name) { return type->property(type->indexOfProperty(name)); };
            found->second = {property("color"), property("gradient"), property("radius")};
        }
        return found->second;
    }

    /// `clip` is what the item's clipping parents let through, in the map's coordinates.
    void visit(const QQuickItem& item, QRectF clip, int depth)
    {
        if (&item == &m_map) {
            // Its own children go over it, but for those put under it.
            m_above = true;
            for (const QQuickItem* child : item.childItems()) {
                if (child->z() >= 0)
                    visit(*child, clip, depth + 1);
            }
            return;
        }
        // A turned item, and all in it, might leave the corners of its rectangle open. What lies in a small item
        // is seldom larger than it.
        const bool isSmall = item.width() > 0 && item.height() > 0 && std::min(item.width(), item.height()) < Least;
        if (!item.isVisible() || item.opacity() < 1 || depth > Depth || (m_above && (isSmall || item.rotation() != 0)))
            return;
        const Kind& kind = m_above ? kindOf(item) : NoKind;
        if (item.clip() || kind.color.isValid()) {
            const QRectF area = item.mapRectToItem(&m_map, item.boundingRect());
            if (item.clip())
                clip &= area;
            if (kind.color.isValid())
                addIfOpaque(item, kind, area & clip);
        }
        // In the order they are drawn in.
        QList<QQuickItem*> children = item.childItems();
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
        for (const QQuickItem* child : children)
            visit(*child, clip, depth + 1);
    }

    void addIfOpaque(const QQuickItem& item, const Kind& kind, QRectF area)
    {
        if (kind.color.read(&item).value<QColor>().alpha() != 255
            || !kind.gradient.read(&item).value<QJSValue>().isUndefined())
            return;
        // Round corners let the map through, and so do smoothed edges.
        const qreal margin = kind.radius.read(&item).toReal() + 1;
        const QRect inside = QRectF(area.topLeft() * m_scale, area.size() * m_scale)
                                 .adjusted(margin, margin, -margin, -margin)
                                 .toAlignedRect()
                                 .adjusted(1, 1, -1, -1);
        const auto holds = [inside](QRect other) { return other.contains(inside); };
        if (inside.width() >= Least && inside.height() >= Least && std::ranges::none_of(m_found, holds))
            m_found.push_back(inside);
    }

    static inline const Kind NoKind{};

    const QQuickItem& m_map;
    const qreal m_scale;
    bool m_above = false;
    std::vector<QRect> m_found;
};

} // namespace

std::vector<QRect> opaqueCover(const QQuickItem& item)
{
    if (!item.window())
        return {};
    return Cover(item).find();
}

} // namespace velmo
