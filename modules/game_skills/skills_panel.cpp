/*
 * Shows the player's stats and skills in a side window made at each game start. Changes of stats,
 * skills or the player's own speed all lead to update(), which redraws every value from the
 * current state, so the order of the signals does not matter. refresh() prepares a new window: it
 * hides the rows the server's features lack and starts a timer that samples experience for the
 * hourly rate. Small helpers set each row's value, bar, tooltip and colour by the row's id.
 */
#include "game_skills/skills_panel.h"

#include "client_topmenu/topmenu.h"
#include "engine/world/features.h"
#include "engine/world/map.h"
#include "engine/world/skills.h"
#include "gamelib/constants.h"
#include "gamelib/side_window.h"

VELMO_MODULE(game_skills, velmo::skills::SkillsPanel)

namespace velmo::skills {
namespace {

constexpr auto PlainColor = "#bbbbbb";
constexpr auto RaisedColor = "#008b00";
constexpr auto AlertColor = "#b22222";
constexpr Millis SamplePeriod = 30s;
constexpr int FullStamina = 42 * 60;
constexpr int FullOfflineTraining = 12 * 60;
constexpr int LowRegeneration = 300;

/// Minutes as hours and minutes, or seconds as minutes and seconds.
QString inSixtieths(int amount)
{
    // 125 gives "2:05".
    return format("%d:%02d", amount / 60, amount % 60);
}

} // namespace

void SkillsPanel::init()
{
    const Widget button = module<topmenu::TopMenu>().addGameButton(
        scope(), {"skillsButton", tr("Skills") + " (Ctrl+S)", "/images/topbuttons/skills", [this] { toggle(); }});
    scope().key("Ctrl+S", [this] { toggle(); });
    scope().on(game().statsChanged, [this](const PlayerStats&) { update(); });
    scope().on(game().skills().changed, [this] { update(); });
    // The signal covers all creatures, and the others do not concern this panel.
    scope().on(game().map().speedChanged, [this](const CreaturePtr& creature) {
        if (creature->isLocalPlayer())
            update();
    });
    // The button and the key belong to the module, but the window belongs to the game, so it is
    // made anew each time.
    scope().onGameStart([this, button] {
        m_window = createSideWindow(*this, gameScope(), "skills", button);
        refresh();
    });
}

void SkillsPanel::refresh()
{
    if (!m_window)
        return;
    // The timer lives in the game's scope and does not run on after the game.
    m_sampler = gameScope().every(SamplePeriod, [this] { checkExpSpeed(); });

    const Features& features = game().features();
    const bool additional = features.has(GameAdditionalSkills);
    // Relies on the skills from CriticalChance to ManaLeechAmount being consecutive in the enum;
    // their numbers also form the row ids.
    for (int skill = int(Skill::CriticalChance); skill <= int(Skill::ManaLeechAmount); ++skill)
        toggleSkill(format("skillId%d", skill), additional);
    toggleSkill("offlineTraining", features.has(GameOfflineTrainingTime));
    toggleSkill("regenerationTime", features.has(GamePlayerRegenerationTime));
    m_window.setContentHeightRange(44, additional ? 480 : 390);
    update();
}

void SkillsPanel::checkExpSpeed()
{
    if (const auto player = game().localPlayer()) {
        // The sample is taken on the clock, whether or not experience was gained. The redraw after
        // it brings the new rate into the level's tooltip.
        game().skills().experienceRate.sample(player->stats.experience, scheduler().now());
        update();
    }
}

void SkillsPanel::update()
{
    // Signals can come without a player or before the window is made; nothing is drawn then, and
    // refresh() draws in full later.
    if (const auto player = game().localPlayer(); player && m_window) {
        drawStats(player->stats);
        drawSheet(player->speed);
    }
}

void SkillsPanel::drawStats(const PlayerStats& stats)
{
    setSkillValue("experience", QString::number(stats.experience));
    setSkillValue("level", QString::number(stats.level));
    setSkillPercent("level", stats.levelPercent, levelTooltip(stats));
    // The last argument is a percentage: health and mana turn red below 30% of their maximum,
    // capacity below 20%.
    drawAmount("health", stats.health, stats.maxHealth, 30);
    drawAmount("mana", stats.mana, stats.maxMana, 30);
    drawAmount("capacity", stats.freeCapacity, stats.totalCapacity, 20);
}

void SkillsPanel::drawSheet(int speed)
{
    const SkillSheet& sheet = game().skills().sheet();
    setSkillValue("soul", QString::number(sheet.soul));
    setSkillValue("speed", QString::number(speed));
    setSkillBase("speed", speed, sheet.baseSpeed);
    setSkillValue("regenerationTime", inSixtieths(sheet.regenerationSeconds));
    // Regeneration has no maximum. Passing false makes the threshold a plain amount, so the row
    // turns red below 300 seconds.
    checkAlert("regenerationTime", sheet.regenerationSeconds, false, LowRegeneration);
    drawTime("stamina", sheet.staminaMinutes, FullStamina);
    drawTime("offlineTraining", sheet.offlineTrainingMinutes, FullOfflineTraining);
    drawSkill("magiclevel", sheet.magic);
    for (int skill = int(Skill::Fist); skill <= int(Skill::ManaLeechAmount); ++skill)
        drawSkill(format("skillId%d", skill), sheet.skill(skill));
}

void SkillsPanel::drawAmount(const QString& id, int value, int maximum, int threshold)
{
    setSkillValue(id, QString::number(value));
    checkAlert(id, value, maximum, threshold);
}

void SkillsPanel::drawTime(const QString& id, int minutes, int maximum)
{
    // Stamina of 1260 minutes out of 2520 is 50 percent, shown as "21:00".
    const int percent = 100 * minutes / maximum;
    setSkillValue(id, inSixtieths(minutes));
    setSkillPercent(id, percent, tr("You have %s percent", percent));
}

void SkillsPanel::drawSkill(const QString& id, const SkillLevel& skill)
{
    setSkillValue(id, QString::number(skill.level));
    setSkillPercent(id, skill.percent, tr("You have %s percent to go", 100 - skill.percent));
    setSkillBase(id, skill.level, skill.base);
}

QString SkillsPanel::levelTooltip(const PlayerStats& stats) const
{
    const qint64 left = expToAdvance(stats.level, stats.experience);
    QStringList lines{tr("You have %s percent to go", 100 - stats.levelPercent), tr("%s of experience left", left)};
    // A rate of 0 would divide by zero below, so the two lines about speed are left out.
    if (const qint64 perHour = game().skills().experienceRate.perHour(); perHour > 0) {
        // Experience beyond the level's end makes the rest negative, which would print negative
        // times.
        const qint64 toEarn = std::max<qint64>(left, 0);
        lines << tr("%d of experience per hour", perHour)
              << tr("Next level in %d hours and %d minutes", toEarn / perHour, toEarn % perHour * 60 / perHour);
    }
    return lines.join(u'\n');
}

void SkillsPanel::setSkillPercent(const QString& id, int percent, const QString& tooltip)
{
    const Widget bar = row(id).find("percent").setRatio(percent, 100);
    // An empty text leaves the bar's earlier tooltip in place.
    if (!tooltip.isEmpty())
        bar.setTooltip(tooltip);
}

void SkillsPanel::setSkillBase(const QString& id, int value, int baseValue)
{
    // Without a base there is nothing to compare, and the row keeps its colour and tooltip.
    if (baseValue <= 0 || value < 0)
        return;
    const int bonus = value - baseValue;
    setSkillColor(id, bonus > 0 ? RaisedColor : bonus < 0 ? AlertColor : PlainColor);
    // Base 10 and value 12 give "10 +2"; value 8 gives "10 -2", where the minus sign comes from
    // the number itself.
    setSkillTooltip(id, bonus == 0 ? QString() : format(bonus > 0 ? "%d +%d" : "%d %d", baseValue, bonus));
}

void SkillsPanel::resetSkillColor(const QString& id)
{
    setSkillColor(id, PlainColor);
}

// Colours a row red when its value passes the threshold, otherwise plain. The type of `maximum`
// picks the comparison: a number makes the threshold a percentage of it, and false makes it a
// plain amount. With true or a negative number the row is left untouched.
void SkillsPanel::checkAlert(const QString& id, int value, const QVariant& maximum, int threshold, bool greaterThan)
{
    const bool isPercent = maximum.typeId() != QMetaType::Bool;
    const int most = maximum.toInt();
    if (isPercent ? most < 0 : maximum.toBool())
        return;
    // A maximum of 0 allows no percentage, and the row goes plain instead of dividing by zero.
    if (isPercent && most == 0)
        return resetSkillColor(id);
    // 45 of 150 is 30, which is not below a threshold of 30; 44 gives 29 and turns red. The wide
    // type keeps the product from overflowing for large values.
    const qint64 compared = isPercent ? qint64(value) * 100 / most : value;
    const bool alert = greaterThan ? compared > threshold : compared < threshold;
    alert ? setSkillColor(id, AlertColor) : resetSkillColor(id);
}

} // namespace velmo::skills
