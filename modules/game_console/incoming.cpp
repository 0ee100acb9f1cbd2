/*
 * Decides what becomes of a line that a creature has spoken. onTalk first settles the style, since
 * both the ignore check and the routing read it, then drops unwanted lines, and only after that
 * draws the text over the map and prints it into a tab. Broadcasts leave before all of this and
 * are shown as a screen message.
 */
#include "game_console/incoming.h"

#include "engine/world/map.h"
#include "engine/world/vips.h"
#include "game_console/console.h"
#include "game_console/speak_styles.h"
#include "game_textmessage/textmessage.h"

namespace velmo::console {
namespace {

using enum MessageMode;

// Relies on the order of the enumerators: every mode up to and including Yell counts as local.
bool isLocalTalk(MessageMode mode)
{
    return mode <= Yell;
}

/// The cries of Pokémon and monsters have none.
QString headingOf(const Console& console, const TalkLine& line, const SpeakStyle& style)
{
    if (style.hideInConsole)
        return {};
    if (line.mode == Whisper)
        return console.tr("%s whispers:", line.name);
    return line.mode == Yell ? console.tr("%s yells:", line.name) : console.tr("%s says:", line.name);
}

void floatOverMap(const Console& console, const TalkLine& line, const SpeakStyle& style)
{
    // Channel talk is not drawn over the map unless its style is hidden from the console.
    if (!line.position.isValid() || !(isLocalTalk(line.mode) || isFromNpc(line.mode) || style.hideInConsole))
        return;
    // Works on a copy, so printLine still gets the text with its braces. Only NPC lines lose them
    // here.
    Line shown{line.text};
    if (isFromNpc(line.mode))
        shown.markKeywords();
    console.game().map().addStaticText(headingOf(console, line, style), shown.text, style.color.toQColor(),
                                       line.position);
}

Tab* publicTabOf(Console& console, const TalkLine& line)
{
    if (isLocalTalk(line.mode))
        return console.getDefaultTab();
    const int channelId = line.mode == RVRChannel ? console.channels().violationsChannelId() : line.channelId;
    // Null when no tab has this channel open; printLine then leaves the line out.
    Tab* tab = console.tabs().findChannel(channelId);
    if (!tab) {
        log::warning("message in channel id %d which is unknown, this is a server bug, relogin if you want to see "
                     "messages in this channel",
                     channelId);
    }
    return tab;
}

void printLine(Console& console, const TalkLine& line, const SpeakStyle& style)
{
    const QString text = console.applyMessagePrefixies(line.name, line.level, line.text);
    // Tested before isPrivate, so that these lines go to the report's tab whatever their style
    // says.
    if (line.mode == RVRContinue) {
        console.addText(text, style, reportTabName(line.name), line.name);
    } else if (style.isPrivate) {
        // The tab carries the speaker's name; false marks the line as no echo of a typed command.
        console.addPrivateText(text, style, line.name, false, line.name);
        if (!isFromNpc(line.mode) && console.isOptionOn("showPrivateMessagesOnScreen"))
            console.module<textmessage::TextMessage>().displayPrivateMessage(line.name + ":\n" + line.text);
    } else if (Tab* tab = publicTabOf(console, line)) {
        console.addTabText(text, style, *tab, line.name);
    }
}

} // namespace

void onTalk(Console& console, const TalkLine& line)
{
    if (line.mode == GamemasterBroadcast)
        return console.module<textmessage::TextMessage>().displayBroadcastMessage(line.name + ": " + line.text);

    std::optional<SpeakStyle> style = styleOf(line.mode);
    if (!style)
        return log::error("unhandled onTalk message mode %d: %s", int(line.mode), line.text);
    // A ChatStyler is optional, and when it returns nothing the usual style stays.
    if (const auto* styler = console.service<ChatStyler>())
        style = styler->chatStyle(line.name, line.mode, *style).value_or(*style);

    auto& game = console.game();
    // The player's own lines are never dropped, even if the own name is on the ignore list.
    if (line.name != game.characterName()
        && console.ignoreLists().drops(line.name, line.mode, *style, game.vips().hasVip(line.name)))
        return;
    floatOverMap(console, line, *style);
    if (!style->hideInConsole && line.mode != RVRAnswer)
        printLine(console, line, *style);
}

} // namespace velmo::console
