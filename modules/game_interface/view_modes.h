#pragma once

#include "game_interface/panels.h"

namespace velmo {
class Module;
}

namespace velmo::interface {

/// How the map and the panels share the screen, and how far the map may be zoomed out.
class ViewModes {
public:
    enum Mode { KeepAspect, Stretched, FullScreen, Count };

    ViewModes(Module& module, const Panels& panels) : m_module(module), m_panels(panels) {}

    void init();
    void enterGame();

    int current() const { return m_current; }
    void setup(int mode);
    void next() { setup((m_current + 1) % Count); }
    /// From now on only a game master sees more than the standard area.
    void limitZoom() { m_limitedZoom = true; }
    /// With the option `dontStretchShrink`, gives the bottom panel all that the map does not need at its
    /// natural size.
    void updateStretchShrink();

private:
    bool isLimited() const;
    void overlayPanels(bool overlaid);
    void requestAwareRange();
    void setSplitterMargin(int margin);

    Module& m_module;
    const Panels& m_panels;
    int m_current = KeepAspect;
    bool m_limitedZoom = false;
};

} // namespace velmo::interface
