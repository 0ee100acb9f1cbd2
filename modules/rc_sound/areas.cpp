/*
 * Looks up the music for a position in a fixed table of boxes that may overlap, with priorities to
 * settle which track is played.
 */
#include "rc_sound/areas.h"

namespace velmo::sound {
namespace {

struct Area {
    Position from;
    Position to;
    int priority;
    const char* track;
};

// The order counts: a later box cannot displace a chosen one of equal priority.
constexpr Area SOUNDS[] = {
    {{0, 0, 2}, {2402, 2058, 7}, 1, "Route 1.ogg"},          {{708, 782, 5}, {722, 789, 7}, 10, "Pokemon Center.ogg"},
    {{670, 850, 1}, {693, 858, 7}, 10, "Friendly Shop.ogg"}, {{625, 748, 7}, {777, 900, 7}, 2, "Cerulean City.ogg"},
    {{499, 531, 0}, {632, 753, 7}, 2, "Mt Coronet.ogg"},     {{499, 531, 0}, {715, 707, 6}, 2, "Mt Coronet.ogg"},
    {{499, 531, 0}, {627, 672, 7}, 2, "Mt Coronet.ogg"},     {{598, 707, 0}, {646, 743, 1}, 3, "Route 113.ogg"},
};

} // namespace

bool isInPos(Position position, Position from, Position to)
{
    return position.x >= from.x && position.x <= to.x && position.y >= from.y && position.y <= to.y
           && position.z >= from.z && position.z <= to.z;
}

QString trackAt(Position position)
{
    const Area* chosen = nullptr;
    // At {710, 785, 7} the first box gives priority 1, Pokemon Center takes over with 10, and
    // Cerulean City's 2 is too low, so the result is "music/Pokemon Center.ogg".
    for (const Area& area : SOUNDS) {
        // A later box takes over only with another track and a strictly higher priority.
        if (isInPos(position, area.from, area.to)
            && (!chosen || (std::string_view(area.track) != chosen->track && area.priority > chosen->priority)))
            chosen = &area;
    }
    return chosen ? QString("music/") + chosen->track : QString();
}

QString clearName(const QString& track)
{
    return track.section(u'/', -1).remove(".ogg");
}

} // namespace velmo::sound
