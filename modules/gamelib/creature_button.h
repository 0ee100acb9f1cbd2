#pragma once

#include "engine/ui/widget.h"
#include "engine/world/thing.h"

#include <optional>
#include <span>

namespace velmo {

struct CreatureIcon {
    int id = 0;
    int category = 0;
    int count = 0;
};

struct CreatureButtonColors {
    struct Pair {
        Color notHovered;
        Color hovered;
    };

    Pair onIdle{Color::rgb(0x888888), Color::rgb(0xffffff)};
    Pair onTargeted{Color::rgb(0xff0000), Color::rgb(0xff8888)};
    Pair onFollowed{Color::rgb(0x00ff00), Color::rgb(0x88ff88)};
};

Color lifeBarColor(int percent);

/// A handle on one creature in a list: the style `CreatureButton`, or a layout with the same ids.
class UICreatureButton : public Widget {
public:
    /// The owner sets these, and then calls `update`.
    struct Flags {
        bool isHovered = false;
        bool isTarget = false;
        bool isFollowed = false;
    };

    UICreatureButton() = default;
    explicit UICreatureButton(const Widget& widget) : Widget(widget) {}

    static UICreatureButton create(const Widget& parent) { return UICreatureButton(parent.add("CreatureButton")); }
    /// The button with a creature that a widget is or lies in; empty when there is none.
    static UICreatureButton around(Widget widget);
    static constexpr CreatureButtonColors getCreatureButtonColors() { return {}; }

    /// Binds without drawing.
    void setCreature(const CreaturePtr& creature) const { attach(creature); }
    CreaturePtr getCreature() const;
    /// 0 without a creature.
    quint32 getCreatureId() const;

    Flags flags() const;
    void setFlag(bool Flags::*flag, bool on) const;

    /// Binds and draws everything but the highlight.
    void setup(const CreaturePtr& creature, bool onlyOutfit = false) const;
    /// Draws the highlight, here and around the creature on the map.
    void update() const;
    /// Without a value, the creature's own.
    void updateSkull(std::optional<int> skull = {}) const;
    void updateEmblem(std::optional<int> emblem = {}) const;
    void setLifeBarPercent(int percent) const;
    /// The first three of a monster's icons.
    void updateIcons(std::span<const CreatureIcon> icons) const;
    void resetState() const;

private:
    void showMark(const char* id, bool present, const QString& picture, bool otherPresent) const;
    Widget iconSlot(size_t index) const { return find(QString("iconsMonsterSlot%1").arg(index + 1)); }
};

} // namespace velmo
