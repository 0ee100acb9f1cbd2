#pragma once

#include "engine/core/scheduler.h"
#include "engine/render/scene.h"
#include "engine/world/creature.h"

#include <QQuickPaintedItem>

namespace velmo {

class Pictures;
class Ui;

/// What the item and creature views share: pictures fitted to the widget, on any backend.
class ThingView : public QQuickPaintedItem {
    Q_OBJECT

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    void paint(QPainter* painter) final;

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    /// It would draw nothing.
    virtual bool isBlank() const { return false; }
    virtual void paintThing(QPainter& painter, Ui& ui, Pictures& pictures) = 0;
    /// Draws so that `bounds`, in the quads' pixels, fills the view as far as its shape allows.
    void drawFitted(QPainter& painter, const Quads& quads, QRect bounds) const;
    /// A hidden view is not painted, so its animation rests too.
    void repaintAfter(Ui& ui, Millis delay);

    template<typename Value>
    void change(Value& member, const Value& value)
    {
        if (std::exchange(member, value) != value)
            update();
    }

private:
    Timer m_animation;
    Subscription m_reloaded;
};

/// The item behind `ItemWidget`.
class ItemView : public ThingView {
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY itemChanged)
    Q_PROPERTY(bool showCount MEMBER m_showCount NOTIFY itemChanged)
    Q_PROPERTY(bool virtual MEMBER isVirtual)
    /// The frame around the view, which gets the client's item behaviour.
    Q_PROPERTY(QQuickItem* slot MEMBER m_slot)

public:
    explicit ItemView(QQuickItem* parent = nullptr);

    int itemId() const { return m_itemId; }
    int count() const { return m_count; }
    void setItemId(int id) { display(id, m_count); }
    void setCount(int count) { display(m_itemId, count); }
    void display(int id, int count);
    void setItem(const ItemPtr& item);
    ItemPtr item();

    bool isVirtual = false;
    Position itemPosition;

Q_SIGNALS:
    void itemChanged();

protected:
    void componentComplete() override;
    bool isBlank() const override { return m_itemId == 0 && !m_item; }
    void paintThing(QPainter& painter, Ui& ui, Pictures& pictures) override;

private:
    ItemPtr m_item;
    int m_itemId = 0;
    int m_count = 1;
    bool m_showCount = true;
    QQuickItem* m_slot = nullptr;
};

/// The item behind `CreatureWidget`.
class CreatureView : public ThingView {
    Q_OBJECT
    Q_PROPERTY(int lookType READ lookType WRITE setLookType)
    Q_PROPERTY(int direction READ direction WRITE setDirection)
    Q_PROPERTY(bool animated READ isAnimated WRITE setAnimated)

public:
    using ThingView::ThingView;

    const Outfit& outfit() const { return m_creature ? m_creature->outfit : m_outfit; }
    void setOutfit(const Outfit& outfit);
    const CreaturePtr& creature() const { return m_creature; }
    void setCreature(const CreaturePtr& creature);

    int lookType() const { return outfit().type; }
    void setLookType(int type) { setOutfit({.type = quint16(type)}); }
    int direction() const { return int(m_direction); }
    void setDirection(int direction);
    bool isAnimated() const { return m_animated; }
    void setAnimated(bool animated) { change(m_animated, animated); }

protected:
    void paintThing(QPainter& painter, Ui& ui, Pictures& pictures) override;

private:
    Outfit m_outfit;
    CreaturePtr m_creature;
    Direction m_direction = Direction::South;
    bool m_animated = false;
    Subscription m_outfitChanged;
    Subscription m_effectAttached;
};

} // namespace velmo
