#pragma once

#include "engine/ui/widget.h"

namespace velmo {

/// The game screen's panels, for the modules that load before it.
class GameScreen {
public:
    virtual Widget getRootPanel() const = 0;
    virtual Widget getMapPanel() const = 0;
    virtual Widget getLeftPanel() const = 0;
    virtual Widget getRightPanel() const = 0;
    virtual Widget getBottomPanel() const = 0;
    virtual Widget getShowTopMenuButton() const = 0;

protected:
    ~GameScreen() = default;
};

} // namespace velmo
