/*
 * Builds a window on demand and keeps it in a state shared by the copies of the handle, so
 * building, destroying or retiring through one shows in the others.
 */
#include "gamelib/feature_window.h"

namespace velmo {

FeatureWindow::FeatureWindow(std::function<Widget()> build, std::function<void(const Widget&)> wire)
    : m_shared(std::make_shared<Shared>(Shared{std::move(build), std::move(wire), {}}))
{}

Widget FeatureWindow::widget() const
{
    if (!exists() && m_shared->build) {
        // Stored before `wire` runs, so that wiring code may ask for the window without building a
        // second one.
        m_shared->widget = m_shared->build().hide();
        if (exists() && m_shared->wire)
            m_shared->wire(m_shared->widget);
    }
    return m_shared->widget;
}

bool FeatureWindow::exists() const
{
    return bool(m_shared->widget);
}

bool FeatureWindow::isVisible() const
{
    return m_shared->widget.isShown();
}

void FeatureWindow::hide() const
{
    m_shared->widget.hide();
}

void FeatureWindow::destroy() const
{
    m_shared->widget.destroy();
}

void FeatureWindow::retire() const
{
    // Clearing the build function as well is what keeps `widget` from building again.
    destroy();
    *m_shared = {};
}

} // namespace velmo
