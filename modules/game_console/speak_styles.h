/*
 * Defines the colours and the constant styles that styleOf() gives to incoming modes, and a test
 * for the modes of NPC speech. A style carries its own speakType, which need not be the mode that
 * led to it.
 */
#pragma once

#include "gamelib/speak_style.h"

namespace velmo::console {

namespace styles {

inline constexpr Color yellow = Color::rgb(0xffff00);
inline constexpr Color red = Color::rgb(0xf55e5e);
inline constexpr Color cyan = Color::rgb(0x5ff7f7);
inline constexpr Color lilac = Color::rgb(0x9f9dfd);
inline constexpr Color orange = Color::rgb(0xfe6500);

using enum MessageMode;

// Sets no speakType, just a colour and the flag that hides the line in the console.
inline constexpr SpeakStyle none{.color = orange, .hideInConsole = true};
// Names that differ in case are different things here: Say is the message mode and say the style.
inline constexpr SpeakStyle say{Say, yellow};
inline constexpr SpeakStyle whisper{Whisper, yellow};
inline constexpr SpeakStyle yell{Yell, yellow};
inline constexpr SpeakStyle broadcast{GamemasterBroadcast, red};
// Given to PrivateFrom, yet its speakType is PrivateTo. It differs from privatePlayerToPlayer in
// colour alone.
inline constexpr SpeakStyle privateFrom{.speakType = PrivateTo, .color = cyan, .isPrivate = true};
inline constexpr SpeakStyle privateRed{.speakType = GamemasterTo, .color = red, .isPrivate = true};
inline constexpr SpeakStyle privatePlayerToPlayer{.speakType = PrivateTo, .color = lilac, .isPrivate = true};
inline constexpr SpeakStyle privatePlayerToNpc{.speakType = NpcTo, .color = lilac, .isPrivate = true, .npcChat = true};
// Serves NpcFrom and NpcFromStartBlock alike; both end up with the speakType NpcFrom.
inline constexpr SpeakStyle privateNpcToPlayer{.speakType = NpcFrom, .color = cyan, .isPrivate = true, .npcChat = true};
inline constexpr SpeakStyle channelYellow{MessageMode::Channel, yellow};
inline constexpr SpeakStyle channelWhite{ChannelManagement, Color::rgb(0xffffff)};
inline constexpr SpeakStyle channelRed{GamemasterChannel, red};
/// A light blue, whatever the name says.
inline constexpr SpeakStyle channelOrange{ChannelHighlight, Color::rgb(0x08abec)};
// Hidden in the console like none, but it keeps its speakType.
inline constexpr SpeakStyle monsterSay{.speakType = MonsterSay, .color = orange, .hideInConsole = true};
inline constexpr SpeakStyle monsterYell{.speakType = MonsterYell, .color = orange, .hideInConsole = true};
inline constexpr SpeakStyle rvrAnswer{RVRAnswer, orange};
inline constexpr SpeakStyle rvrContinue{RVRContinue, yellow};

} // namespace styles

/// The style of an incoming line; nothing for a mode in which no creature speaks.
std::optional<SpeakStyle> styleOf(MessageMode mode);

// True for what an NPC says and false for NpcTo, although the styles of both have npcChat set.
inline bool isFromNpc(MessageMode mode)
{
    return mode == MessageMode::NpcFrom || mode == MessageMode::NpcFromStartBlock;
}

} // namespace velmo::console
