/*
 * Holds the hotbar's rules that need no widget: reading and writing its options, shortening
 * labels, and parsing the server's counts and the older bar's text. Malformed input is skipped or
 * falls back to a default instead of failing.
 */
#include "game_velmohotbar/bar_rules.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "gamelib/floater.h"

#include <QRegularExpression>

namespace velmo::velmohotbar {

const UseMode& modeOf(hotkeys::UseType useType)
{
    // The search result is dereferenced as it is, so every use type passed in needs a row in
    // UseModes.
    return *std::ranges::find(UseModes, useType, &UseMode::useType);
}

BarOptions BarOptions::read(const QJsonObject& stored, const BarOptions& current)
{
    // Going through a variant makes a stored boolean true and the word "true" compare alike.
    const auto says = [&](const char* key, const char* word) { return stored[key].toVariant().toString() == word; };
    const bool vertical = says("side", "vertical") || (current.vertical && !says("side", "horizontal"));
    // A missing key gives hidden and locked false but showAll true, since that one tests for
    // "false".
    return {vertical, says("hidden", "true"), says("locked", "true"), !says("showAll", "false"), readPlace(stored)};
}

QJsonObject BarOptions::write() const
{
    QJsonObject stored{
        {"side", vertical ? "vertical" : "horizontal"}, {"hidden", hidden}, {"locked", locked}, {"showAll", showAll}};
    writePlace(stored, position);
    return stored;
}

QString shortCombo(QString combo)
{
    return combo.replace("Shift+", "S+").replace("Ctrl+", "C+").replace("Alt+", "A+");
}

QString shortText(const QString& text)
{
    static const QRegularExpression prefix("\\A[#!/]+");
    // Only the last word counts, without its leading signs, cut to 5 bytes: "!potion" becomes
    // "potio".
    return cutBytes(text.simplified().section(u' ', -1).remove(prefix), 5);
}

std::map<qint64, qint64> readCounts(const QString& text)
{
    static const QRegularExpression pair("([0-9]++):([0-9]+)");
    std::map<qint64, qint64> counts;
    // "12:5;40:3" gives 12→5 and 40→3; a repeated id keeps its last count.
    for (const auto& match : pair.globalMatch(text))
        counts[parseNumber(match.captured(1)).value_or(0)] = parseNumber(match.captured(2)).value_or(0);
    return counts;
}

hotkeys::HotkeyList readOlderBar(const QString& text)
{
    constexpr int Slots = 8;
    static const QRegularExpression form("\\A([0-9]+):(-?[0-9]*):([A-Za-z]*)\\z");
    const QStringList parts = text.split(u';');
    hotkeys::HotkeyList bindings;
    for (int index = 0; index < Slots; ++index) {
        // A missing part reads as empty text, fails the match and is skipped below as id 0. The
        // index still advances, so "0::;3031:-1:self" binds only Shift+F2, to item 3031 with
        // subtype -1 on self.
        const auto match = form.match(parts.value(index));
        const int itemId = match.captured(1).toInt();
        if (itemId <= 0)
            continue;
        hotkeys::HotkeySetting& setting = bindings[format("Shift+F%d", index + 1)] = {.itemId = itemId};
        bool isNumber = false;
        if (const int subType = match.captured(2).toInt(&isNumber); isNumber)
            setting.subType = subType;
        for (const UseMode& mode : UseModes) {
            if (match.captured(3) == mode.key)
                setting.useType = mode.useType;
        }
    }
    return bindings;
}

} // namespace velmo::velmohotbar
