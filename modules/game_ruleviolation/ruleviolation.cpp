/*
 * Runs the form with which a game master reports a player. The server's list of actions drives it:
 * entry n is a bit mask of the actions allowed for reason row n, and an empty list means no
 * access. Choosing a reason rebuilds the action list from its mask, and report() turns the chosen
 * rows back into ids, checks the form and sends it. hide() empties the text fields, so it also
 * ends each successful report.
 */
#include "game_ruleviolation/ruleviolation.h"

#include "engine/world/violations.h"

#include <span>

VELMO_MODULE(game_ruleviolation, velmo::ruleviolation::RuleViolation)

namespace velmo::ruleviolation {
namespace {

/// From reason 1 on.
constexpr std::array Reasons{
    "1a) Offensive Name",
    "1b) Invalid Name Format",
    "1c) Unsuitable Name",
    "1d) Name Inciting Rule Violation",
    "2a) Offensive Statement",
    "2b) Spamming",
    "2c) Illegal Advertising",
    "2d) Off-Topic Public Statement",
    "2e) Non-English Public Statement",
    "2f) Inciting Rule Violation",
    "3a) Bug Abuse",
    "3b) Game Weakness Abuse",
    "3c) Using Unofficial Software to Play",
    "3d) Hacking",
    "3e) Multi-Clienting",
    "3f) Account Trading or Sharing",
    "4a) Threatening Gamemaster",
    "4b) Pretending to Have Influence on Rule Enforcement",
    "4c) False Report to Gamemaster",
    "Destructive Behaviour",
    "Excessive Unjustified Player Killing",
};

/// From action 0 on.
constexpr std::array Actions{
    "Notation",
    "Name Report",
    "Banishment",
    "Name Report + Banishment",
    "Banishment + Final Warning",
    "Name Report + Banishment + Final Warning",
    "Statement Report",
};
// Action 0 is a real one, so no choice needs a value outside the table.
constexpr int NoAction = -1;
// The position of "Statement Report" in Actions; it has to follow any change of order there.
constexpr int StatementReport = 6;

/// Null when the report can go out.
const char* objectionTo(const ViolationReport& report)
{
    // The form's reason is its row plus one, so 0 means that no row is chosen. The first objection
    // found is the one shown.
    if (report.reason == 0)
        return "You must select a reason.";
    if (report.action == NoAction)
        return "You must select an action.";
    if (report.action == StatementReport && report.statement.isEmpty())
        return "No statement has been selected.";
    return report.comment.isEmpty() ? "You must enter a comment." : nullptr;
}

} // namespace

void RuleViolation::init()
{
    m_window = scope().window("ruleviolation", [this](const Widget& window) { wireWindow(window); });
    // The offer can change while the window is open, and the lists must follow.
    scope().on(game().violations().actionsChanged, [this] { loadReasons(); });
    scope().key("Ctrl+Y", [this] { show(); });
}

void RuleViolation::wireWindow(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["cancelButton"].onClick([this] { hide(); });
    window["reportButton"].onClick([this] { report(); });
    window["reasonList"].onChange("currentIndex", [this] { loadActions(); });
    // The actions may have arrived before the window existed, when loadReasons() returned early,
    // so the list is filled here.
    loadReasons();
}

int RuleViolation::reasonCount() const
{
    // Bounded by both sizes: 4 masks offer the first 4 reasons, and 30 masks offer just the 21
    // that have a text here.
    return int(std::min(game().violations().actions().size(), Reasons.size()));
}

void RuleViolation::loadReasons()
{
    if (!m_window.exists())
        return;
    // The choice is cleared before the rows change, so an old index cannot end up pointing at
    // another reason.
    m_window["reasonList"].setCurrentIndex(-1).setRows(
        std::span(Reasons).first(reasonCount()),
        [this](const Widget& row, const char* text) { row.setText(tr(text)); });
    if (!hasWindowAccess())
        hide();
}

void RuleViolation::loadActions()
{
    const int reason = m_window["reasonList"].currentIndex();
    // No reason chosen gives mask 0 and so an empty action list.
    const int allowed = reason < 0 ? 0 : game().violations().actions().at(reason);
    m_actions.clear();
    for (int action = 0; action < std::ssize(Actions); ++action) {
        // Bit n stands for action n: mask 5 has bits 0 and 2, which lists "Notation" and
        // "Banishment". m_actions then holds {0, 2}, because a row number no longer equals the
        // action's id.
        if (allowed & (1 << action))
            m_actions.push_back(action);
    }
    m_window["actionList"].setCurrentIndex(-1).setRows(
        m_actions, [this](const Widget& row, int action) { row.setText(tr(Actions[action])); });
}

void RuleViolation::show(const QString& target, const QString& statement)
{
    if (!game().isOnline() || !hasWindowAccess())
        return;
    if (!target.isEmpty())
        m_window["nameText"].setText(target);
    if (!statement.isEmpty())
        m_window["statementText"].setText(statement);
    m_window.show();
    m_window["commentText"].focus();
}

void RuleViolation::hide()
{
    m_window.hide();
    for (const char* field : {"nameText", "commentText", "statementText"})
        m_window[field].setText({});
    m_window["ipBanCheckBox"].setChecked(false);
}

void RuleViolation::report()
{
    const int actionRow = m_window["actionList"].currentIndex();
    const ViolationReport report{.target = m_window["nameText"].text(),
                                 .reason = m_window["reasonList"].currentIndex() + 1,
                                 .action = actionRow < 0 ? NoAction : m_actions[actionRow],
                                 .comment = m_window["commentText"].text(),
                                 .statement = m_window["statementText"].text(),
                                 .ipBanishment = m_window["ipBanCheckBox"].isChecked()};
    if (const char* objection = objectionTo(report)) {
        // The window stays open with its text, so the missing part can be filled in.
        gameScope().errorBox(tr("Error"), tr(objection));
        return;
    }
    game().violations().report(report);
    hide();
}

} // namespace velmo::ruleviolation
