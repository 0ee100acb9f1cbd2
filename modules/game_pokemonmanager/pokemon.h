#pragma once

#include "engine/core/record.h"

#include <array>

namespace velmo::manager {

inline constexpr int TeamSize = 6;
inline constexpr int StatCount = 6;
inline constexpr qint64 MaxFriendship = 1000;

/// HP, attack, defence, special attack, special defence, speed.
using Stats = std::array<qint64, StatCount>;
qint64 sum(const Stats& stats);

struct Vitamin {
    const char* key;
    int itemId;
};

/// One for each stat, and then the special ones.
inline constexpr Vitamin vitaminItems[] = {{"hp", 38781},       {"attack", 38785},    {"defense", 38782},
                                           {"spattack", 38779}, {"spdefense", 38786}, {"speed", 38780},
                                           {"ppmax", 38783},    {"ppup", 38784},      {"level", 39332}};
enum SpecialVitamin { PpMax = StatCount, PpUp, LevelItem, VitaminCount };

enum HeldSlot { HeldX, HeldEquip, HeldY, HeldThird, HeldSlotCount };
inline constexpr const char* HeldSlotWords[] = {"held", "equip", "heldY", "held3"};

struct WornItem {
    QString name;
    int clientId = 0;

    bool isSet() const { return !name.isEmpty() && name != u"-" && name != u"0"; }
    int sprite() const { return isSet() ? clientId : 0; }
};

/// A member of the team. The default one stands for nobody.
struct Pokemon {
    int index = 0;
    /// Of its current form.
    QString name;
    QString baseName;
    qint64 level = 0;
    qint64 boost = 0;
    qint64 hp = 0;
    qint64 maxhp = 0;
    /// What evolutions ask for; the friendship page shows `friendship`.
    qint64 love = 0;
    QString nature;
    QString tera;
    QString type1;
    QString type2;
    qint64 evpoints = 0;
    Stats evs{};
    Stats ivs{};
    Stats base{};
    Stats bonus{};
    qint64 vitTotal = 0;
    std::array<qint64, VitaminCount> vitaminsUsed{};
    std::array<qint64, VitaminCount> vitaminsCarried{};
    qint64 friendship = 0;
    qint64 friendshipKills = 0;
    std::array<WornItem, HeldSlotCount> worn;
    bool isBeingUsed = false;
    bool hasDevice = false;
    qint64 evAddCount = 0;

    static Pokemon read(const Record& record);

    bool exists() const { return index > 0; }
    QString title() const;
    qint64 shownMaxHp() const { return maxhp > 0 ? maxhp : hp; }
    /// From the two fields that start at `first`.
    void readFriendship(const Record& record, int first);
    /// Puts on or takes off what a held slot word names; "device" opens or closes the third slot, and an unknown
    /// word stands for the X slot.
    void wear(const QString& word, bool equipped, const WornItem& item);
};

/// A held item in the bag.
struct HeldItem {
    qint64 id = 0;
    QString name;
    qint64 count = 0;
    QString kind;
    QString pokemon;
    int clientId = 0;
    QString cat;

    struct Target {
        HeldSlot slot;
        bool occupied;
    };

    /// From a HELD_ITEM record.
    static HeldItem read(const Record& record);

    bool isMega() const { return kind == u"mega"; }
    bool isDevice() const { return kind == u"device"; }
    bool fits(const Pokemon& member) const;
    /// Where the server would put it.
    Target target(const Pokemon& member) const;
};

/// The held items in the bag, as the server's last list gave them.
class HeldBag {
public:
    const std::vector<HeldItem>& items() const { return m_items; }

    /// One item of a list; the first after the end of a list starts a new one.
    void add(const HeldItem& item);
    /// The end of a list, which may have been empty.
    void end();
    /// Before asking for the list again.
    void forget();

private:
    std::vector<HeldItem> m_items;
    bool m_done = true;
};

} // namespace velmo::manager
