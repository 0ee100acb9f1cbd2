/*
 * Peels a typed line from the front: first the command prefixes, then a receiver between matching
 * stars or at signs, and what is left without leading spaces becomes the text.
 */
#include "game_console/typed_line.h"

#include "game_console/speak_styles.h"

namespace velmo::console {
namespace {

struct Command {
    const char* prefix;
    SpeakStyle style;
    bool leavesTab;
};

/// Each is tried once, on what those before it have left.
constexpr Command Commands[] = {
    {"#y ", styles::yell, true},        {"#w ", styles::whisper, true},   {"#s ", styles::say, true},
    {"#c ", styles::channelRed, false}, {"#b ", styles::broadcast, true},
};

} // namespace

TypedLine TypedLine::parse(QString typed)
{
    TypedLine line;
    for (const Command& command : Commands) {
        // A later match overwrites the style: "#y #w hi" whispers "hi". In "#w #y hi" only "#w "
        // goes, as "#y " was tried before it.
        if (typed.startsWith(command.prefix, Qt::CaseInsensitive)) {
            typed.remove(0, qstrlen(command.prefix));
            line.style = command.style;
            line.leavesTab |= command.leavesTab;
        }
    }

    const qsizetype closing = std::max(typed.lastIndexOf(u'*'), typed.lastIndexOf(u'@'));
    // Above 1 there is at least one character of name, and an empty line never reaches front().
    if (closing > 1 && typed.front() == typed[closing]) {
        line.receiver = typed.mid(1, closing - 1);
        line.keepsReceiver = typed.front() == u'*';
        typed = typed.mid(closing + 1).trimmed();
    }
    const auto start = std::ranges::find_if_not(typed, [](QChar character) { return character.isSpace(); });
    line.text = typed.mid(start - typed.begin());
    return line;
}

} // namespace velmo::console
