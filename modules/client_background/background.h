/*
 * Declares a module that keeps one widget and lets scripts and other modules show it, hide it and
 * change its version label.
 */
#pragma once

#include "gamelib/module.h"

namespace velmo::background {

/// The picture behind the login screens.
class Background : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void show() { m_background.show(); }
    Q_INVOKABLE void hide() { m_background.hide(); }
    Q_INVOKABLE void hideVersionLabel() { m_background["clientVersionLabel"].hide(); }
    Q_INVOKABLE void setVersionText(const QString& text) { m_background["clientVersionLabel"].setText(text); }
    Widget getBackground() const { return m_background; }

private:
    // Empty until `init` creates the widget, so the methods above have something to act on only
    // after that.
    Widget m_background;
};

} // namespace velmo::background
