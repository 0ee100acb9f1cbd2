#pragma once

#include "engine/ui/mini_window.h"
#include "engine/world/containers.h"
#include "gamelib/module.h"

namespace velmo::containers {

/// Shows each open container in a mini window. What the mouse does on the slots is the game screen's.
class ContainerWindows : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void reloadContainers();
    Q_INVOKABLE void clean() { m_windows.clear(); }

    /// Empty when the container has none. It exists by the time a later module hears of the opening.
    MiniWindow window(const ContainerPtr& container) const;
    /// The parent of that window's slots.
    Widget itemsPanel(const ContainerPtr& container) const { return window(container).find("contentsPanel"); }

private:
    struct OwnedWindow {
        MiniWindow window;
        Subscription ownership;
    };

    void onOpened(const ContainerPtr& container, const ContainerPtr& previous);
    OwnedWindow createWindow();
    void wire(const MiniWindow& window, const ContainerPtr& container);
    void draw(const ContainerPtr& container);

    std::map<ContainerPtr, OwnedWindow> m_windows;
};

} // namespace velmo::containers
