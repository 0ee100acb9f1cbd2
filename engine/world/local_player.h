/*
 * Extends a creature with what is kept for the player alone: the inventory, the stats and the
 * states that the message handlers fill in.
 */
#pragma once

#include "engine/world/creature.h"

#include <array>

namespace velmo {

// The values index `LocalPlayer::inventory` and run from 0 to 13 in this order, so inserting one
// shifts those after it.
enum InventorySlot : int {
    InventorySlotOther,
    InventorySlotHead,
    InventorySlotNeck,
    InventorySlotBack,
    InventorySlotBody,
    InventorySlotRight,
    InventorySlotLeft,
    InventorySlotLeg,
    InventorySlotFeet,
    InventorySlotFinger,
    InventorySlotAmmo,
    InventorySlotExt2,
    InventorySlotExt3,
    InventorySlotPurse,
    InventorySlotFirst = InventorySlotHead,
    /// Scans of the inventory leave the purse out.
    InventorySlotLast = InventorySlotExt3,
};

struct PlayerStats {
    qint32 health = 0;
    qint32 maxHealth = 0;
    qint32 mana = 0;
    qint32 maxMana = 0;
    qint32 level = 0;
    quint8 levelPercent = 0;
    qint64 experience = 0;
    qint32 freeCapacity = 0;
    qint32 totalCapacity = 0;

    bool operator==(const PlayerStats&) const = default;
};

class LocalPlayer : public Creature {
public:
    using Creature::Creature;

    bool isLocalPlayer() const override { return true; }

    /// Null for an empty or unknown slot.
    ItemPtr inventoryItem(int slot) const;

    // Holds 14 entries, so that the purse at 13 fits. Entry 0 lies before `InventorySlotFirst`.
    std::array<ItemPtr, InventorySlotPurse + 1> inventory;
    PlayerStats stats;
    quint32 states = 0;
    quint32 blessings = 0;
    int vocation = 0;
    bool premium = false;
    bool dead = false;
};

} // namespace velmo
