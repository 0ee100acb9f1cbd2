#pragma once

#include "engine/ui/radio_group.h"
#include "gamelib/module.h"

namespace velmo::options {

/// Keeps the options, applies them when they change, and shows their window.
class Options : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Unset, which reads as off, for a key outside the table.
    Q_INVOKABLE QVariant getOption(const QString& key) const { return m_values.value(key); }
    bool isOn(const QString& key) const { return getOption(key).toBool(); }
    int number(const QString& key) const { return getOption(key).toInt(); }

    Q_INVOKABLE void setOption(const QString& key, const QVariant& value, bool force = false);
    Q_INVOKABLE void toggleOption(const QString& key) { setOption(key, !isOn(key)); }
    /// Cycles what the map draws over creatures.
    Q_INVOKABLE void toggleDisplays();
    /// Applies every option. It waits a turn after `init`, for the game screen.
    Q_INVOKABLE void setup();

    Q_INVOKABLE void show() { m_window.show(); }
    Q_INVOKABLE void hide() { m_window.hide(); }
    Q_INVOKABLE void toggle() { m_window.toggle(); }

    /// `panel` becomes a page of the window.
    Widget addTab(const QString& name, const Widget& panel, const QString& icon);
    Widget addButton(const QString& name, Action action, const QString& icon);

    /// With the option's key.
    Event<QString> changed;

private:
    void wireWindow(const Widget& window);
    void wirePainterEngines();
    void apply(const QString& key);
    void applyToScreen(const QString& key);
    void drawControls();

    QHash<QString, QVariant> m_values;
    FeatureWindow m_window;
    RadioGroup m_tabs;
    Widget m_audioButton;
};

} // namespace velmo::options
