#pragma once

#include <QtGlobal>

namespace velmo {

/// The kind of a talk line or a text message. Any other number may arrive too.
enum class MessageMode : quint8 {
    None,
    Say,
    Whisper,
    Yell,
    PrivateFrom,
    PrivateTo,
    Channel,
    ChannelManagement,
    ChannelHighlight,
    NpcFrom,
    NpcTo,
    NpcFromStartBlock,
    GamemasterBroadcast,
    GamemasterChannel,
    GamemasterPrivateFrom,
    GamemasterTo,
    BarkLow,
    BarkLoud,
    MonsterSay,
    MonsterYell,
    RVRChannel,
    RVRAnswer,
    RVRContinue,
    Login,
    Game,
    Failure,
    Status,
    Warning,
    Look,
    Loot,
    Red,
    Blue,
    Spell,
    Market,
    /// Spoken when a Pokémon uses a move; the console does not print it.
    MoveUsed = 34,
    DamageDealed,
    DamageReceived,
    Heal,
    Exp,
    DamageOthers,
    HealOthers,
    ExpOthers,
    TradeNpc,
    Guild,
    Party,
    PartyManagement,
    TutorialHint,
    BeyondLast,
    Report,
    HotkeyUse,
    /// Never sent: the client's own private notices.
    PrivateNotice = 254,
};

} // namespace velmo
