/*
 * Plays native touches into a phone stage's joystick hook, and checks both whether the hook takes
 * each touch and whether a walk request follows.
 */
#include "engine/ui/ui.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo::velmomobile {

TEST(Joystick, TakesTheNativeSidesFingerOnlyWhereItLiesFree)
{
    QRect area;
    bool active = false;
    scenario::Stage stage({.phone = true});
    NativeHooks& native = stage.client().native();
    native.velmoJoystickArea = [&](QRect reported, bool on) { std::tie(area, active) = std::tie(reported, on); };
    stage.run("wait 400");
    ASSERT_TRUE(active);
    const QPoint east = area.center() + QPoint(40, 0);

    // This point lies 80 right of the centre and is refused. The Move that follows is taken, but
    // without an accepted Touch before it no walk is requested.
    EXPECT_FALSE(native.velmoJoystickToque(JoystickTouch::Touch, east + QPoint(40, 0)));
    EXPECT_TRUE(native.velmoJoystickToque(JoystickTouch::Move, east));
    stage.run("wait 100\nnot-requested Walk");

    EXPECT_TRUE(native.velmoJoystickToque(JoystickTouch::Touch, east));
    // A held finger requests one walk, no second one straight after it, and another once 500 more
    // have passed.
    stage.run("wait 100\nrequested Walk\nnot-requested Walk\nwait 500\nrequested Walk");
    EXPECT_TRUE(native.velmoJoystickToque(JoystickTouch::Release, east));

    stage.run("click btnMenu");
    EXPECT_FALSE(active);
    EXPECT_FALSE(native.velmoJoystickToque(JoystickTouch::Touch, east));
    stage.run("logout");
    EXPECT_FALSE(native.velmoJoystickToque(JoystickTouch::Touch, east));
}

} // namespace velmo::velmomobile
