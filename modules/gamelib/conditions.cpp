/*
 * Turns the player's condition mask into records that can be shown and looked up. The tables of
 * names and bits feed one list, which is built on first use and then kept. `Icons` indexes that
 * same list by state and hands out pointers into it, so the list must not change afterwards. The
 * functions on the mask work on the numbers alone and need no records.
 */
#include "gamelib/conditions.h"

#include "engine/core/text.h"

namespace velmo {
namespace {

using namespace PlayerStates;

constexpr std::pair<const char*, quint64> ShownStates[] = {
    {"poisoned", Poison},
    {"burning", Burn},
    {"electrified", Energy},
    {"dizzy", Dizzy},
    {"shielded", Shielded},
    {"slowed", Paralyze},
    {"hasted", Haste},
    {"in battle", InBattle},
    {"drowning", Drowning},
    {"freezing", Freezing},
    {"dazzled", Dazzled},
    {"cursed", Cursed},
    {"strengthened", PartyBuff},
    {"unable to leave", LogoutBlock},
    {"protected", ProtectionZone},
    {"bleeding", Bleeding},
    {"lightly hexed", LesserHex},
    {"hexed", IntenseHex},
    {"gravely hexed", GreaterHex},
    {"rooted", Rooted},
    {"afraid", Feared},
    {"behind a barrier", Barrier},
    {"in agony", Agony},
    {"powerless", Powerless},
    {"mentored", Mentored},
};
constexpr std::pair<const char*, quint64> HiddenStates[] = {
    {"tainted once", Taint1},       {"tainted twice", Taint2},      {"tainted three times", Taint3},
    {"tainted four times", Taint4}, {"tainted five times", Taint5}, {"hungry", Hungry},
    {"rewarded", Rewards}};

/// `name` completes "You are ...".
ConditionIcon describe(const QString& name)
{
    // "in battle" gives the id "condition_in_battle", the path "images/conditions/in_battle" and
    // the tooltip "You are in battle."
    const QString key = QString(name).replace(u' ', u'_');
    return {name, "condition_" + key, "images/conditions/" + key, capitalized(name), "You are " + name + u'.'};
}

std::vector<ConditionIcon> makeConditionIcons()
{
    std::vector<ConditionIcon> icons;
    // The count runs on across both tables: the shown states take 1 to 25, the hidden ones 26 to
    // 32. A state inserted in the middle shifts the place of those after it.
    int clip = 0;
    const auto addStates = [&](const auto& states, bool hidden) {
        for (const auto& [name, state] : states) {
            ConditionIcon& icon = icons.emplace_back(describe(name));
            icon.state = state;
            icon.clip = ++clip;
            icon.hidden = hidden;
            icon.visibleHud = icon.visibleBar = !hidden;
        }
    };
    const auto addPictures = [&](const QStringList& names) {
        for (const QString& name : names)
            icons.emplace_back(describe(name)).icon = describe(name).path;
    };

    addStates(ShownStates, false);
    addPictures({"tainted", "deeply tainted"});
    // The colours must stand in the order of `Skull`, because the number is only counted up:
    // "white" comes third and gets `SkullWhite`, 3.
    for (int skull = SkullYellow; const QString color : {"yellow", "green", "white", "red", "black", "orange"}) {
        ConditionIcon& icon = icons.emplace_back(describe("marked " + color));
        icon.id = "skull" + color;
        icon.skull = Skull(skull++);
    }
    addPictures({"resting", "at war"});
    addStates(HiddenStates, true);
    return icons;
}

} // namespace

bool isStateActive(quint64 states, quint64 state)
{
    // Dividing by a single bit moves that bit to the lowest place, where the remainder by 2 reads
    // it: for states 6 and state 2, 6 / 2 = 3 is odd, so it is active. The half of the mask that
    // holds the bit is picked first, and state 0 is never active.
    const bool high = state >> 32 != 0;
    const auto flag = quint32(high ? state >> 32 : state);
    return flag != 0 && quint32(high ? states >> 32 : states) / flag % 2 == 1;
}

void iterateChangedStates(quint64 now, quint64 old, const std::function<void(quint64)>& callback)
{
    // `changed & -changed` is the lowest set bit, and `changed & (changed - 1)` clears it. From 3
    // to 5 the difference is 6, so the callback gets 2 and then 4.
    for (quint64 changed = now ^ old; changed != 0; changed &= changed - 1)
        callback(changed & -changed);
}

const std::vector<ConditionIcon>& ConditionIcons()
{
    static const auto icons = makeConditionIcons();
    return icons;
}

const std::map<quint64, const ConditionIcon*>& Icons()
{
    static const auto byState = [] {
        std::map<quint64, const ConditionIcon*> map;
        for (const ConditionIcon& icon : ConditionIcons()) {
            // Skulls and plain pictures have state 0 and are left out. `Hungry` and `LesserHex`
            // are the same bit, so the later record, "hungry", takes that key.
            if (icon.state)
                map[icon.state] = &icon;
        }
        return map;
    }();
    return byState;
}

CombatElement clientCombat(combatStates element)
{
    // The labels follow the order of `combatStates`. `LifeDrain` is 9 and gives "Life Drain" with
    // the picture "lifedrain"; `at` throws for a value past the end.
    static constexpr std::array Labels{"Physical", "Fire",    "Earth",    "Energy",     "Ice",       "Holy",
                                       "Death",    "Healing", "Drowning", "Life Drain", "Mana Drain"};
    const QString label = Labels.at(size_t(element));
    return {"/images/game/resists/" + label.toLower().remove(u' '), label};
}

} // namespace velmo
