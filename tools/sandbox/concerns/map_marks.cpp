/*
 * Gives scripts two steps that add a map mark at a named place on the client or remove it again;
 * no record of the marks is kept here.
 */
#include "engine/world/protocol/map_marks.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

void setUp(World& world)
{
    world.rules().step("map-mark PLACE ICON DESCRIPTION", [&world](const Step& step) {
        world.send(server::AddMapMark{world.place(step, 0), quint8(step.integer(1)), step.text(2)});
    });
    world.rules().step("remove-map-mark PLACE",
                       [&world](const Step& step) { world.send(server::RemoveMapMark{world.place(step, 0)}); });
}

const Concern concern(setUp);

} // namespace

} // namespace velmo::sandbox
