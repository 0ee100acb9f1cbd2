/*
 * Maps client vocation ids to short codes, names and yes-or-no checks. The checks and the codes go
 * through translateWheelVocation(), which folds a promoted id into its plain one; the display
 * names keep the two apart.
 */
#include "gamelib/vocations.h"

#include <array>

namespace velmo {
namespace {

using enum VocationsClient;

constexpr int Promotion = 10;

bool is(VocationsClient vocation, int id)
{
    return translateWheelVocation(id) == int(vocation);
}

} // namespace

int translateWheelVocation(int id)
{
    // 13 becomes 3, while 10 is not above the limit, stays 10 and falls out of the range to 0, as
    // 21 does with 11.
    const int plain = id > Promotion ? id - Promotion : id;
    return plain >= int(Knight) && plain <= int(Monk) ? plain : 0;
}

QString getVocationSt(int id)
{
    // The index is 0 to 5, so at() finds an entry whatever the id.
    return std::array{"N", "K0", "P0", "S0", "D0", "M0"}.at(translateWheelVocation(id));
}

int getVocationId(const QString& name)
{
    static constexpr std::pair<const char*, VocationsClient> Words[] = {
        {"knight", EliteKnight}, {"paladin", RoyalPaladin}, {"sorcerer", MasterSorcerer},
        {"mag", MasterSorcerer}, {"druid", ElderDruid},     {"monk", ExaltedMonk}};
    // The first word found wins, so "Mage" reaches 13 through "mag".
    for (const auto& [word, vocation] : Words) {
        if (name.contains(word, Qt::CaseInsensitive))
            return int(vocation);
    }
    return 0;
}

QString getVocationNameByClientId(int id)
{
    static const QHash<int, QString> vocationNamesByClientId{
        {0, "No Vocation"},  {1, "Knight"},        {2, "Paladin"},        {3, "Sorcerer"},         {4, "Druid"},
        {5, "Monk"},         {11, "Elite Knight"}, {12, "Royal Paladin"}, {13, "Master Sorcerer"}, {14, "Elder Druid"},
        {15, "Exalted Monk"}};
    return vocationNamesByClientId.value(id, "Unknown Vocation");
}

bool isKnight(int id)
{
    return is(Knight, id);
}

bool isPaladin(int id)
{
    return is(Paladin, id);
}

bool isSorcerer(int id)
{
    return is(Sorcerer, id);
}

bool isDruid(int id)
{
    return is(Druid, id);
}

bool isMonk(int id)
{
    return is(Monk, id);
}

} // namespace velmo
