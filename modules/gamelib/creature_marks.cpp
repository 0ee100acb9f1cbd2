/*
 * Maps the numbers of a creature's marks to picture paths and keeps the creature's decoration in
 * step with them. `decorateCreatures` ties one handler to each of the map's change signals, and
 * the scope holds those ties. A handler reads the new value from the creature, or takes it as
 * arguments in the case of the icons, asks the matching path function and stores the result. The
 * path functions depend on nothing but their argument, so lists and other views can call them
 * directly.
 */
#include "gamelib/creature_marks.h"

#include "engine/core/scope.h"
#include "engine/world/map.h"
#include "gamelib/constants.h"

namespace velmo {
namespace {

constexpr int IconSize = 11;
constexpr int ModificationsCategory = 1;
constexpr int GoldNameIcon = 5;
constexpr auto GoldNameShader = "Text - Gold Outline";

/// `names` are those of the values from 1 on.
QString picture(const char* folder, int value, std::initializer_list<const char*> names)
{
    // Value 1 is the first name, so emblem 5 reads index 4, "emblem_other", while 0 and 6 give an
    // empty path. The range is checked before the index is used. A null name marks a value inside
    // the range that has no picture.
    if (value < 1 || value > std::ssize(names) || !std::data(names)[value - 1])
        return {};
    return QString("/images/game/%1/%2").arg(folder, std::data(names)[value - 1]);
}

void assignIfAny(QString& target, const QString& path)
{
    // A value without a picture leaves the earlier path in place: a skull going from 3 to 0 keeps
    // the path of the white one.
    if (!path.isEmpty())
        target = path;
}

void onShieldChange(const CreaturePtr& creature)
{
    const ShieldImage image = getShieldImagePathAndBlink(creature->shield);
    // Returning before both assignments keeps picture and blinking a matching pair.
    if (image.path.isEmpty())
        return;
    creature->decoration.shieldPicture = image.path;
    creature->decoration.shieldBlinks = image.blinks;
}

void onSkullChange(const CreaturePtr& creature)
{
    assignIfAny(creature->decoration.skullPicture, getSkullImagePath(creature->skull));
}

void onEmblemChange(const CreaturePtr& creature)
{
    assignIfAny(creature->decoration.emblemPicture, getEmblemImagePath(creature->emblem));
}

void onTypeChange(const CreaturePtr& creature)
{
    assignIfAny(creature->decoration.typePicture, getTypeImagePath(int(creature->kind)));
}

void onIconChange(const CreaturePtr& creature)
{
    assignIfAny(creature->decoration.iconPicture, getIconImagePath(creature->icon));
}

void onIconsChange(const CreaturePtr& creature, int icon, int category, int count)
{
    CreatureDecoration& decoration = creature->decoration;
    decoration.iconsPicture = getIconsImagePath(category);
    // The icons lie side by side, 11 pixels each, counted from 1: icon 3 starts at x = 22.
    // `UICreatureButton::setup` computes the number back from this clip, so the two must change
    // together.
    decoration.iconsClip = {(icon - 1) * IconSize, 0, IconSize, IconSize};
    decoration.iconsCount = count;
    if (!creature->isMonster())
        return;
    // The gold name goes with icon 5 of the modifications. Any other icon takes back only the gold
    // shader, so a shader set for another reason stays.
    if (category == ModificationsCategory && icon == GoldNameIcon)
        decoration.nameShader = GoldNameShader;
    else if (decoration.nameShader == GoldNameShader)
        decoration.nameShader = "Text - Default";
}

} // namespace

QString getSkullImagePath(int skull)
{
    return picture("skulls", skull,
                   {"skull_yellow", "skull_green", "skull_white", "skull_red", "skull_black", "skull_orange"});
}

ShieldImage getShieldImagePathAndBlink(int shield)
{
    // The names follow the order of `Shield`. The blinking values 7 and 8 share their pictures
    // with 9 and 10 and differ only in the flag.
    return {picture("shields", shield,
                    {"shield_yellow_white", "shield_blue_white", "shield_blue", "shield_yellow", "shield_blue_shared",
                     "shield_yellow_shared", "shield_blue_not_shared", "shield_yellow_not_shared",
                     "shield_blue_not_shared", "shield_yellow_not_shared", "shield_gray"}),
            shield == ShieldBlueNoSharedExpBlink || shield == ShieldYellowNoSharedExpBlink};
}

QString getEmblemImagePath(int emblem)
{
    return picture("emblems", emblem, {"emblem_green", "emblem_red", "emblem_blue", "emblem_member", "emblem_other"});
}

QString getTypeImagePath(int type)
{
    // Kinds 1 and 2 hold a place without a picture, so that 3 gives "summon_own" and 4
    // "summon_other".
    return picture("creaturetype", type, {nullptr, nullptr, "summon_own", "summon_other"});
}

QString getIconImagePath(int icon)
{
    // The null keeps 6 free, so that 7 meets `NpcIconHireling`.
    return picture(
        "npcicons", icon,
        {"icon_chat", "icon_trade", "icon_quest", "icon_tradequest", "icon_traveler", nullptr, "npc_hireling"});
}

QString getIconsImagePath(int category)
{
    return category == ModificationsCategory ? "/images/game/creatureicons/modifications"
                                             : "/images/game/creatureicons/quests";
}

int getNextSkullId(int skull)
{
    // Red and black lead to black; any other value, none included, leads to red.
    return skull == SkullRed || skull == SkullBlack ? SkullBlack : SkullRed;
}

bool canBeSeen(const Creature& creature)
{
    // A look is either an outfit type or an item, so one of the two being set is enough.
    return creature.kind != CreatureType::Hidden && (creature.outfit.type != 0 || creature.outfit.itemId != 0);
}

void decorateCreatures(Scope& scope, Map& map)
{
    scope.on(map.skullChanged, onSkullChange);
    scope.on(map.shieldChanged, onShieldChange);
    scope.on(map.emblemChanged, onEmblemChange);
    scope.on(map.typeChanged, onTypeChange);
    scope.on(map.iconChanged, onIconChange);
    scope.on(map.iconsChanged, onIconsChange);
}

} // namespace velmo
