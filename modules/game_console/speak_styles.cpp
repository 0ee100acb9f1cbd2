/*
 * Finds the style of an incoming message mode in a fixed table. A mode listed with the style none
 * is known but hidden in the console, which differs from a mode that is not listed and gives
 * nullopt, so callers must check before they use the result.
 */
#include "game_console/speak_styles.h"

namespace velmo::console {

std::optional<SpeakStyle> styleOf(MessageMode mode)
{
    using namespace styles;
    // Several modes may share a style, as RVRChannel does with ChannelManagement, so the mode
    // cannot be told from the style.
    static constexpr std::pair<MessageMode, SpeakStyle> SpeakTypes[] = {
        {Say, say},
        {Whisper, whisper},
        {Yell, yell},
        {GamemasterBroadcast, broadcast},
        {PrivateFrom, privateFrom},
        {GamemasterPrivateFrom, privateRed},
        {NpcTo, privatePlayerToNpc},
        {NpcFrom, privateNpcToPlayer},
        {NpcFromStartBlock, privateNpcToPlayer},
        {MessageMode::Channel, channelYellow},
        {ChannelManagement, channelWhite},
        {GamemasterChannel, channelRed},
        {ChannelHighlight, channelOrange},
        {MonsterSay, monsterSay},
        {MonsterYell, monsterYell},
        {RVRChannel, channelWhite},
        {RVRContinue, rvrContinue},
        {RVRAnswer, rvrAnswer},
        {Spell, none},
        {BarkLow, none},
        {BarkLoud, none},
        {MoveUsed, none},
    };
    for (const auto& [known, style] : SpeakTypes) {
        if (known == mode)
            return style;
    }
    return std::nullopt;
}

} // namespace velmo::console
