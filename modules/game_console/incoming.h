#pragma once

namespace velmo {
struct TalkLine;
}

namespace velmo::console {

class Console;

/// Takes a line that a creature has spoken to the map, the screen and its tab.
void onTalk(Console& console, const TalkLine& line);

} // namespace velmo::console
