#pragma once

#include "engine/ui/widget.h"

#include <memory>

namespace velmo {

/// A window that is built when it is first needed. Copies are the same window.
class FeatureWindow {
public:
    FeatureWindow() = default;
    FeatureWindow(std::function<Widget()> build, std::function<void(const Widget&)> wire);

    /// These build it, hidden, unless it is there.
    Widget widget() const;
    Widget operator[](const QString& id) const { return widget()[id]; }

    /// These do not.
    bool exists() const;
    bool isVisible() const;
    void hide() const;
    /// It is built anew when it is next needed.
    void destroy() const;

    /// Shows, raises and focuses it.
    void show() const { widget().present(); }
    void toggle() const { isVisible() ? hide() : show(); }

    /// It is never built again.
    void retire() const;

private:
    struct Shared {
        std::function<Widget()> build;
        std::function<void(const Widget&)> wire;
        Widget widget;
    };

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

} // namespace velmo
