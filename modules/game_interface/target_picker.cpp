/*
 * Grabs the mouse for one release and passes that release to the caller's handler.
 */
#include "game_interface/target_picker.h"

#include "engine/ui/mouse.h"
#include "gamelib/module.h"

namespace velmo::interface {

bool TargetPicker::startChooseItem(Handler onRelease)
{
    Mouse& mouse = m_module.ui().mouse();
    if (mouse.isGrabbed())
        return false;
    if (!onRelease) {
        log::error("No mouse release callback parameter set.");
        return false;
    }
    const auto finish = [this, onRelease = std::move(onRelease)](const MouseEvent& event) {
        // The grab must end first, so that inside the handler isWaiting() is true only for a new
        // pick.
        cancel();
        onRelease(event);
    };
    m_grab = mouse.grab(finish, "target");
    return true;
}

} // namespace velmo::interface
