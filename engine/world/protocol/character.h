#pragma once

#include "engine/world/combat.h"
#include "engine/world/protocol/codec.h"
#include "engine/world/skills.h"
#include "engine/world/wardrobe.h"

namespace velmo::protocol {

namespace server {

struct Skills {
    static constexpr Code code = 150;
    SkillSheet sheet;
};

struct Modes {
    static constexpr Code code = 151;
    CombatModes modes;
};

struct OutfitWindow {
    static constexpr Code code = 155;
    OutfitOffer offer;
};

} // namespace server

namespace client {

struct SetFightMode {
    static constexpr Code code = 151;
    FightMode mode = FightBalanced;
};

struct SetChaseMode {
    static constexpr Code code = 152;
    ChaseMode mode = DontChase;
};

struct SetSafeFight {
    static constexpr Code code = 153;
    bool safe = true;
};

struct RequestOutfit {
    static constexpr Code code = 155;
};

/// Its mount is the one that the player will ride from now on.
struct ChangeOutfit {
    static constexpr Code code = 156;
    Outfit outfit;
};

} // namespace client

} // namespace velmo::protocol
