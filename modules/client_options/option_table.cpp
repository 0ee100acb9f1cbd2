/*
 * Holds the fixed list of options with their defaults, and finds one by key. The type of a default
 * also decides how the options module treats the option: booleans become check boxes, and a stored
 * value of another type is refused.
 */
#include "client_options/option_table.h"

namespace velmo::options {

const std::vector<Option>& optionTable()
{
    // Built at the first call and kept until the program ends. The last number of a frame-rate row
    // is where "no limit" begins: with 61, a value of 60 is a limit, while 61 and 0 are not.
    static const std::vector<Option> table{
        {"vsync", false},
        {"showFps", false},
        {"showPing", false},
        {"fullscreen", false},
        {"classicControl", false},
        {"smartWalk", false},
        {"dashWalk", false},
        {"autoChaseOverride", true},
        {"showStatusMessagesInConsole", true},
        {"showEventMessagesInConsole", true},
        {"showInfoMessagesInConsole", true},
        {"showTimestampsInConsole", true},
        {"showLevelsInConsole", true},
        {"showPrivateMessagesInConsole", true},
        {"showPrivateMessagesOnScreen", true},
        {"showLeftPanel", false},
        {"foregroundFrameRate", 61, "Interface framerate limit: %s", 61},
        {"backgroundFrameRate", 201, "Game framerate limit: %s", 201},
        {"painterEngine", 0},
        {"enableAudio", true},
        {"enableMusicSound", true},
        {"musicSoundVolume", 100, "Music volume: %d"},
        {"enableLights", true},
        {"ambientLight", 25, "Ambient light: %s%%"},
        {"displayNames", true},
        {"displayHealth", true},
        {"displayMana", true},
        {"displayText", true},
        {"dontStretchShrink", false},
        {"turnDelay", 50, "Turn delay: %sms"},
        {"hotkeyDelay", 50, "Hotkey delay: %sms"},
    };
    return table;
}

// The search is linear. The pointer stays valid because the table is constant and static.
const Option* findOption(const QString& key)
{
    const auto found = std::ranges::find(optionTable(), key, &Option::key);
    return found != optionTable().end() ? &*found : nullptr;
}

} // namespace velmo::options
