#pragma once

#include "engine/ui/mini_window.h"
#include "game_skills/experience.h"
#include "gamelib/module.h"

namespace velmo {
struct SkillLevel;
}

namespace velmo::skills {

/// Lists the local player's values, and works out how long the next level will take.
class SkillsPanel : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void toggle() { m_window.toggle(); }
    /// Redraws and restarts the sampler.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void update();
    Q_INVOKABLE void checkExpSpeed();
    Q_INVOKABLE qint64 expForLevel(int level) const { return skills::expForLevel(level); }
    Q_INVOKABLE qint64 expToAdvance(int level, qint64 experience) const
    {
        return skills::expToAdvance(level, experience);
    }

    Q_INVOKABLE void setSkillValue(const QString& id, const QString& value) { row(id).set("value", value); }
    Q_INVOKABLE void setSkillPercent(const QString& id, int percent, const QString& tooltip = {});
    Q_INVOKABLE void setSkillBase(const QString& id, int value, int baseValue);
    Q_INVOKABLE void setSkillColor(const QString& id, const QString& color) { row(id).set("valueColor", Color(color)); }
    Q_INVOKABLE void resetSkillColor(const QString& id);
    Q_INVOKABLE void setSkillTooltip(const QString& id, const QString& text) { row(id).setTooltip(text); }
    Q_INVOKABLE void toggleSkill(const QString& id, bool visible) { row(id).setVisible(visible); }
    /// Reddens the value while it is below `threshold` percent of the maximum, or with `greaterThan` above it.
    /// A maximum of false compares the value itself; true or a negative one changes nothing.
    Q_INVOKABLE void checkAlert(const QString& id, int value, const QVariant& maximum, int threshold,
                                bool greaterThan = false);

private:
    Widget row(const QString& id) const { return m_window[id]; }
    void drawStats(const PlayerStats& stats);
    void drawSheet(int speed);
    /// The value, in red below `threshold` percent of the maximum.
    void drawAmount(const QString& id, int value, int maximum, int threshold);
    void drawTime(const QString& id, int minutes, int maximum);
    void drawSkill(const QString& id, const SkillLevel& skill);
    QString levelTooltip(const PlayerStats& stats) const;

    MiniWindow m_window;
    Timer m_sampler;
};

} // namespace velmo::skills
