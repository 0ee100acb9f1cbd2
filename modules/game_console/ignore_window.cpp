/*
 * Shows a window in which the player edits a copy of the communication settings. Check boxes and
 * name lists write to that draft, and only the save button hands it to IgnoreLists, which stores
 * it; cancelling or closing leaves the lists untouched.
 */
#include "game_console/ignore_window.h"

#include "gamelib/module.h"

namespace velmo::console {
namespace {

constexpr std::pair<const char*, bool CommunicationSettings::*> CheckBoxes[] = {
    {"checkboxUseIgnoreList", &CommunicationSettings::useIgnoreList},
    {"checkboxUseWhiteList", &CommunicationSettings::useWhiteList},
    {"checkboxIgnorePrivateMessages", &CommunicationSettings::privateMessages},
    {"checkboxIgnoreYelling", &CommunicationSettings::yelling},
    {"checkboxAllowVIPs", &CommunicationSettings::allowVIPs},
};

} // namespace

/// One list of names and the ids of its widgets.
struct IgnoreWindow::Column {
    // A pointer to member, so that wire can pick the same list from the draft and from the saved
    // settings.
    QStringList CommunicationSettings::*names;
    const char* list;
    const char* field;
    const char* addButton;
    const char* removeButton;
};

void IgnoreWindow::show()
{
    // A second call while the window is open must not reset the draft that is being edited.
    if (m_window)
        return;
    // Has to come before the widgets are wired, as they take their first values from the draft.
    m_draft = m_lists.settings();
    // Not on the game screen, so that it stays when the game ends.
    m_window = m_module.scope().create("communicationwindow", m_module.ui().root());
    // The box is set before its handler is attached, so the first value does not come back as a
    // change.
    for (const auto& [id, field] : CheckBoxes)
        m_window[id].setChecked(m_draft.*field).onToggle([this, field = field](bool on) { m_draft.*field = on; });
    wire({&CommunicationSettings::ignoredPlayers, "ignoreList", "ignoreNameEdit", "buttonIgnoreAdd",
          "buttonIgnoreRemove"});
    wire({&CommunicationSettings::whitelistedPlayers, "whiteList", "whitelistNameEdit", "buttonWhitelistAdd",
          "buttonWhitelistRemove"});

    const Action close = [this] { m_window.destroy(); };
    m_window["buttonCancel"].onClick(close);
    m_window["buttonSave"].onClick([this, close] {
        m_lists.set(m_draft);
        close();
    });
    m_window.onClose(close).present();
}

void IgnoreWindow::wire(const Column& column)
{
    // The handlers below keep this reference after wire returns. It stays valid because the draft
    // is a member and show assigns to it in place.
    QStringList& names = m_draft.*column.names;
    const QStringList& saved = m_lists.settings().*column.names;
    const Widget list = m_window[column.list];
    const Widget field = m_window[column.field];
    const Action draw = [list, &names] {
        list.setRows(names, [](const Widget& row, const QString& name) { row.setText(name); });
    };
    // Compares with regard to case, so "ann" may join "Ann" in the draft; IgnoreLists::set then
    // keeps just the first.
    const Action add = [field, draw, &names, &saved] {
        const QString name = field.text();
        if (name.isEmpty() || saved.contains(name) || names.contains(name))
            return;
        names << name;
        field.setText({});
        draw();
    };
    field.onEnter(add);
    m_window[column.addButton].onClick(add);
    m_window[column.removeButton].onClick([list, draw, &names] {
        names.removeAt(list.currentIndex());
        list.setCurrentIndex(-1);
        draw();
    });
    draw();
}

} // namespace velmo::console
