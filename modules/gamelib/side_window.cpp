/*
 * Puts a module's layout in the right panel and keeps its button's on state in step with the
 * window's open state.
 */
#include "gamelib/side_window.h"

#include "gamelib/game_screen.h"
#include "gamelib/module.h"

namespace velmo {

MiniWindow createSideWindow(const Module& module, ModuleScope& owner, const QString& layout, const Widget& button)
{
    const MiniWindow window(owner.create(layout, module.service<GameScreen>()->getRightPanel()));
    window.setup().onOpenChange([button](bool open) { button.setOn(open); });
    return window;
}

} // namespace velmo
