/*
 * Maps an item's mean price to a rarity, and the rarity to a colour for loot messages or a frame
 * for item pictures. One table of price limits serves both, so text and frames agree. Tier badges
 * are separate: they depend on the tier they are given and not on the price. The methods that
 * change widgets do nothing until their protocol feature is on.
 */
#include "gamelib/items_database.h"

#include "engine/world/features.h"
#include "engine/world/things.h"
#include "gamelib/constants.h"
#include "gamelib/module.h"

#include <QRegularExpression>

namespace velmo {
namespace {

constexpr auto PlainImage = "/images/ui/item";
constexpr auto FramesImage = "/images/ui/rarity_frames";
constexpr auto CornersImage = "/images/ui/containerslot-coloredges";

// `leastValue` is inclusive: a price of exactly 1,000 is already green.
struct Rarity {
    const char* name;
    qint64 leastValue;
    Color color;
};

/// In the order of their frames in the strips.
constexpr std::array<Rarity, 5> rarityColors{{{"grey", 50, TextColors::grey},
                                              {"green", 1'000, TextColors::green},
                                              {"blue", 10'000, TextColors::blue},
                                              {"purple", 100'000, TextColors::purple},
                                              {"yellow", 1'000'000, TextColors::yellow}}};

/// -1 below the lowest.
int rarityIndex(qint64 value)
{
    // Finds the first rarity whose limit is above the value and steps back one, so the table must
    // stay in ascending order. For 1,000 that is blue at 2, which gives 1, green; for 49 it is
    // grey at 0, which gives -1.
    return int(std::ranges::upper_bound(rarityColors, value, {}, &Rarity::leastValue) - rarityColors.begin()) - 1;
}

} // namespace

QString ItemsDatabase::rarityOf(qint64 value)
{
    return rarityIndex(value) < 0 ? "white" : rarityColors.at(rarityIndex(value)).name;
}

Color ItemsDatabase::getColorForRarity(const QString& rarity)
{
    // A name outside the table gets white, which also covers the "white" that `rarityOf` gives
    // below the lowest limit.
    const auto found = std::ranges::find_if(rarityColors, [&](const Rarity& known) { return rarity == known.name; });
    return found != rarityColors.end() ? found->color : TextColors::white;
}

QRect ItemsDatabase::getTierClip(int tier)
{
    // Clips start 9 px apart but are 10 px wide, so neighbours share a column: tier 3 starts at x
    // = 18. Tiers outside 1 to 10 take the nearest end.
    return {(std::clamp(tier, 1, 10) - 1) * 9, 0, 10, 9};
}

std::optional<ItemsDatabase::Frame> ItemsDatabase::getClipAndImagePath(int itemId) const
{
    const QString look = m_module.call("client_options", "getOption", {"framesRarity"}).value_or(QVariant()).toString();
    const ThingType& type = m_module.client().things().type(ThingCategory::Item, itemId);
    if (look == u"none" || !type.isValid())
        return std::nullopt;
    const int rarity = rarityIndex(type.meanPrice);
    if (rarity < 0)
        return Frame{PlainImage};
    // The table index picks the 32 px frame: blue, at 2, starts at x = 64.
    return Frame{look == u"frames"    ? FramesImage
                 : look == u"corners" ? CornersImage
                                      : PlainImage,
                 {rarity * 32, 0, 32, 32}};
}

void ItemsDatabase::setRarityItem(const Widget& picture, int itemId) const
{
    if (!m_module.game().features().has(GameColorizedLootValue))
        return;
    // Without a frame, the picture is reset only if it shows one of the two rarity images. Any
    // other image was set elsewhere and stays.
    if (const auto frame = getClipAndImagePath(itemId))
        picture.set("imageClip", frame->clip).setImage(frame->image);
    else if (picture.get("image") == FramesImage || picture.get("image") == CornersImage)
        picture.set("imageClip", QRect()).setImage(PlainImage);
}

QString ItemsDatabase::setColorLootMessage(const QString& text) const
{
    static const QRegularExpression mark(R"(\{([0-9]+)\|([^}]+)\})");
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : mark.globalMatch(text)) {
        const qint64 price = m_module.client().things().type(ThingCategory::Item, match.captured(1).toInt()).meanPrice;
        const QString name = match.captured(2);
        result += text.mid(done, match.capturedStart() - done);
        // An item without a price loses its mark and leaves the bare name. One priced below the
        // lowest limit still gets a mark, in white.
        result += price > 0 ? format("{%s, %s}", name, getColorForRarity(rarityOf(price)).name()) : name;
        done = match.capturedEnd();
    }
    // The text after the last mark; with no mark at all, this is the whole message.
    return result + text.mid(done);
}

void ItemsDatabase::setTier(const Widget& widget, int tier, bool isSmall) const
{
    if (!m_module.game().features().has(GameThingUpgradeClassification))
        return;
    // A tier of 0 is clamped to the first clip, which does no harm as the badge is hidden below 1.
    // In the big strip tier 2 starts at x = 19.
    const QRect clip = isSmall ? getTierClip(tier) : QRect((std::clamp(tier, 1, 18) - 1) * 18 + 1, 0, 18, 16);
    const Widget badge = widget.find("tier").set("imageClip", clip).setSize(clip.size()).setVisible(tier > 0);
    badge.setImage(isSmall ? "/images/inventory/tiers-strip" : "/images/inventory/tiers-strip-big");
}

} // namespace velmo
