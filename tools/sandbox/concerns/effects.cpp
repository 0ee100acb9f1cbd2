/*
 * Turns script steps into messages for effects, missiles, animated text and daylight. Names are
 * looked up in the catalog and places through World::place; each step then sends one message and
 * keeps no state here, so showing something again takes another step.
 */
#include "engine/core/color.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

void setUp(World& world)
{
    Rules& rules = world.rules();
    rules.step("effect EFFECT [PLACE]", [&world](const Step& step) {
        world.send(server::Effect{world.place(step, 1), world.catalog().id(ThingCategory::Effect, step.text(0))});
    });
    rules.step("missile MISSILE FROM TO", [&world](const Step& step) {
        world.send(server::Missile{world.place(step, 1), world.place(step, 2),
                                   world.catalog().id(ThingCategory::Missile, step.text(0))});
    });
    rules.step("animated-text TEXT COLOR [PLACE]", [&world](const Step& step) {
        world.send(server::AnimatedText{world.place(step, 2), Color(step.text(1)).toQColor().rgba(), step.text(0)});
    });
    rules.step("daylight BRIGHTNESS",
               [&world](const Step& step) { world.send(server::WorldLight{{quint8(step.integer(0))}}); });
}

const Concern concern(setUp);

} // namespace

} // namespace velmo::sandbox
