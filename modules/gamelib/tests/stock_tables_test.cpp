/*
 * Pins the library's tables and lookups to known entries. Several hits are paired with a near
 * miss, whose answer is an empty value, a zero or false. Only the item test builds a stage,
 * because its results depend on features and an option.
 */
#include "engine/world/features.h"
#include "engine/world/things.h"
#include "gamelib/conditions.h"
#include "gamelib/items_database.h"
#include "gamelib/market_tables.h"
#include "gamelib/module.h"
#include "gamelib/spells.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

TEST(MarketTables, CategoriesGoByTheirDisplayNames)
{
    EXPECT_EQ(getMarketCategoryId("Pokemons"), MarketCategory::MetaWeapons);
    EXPECT_EQ(getMarketCategoryId("Decoration"), MarketCategory::HelmetsHats);
    EXPECT_EQ(getMarketCategoryName(MarketCategory(27)), "Fist Weapons");
    EXPECT_FALSE(getMarketCategoryId("pokemons"));
    EXPECT_FALSE(getMarketCategoryId("Armors"));
    EXPECT_FALSE(getMarketDescriptionName(27));
    EXPECT_EQ(getMarketSlotFilterId("One-Handed"), 6);
}

TEST(ItemsDatabase, ColoursByPriceOnceTheFeaturesAreOn)
{
    scenario::Stage stage;
    const ItemsDatabase items(static_cast<Module&>(*stage.client().modules().find("gamelib")));
    const auto id = [&](const char* name) { return stage.client().things().type(ThingCategory::Item, name).id; };
    EXPECT_EQ(ItemsDatabase::rarityOf(999'999), "purple");
    EXPECT_EQ(ItemsDatabase::rarityOf(49), "white");
    // A brace without an id and a bar stays whole. An item that gets no colour loses its braces
    // and id, so only its bare name is left.
    EXPECT_EQ(
        items.setColorLootMessage(format("{x} {%d|vara} {%d|grama} {60000|nada}", id("fishing rod"), id("grass"))),
        "{x} {vara, #5fe65f} grama nada");

    const Widget slot = stage.ui().root().add("ClippedPicture");
    const Widget badge = slot.add("ClippedPicture", "tier");
    items.setRarityItem(slot, id("fishing rod"));
    // The features are still off here, so the call leaves the picture empty; the same call below
    // picks a frame.
    EXPECT_EQ(slot.get("image"), "");

    stage.game().features().set(GameColorizedLootValue);
    stage.game().features().set(GameThingUpgradeClassification);
    stage.run("call client_options.setOption framesRarity frames");
    items.setRarityItem(slot, id("fishing rod"));
    EXPECT_EQ(slot.get("imageClip").toRect(), QRect(32, 0, 32, 32));
    items.setRarityItem(slot, 0);
    EXPECT_EQ(slot.get("image"), "/images/ui/item");
    items.setTier(slot, 12);
    EXPECT_EQ(badge.get("imageClip").toRect().x(), 81);
    items.setTier(slot, 12, false);
    EXPECT_EQ(badge.get("imageClip").toRect().x(), 199);
}

TEST(Conditions, MasksWorkBeyond32Bits)
{
    // Bit 33 folded into 32 bits would become bit 1, whose value is 2; the check against 2 below
    // would catch that.
    constexpr quint64 High = quint64{1} << 33;
    std::vector<quint64> changed;
    // 5 is 4 + 1 and the 1 was set before, so only 4 and the high bit differ. ElementsAre also
    // fixes their order, lowest first.
    iterateChangedStates(High | 5, 1, [&](quint64 bit) { changed.push_back(bit); });
    EXPECT_THAT(changed, testing::ElementsAre(4, High));
    EXPECT_TRUE(isStateActive(High, High));
    EXPECT_FALSE(isStateActive(High, 2));
    EXPECT_FALSE(isStateActive(High, 0));

    ASSERT_EQ(ConditionIcons().size(), 42);
    EXPECT_EQ(ConditionIcons()[27].id, "skullyellow");
    EXPECT_TRUE(Icons().at(PlayerStates::LesserHex)->hidden);
}

TEST(Vocations, PromotedOnesCountAsTheirPlainOnes)
{
    // 12 - 10 is 2, the paladin. 7 and 21 - 10 = 11 lie outside 1 to 5 and count as no vocation.
    EXPECT_EQ(getVocationSt(12), "P0");
    EXPECT_EQ(getVocationSt(7), "N");
    EXPECT_EQ(getVocationId("Mage"), 13);
    EXPECT_TRUE(isDruid(14));
    EXPECT_FALSE(isKnight(21));
}

TEST(Spells, SpokenTextsAreMatchedWithTheirParameters)
{
    EXPECT_EQ(Spells::getSpellDataByParamWords("Sara Amigo \"Misty"),
              std::pair(Spells::getSpellDataById(2), QString("misty")));
    EXPECT_FALSE(Spells::getSpellDataByParamWords("lume \"Misty").first);
    // The words go to lower case but the parameter keeps its own; the quote inside it is dropped
    // and a closing one added.
    EXPECT_EQ(Spells::getSpellFormatedName("SARA AMIGO \"Mi\"sty"), "sara amigo \"Misty\"");
    EXPECT_EQ(Spells::getSpellFormatedName("Lume forte"), "Lume forte");

    const Spell& ring = *Spells::getSpellByWords(" Roda Brasa ");
    EXPECT_EQ(Spells::filterSpellsByGroups(Spells::getSpellList(), {1, 4}), Spells::List{&ring});
    EXPECT_EQ(Spells::getCooldownBySecondaryGroup(ring, 4), 20000);
    // Group 4 is this spell's secondary one, so a lookup by primary group finds nothing.
    EXPECT_FALSE(Spells::getCooldownByGroup(ring, 4));
    EXPECT_EQ(Spells::getImageClipCooldown(3), "60 0 20 22");
    EXPECT_EQ(Spells::getImageClip(3, "Nenhum"), "");
}

} // namespace
} // namespace velmo
