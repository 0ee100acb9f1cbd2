/*
 * Decides for each message mode which colour, console tab, screen label and option it uses. The
 * modes share a few named styles, so a change to one style reaches every mode listed with it.
 * TextMessage registers a handler for each key of the map and looks the style up again when a
 * message arrives, so a mode without an entry is not shown.
 */
#include "game_textmessage/message_styles.h"

#include "gamelib/constants.h"

namespace velmo::textmessage {
namespace {

// Kept untranslated, as displayMessage() passes the tab's name through tr().
constexpr auto ServerLog = "Server Log";

// Neither a tab nor a label: the mode is known, yet nothing shows.
constexpr MessageSettings none{};
// The console styles name no option, so no setting can turn them off, and no label, so nothing
// appears over the map.
constexpr MessageSettings consoleRed{TextColors::red, "Default"};
constexpr MessageSettings consoleOrange{TextColors::orange, "Default"};
constexpr MessageSettings consoleBlue{TextColors::blue, "Default"};
constexpr MessageSettings centerRed{TextColors::red, ServerLog, "lowCenterLabel"};
constexpr MessageSettings centerGreen{TextColors::green, ServerLog, "highCenterLabel", "showInfoMessagesInConsole"};
constexpr MessageSettings centerWhite{TextColors::white, ServerLog, "middleCenterLabel", "showEventMessagesInConsole"};
constexpr MessageSettings bottomWhite{TextColors::white, ServerLog, "statusLabel", "showEventMessagesInConsole"};
// Same look and label as bottomWhite, but the console copy hangs on another option.
constexpr MessageSettings status{TextColors::white, ServerLog, "statusLabel", "showStatusMessagesInConsole"};
// A null tab keeps the text out of the console; only the label shows it.
constexpr MessageSettings statusSmall{TextColors::white, nullptr, "statusLabel"};
constexpr MessageSettings privateNotice{TextColors::lightblue, nullptr, "privateLabel"};

} // namespace

const std::map<MessageMode, MessageSettings>& messageTypes()
{
    using enum MessageMode;
    // Built at the first call and never changed, so references to its entries stay valid while the
    // program runs.
    static const std::map<MessageMode, MessageSettings> types{
        {MonsterSay, consoleOrange},
        {MonsterYell, consoleOrange},
        {BarkLow, consoleOrange},
        {BarkLoud, consoleOrange},
        {Red, consoleRed},
        {GamemasterBroadcast, consoleRed},
        {Report, consoleRed},
        {Blue, consoleBlue},
        {PrivateFrom, consoleBlue},
        {Failure, statusSmall},
        {Login, bottomWhite},
        {Status, status},
        {DamageDealed, status},
        {DamageReceived, status},
        {Heal, status},
        {Exp, status},
        {Warning, centerRed},
        {Look, centerGreen},
        {Loot, centerGreen},
        {Party, centerGreen},
        {HotkeyUse, centerGreen},
        {Game, centerWhite},
        {TradeNpc, centerWhite},
        {Guild, centerWhite},
        {PartyManagement, centerWhite},
        {TutorialHint, centerWhite},
        {BeyondLast, centerWhite},
        {DamageOthers, none},
        {HealOthers, none},
        {ExpOthers, none},
        {PrivateNotice, privateNotice},
    };
    return types;
}

} // namespace velmo::textmessage
