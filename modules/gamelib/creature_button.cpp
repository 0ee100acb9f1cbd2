/*
 * Draws one creature's row in a list: name, look, life bar, marks and highlight. The button keeps
 * no fields of its own; the creature and the flags are attached to the widget, so handles on the
 * same widget share them. `setup` binds the creature and fills the row, after which the owner
 * changes flags and calls `update` to show them. The highlight also reaches the creature itself,
 * through the square in its decoration.
 */
#include "gamelib/creature_button.h"

#include "engine/ui/creature_widget.h"
#include "engine/world/creature.h"
#include "gamelib/creature_marks.h"

#include <QRegularExpression>

namespace velmo {
namespace {

constexpr size_t IconSlots = 3;
constexpr int MarkMargin = 5;
constexpr int PlainMargin = 2;

struct LifeBarBand {
    int percentAbove;
    Color color;
};

// Ordered from high to low, since the first band that fits wins. The last bound, -1, lies below
// every clamped percentage, so the search always finds a band.
constexpr LifeBarBand LifeBarColors[] = {
    {92, Color::rgb(0x00bc00)}, {60, Color::rgb(0x50a150)}, {30, Color::rgb(0xa1a100)},
    {8, Color::rgb(0xbf0a0a)},  {3, Color::rgb(0x910f0f)},  {-1, Color::rgb(0x850c0c)},
};

} // namespace

Color lifeBarColor(int percent)
{
    // The bounds are exclusive: 60 is not above 60, so it falls to the band above 30, while 61
    // still gets the one above 60. Negative values count as 0.
    return std::ranges::find_if(LifeBarColors,
                                [&](const auto& band) { return std::max(percent, 0) > band.percentAbove; })
        ->color;
}

UICreatureButton UICreatureButton::around(Widget widget)
{
    // The climb ends at the first widget with an attached creature, or at an empty widget once the
    // parents run out.
    while (widget && !widget.attached<CreaturePtr>())
        widget = widget.parent();
    return UICreatureButton(widget);
}

CreaturePtr UICreatureButton::getCreature() const
{
    const CreaturePtr* creature = attached<CreaturePtr>();
    return creature ? *creature : nullptr;
}

quint32 UICreatureButton::getCreatureId() const
{
    return getCreature() ? getCreature()->id() : 0;
}

UICreatureButton::Flags UICreatureButton::flags() const
{
    const Flags* flags = attached<Flags>();
    return flags ? *flags : Flags();
}

void UICreatureButton::setFlag(bool Flags::*flag, bool on) const
{
    // `flags` returns a copy, so the changed set has to be attached again. Nothing is drawn until
    // `update`.
    Flags changed = flags();
    changed.*flag = on;
    attach(changed);
}

void UICreatureButton::setup(const CreaturePtr& creature, bool onlyOutfit) const
{
    static const QRegularExpression whiteSpace("\\s");
    // This comes first because the marks and icons below read the creature back through
    // `getCreature`.
    setCreature(creature);
    (*this)["label"].setText(creature->name);
    const CreatureWidget view((*this)["creature"]);
    onlyOutfit ? view.setOutfit(creature->outfit) : view.setCreature(creature);
    setId("CreatureButton_" + QString(creature->name).replace(whiteSpace, "_"));
    setLifeBarPercent(creature->healthPercent);
    updateSkull();
    updateEmblem();
    // Recovers the icon's number from its place in the strip: x = 22 with a width of 11 gives 22 /
    // 11 + 1 = 3. An empty clip means no icon, and skipping it also avoids a division by zero.
    if (const QRect clip = creature->decoration.iconsClip; !clip.isEmpty())
        updateIcons(std::array{CreatureIcon{.id = clip.x() / clip.width() + 1}});
}

void UICreatureButton::update() const
{
    constexpr CreatureButtonColors colors = getCreatureButtonColors();
    const auto [isHovered, isTarget, isFollowed] = flags();
    // A target that is also followed gets the target's colours. Hovering only picks the second
    // colour of the pair.
    const auto& pair = isTarget ? colors.onTargeted : isFollowed ? colors.onFollowed : colors.onIdle;
    const Color color = isHovered ? pair.hovered : pair.notHovered;
    const bool highlighted = isHovered || isTarget || isFollowed;

    // Without a highlight the square is cleared, or the creature would keep the one from an
    // earlier state.
    if (const CreaturePtr creature = getCreature())
        creature->decoration.staticSquare = highlighted ? std::optional(color.toQColor()) : std::nullopt;
    (*this)["creature"].set("border.width", highlighted ? 1 : 0).setBorderColor(color);
    (*this)["label"].setColor(color);
}

void UICreatureButton::updateSkull(std::optional<int> skull) const
{
    if (const CreaturePtr creature = getCreature()) {
        const int value = skull.value_or(creature->skull);
        showMark("skull", value != 0, getSkullImagePath(value), creature->emblem != 0);
    }
}

void UICreatureButton::updateEmblem(std::optional<int> emblem) const
{
    if (const CreaturePtr creature = getCreature()) {
        const int value = emblem.value_or(creature->emblem);
        showMark("emblem", value != 0, getEmblemImagePath(value), creature->skull != 0);
        (*this)["emblem"].setMargin(Edge::Left, value != 0 ? MarkMargin : 0);
    }
}

void UICreatureButton::showMark(const char* id, bool present, const QString& picture, bool otherPresent) const
{
    const Widget mark = (*this)[id];
    // An absent mark shrinks to width 0, a present one is as wide as it is high.
    mark.setWidth(present ? mark.height() : 0).setImage(picture);
    // Both marks share the label's margin. An absent mark leaves it alone while the other is
    // present: with an emblem but no skull, the skull's turn must not undo the emblem's margin of
    // 5. Only when both are absent does it return to 2.
    if (present || !otherPresent)
        (*this)["label"].setMargin(Edge::Left, present ? MarkMargin : PlainMargin);
}

void UICreatureButton::setLifeBarPercent(int percent) const
{
    (*this)["lifeBar"].setRatio(percent, 100).set("fillColor", lifeBarColor(percent));
}

void UICreatureButton::updateIcons(std::span<const CreatureIcon> icons) const
{
    if (!getCreature() || !getCreature()->isMonster())
        return;
    // Icons past the third are ignored. Slots beyond the given icons keep their picture until
    // `resetState`.
    for (size_t index = 0; index < std::min(icons.size(), IconSlots); ++index)
        iconSlot(index).set("iconId", icons[index].id).setImage("/images/game/creatureicons/modifications");
}

void UICreatureButton::resetState() const
{
    // `update` reaches the square through the bound creature, so reset a button before binding
    // another creature to it; otherwise the old one keeps its square.
    attach(Flags());
    update();
    (*this)["skull"].setImage({});
    (*this)["emblem"].setImage({});
    for (size_t index = 0; index < IconSlots; ++index)
        iconSlot(index).setImage({});
}

} // namespace velmo
