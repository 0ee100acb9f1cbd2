/*
 * Keeps the ignore list, the white list and their switches in memory, copies them to and from the
 * settings store, and decides which lines are dropped. The two tables pair each stored key with
 * its field, and load and save both walk them, so a new row is enough to have a field read and
 * written.
 */
#include "game_console/ignore_lists.h"

#include "engine/core/settings.h"
#include "game_console/speak_styles.h"

namespace velmo::console {
namespace {

constexpr std::pair<const char*, bool CommunicationSettings::*> Switches[] = {
    {"UseIgnoreList", &CommunicationSettings::useIgnoreList},
    {"UseWhiteList", &CommunicationSettings::useWhiteList},
    {"IgnorePrivateMessages", &CommunicationSettings::privateMessages},
    {"IgnoreYelling", &CommunicationSettings::yelling},
    {"AllowVIPs", &CommunicationSettings::allowVIPs},
};

constexpr std::pair<const char*, QStringList CommunicationSettings::*> Lists[] = {
    {"IgnorePlayers", &CommunicationSettings::ignoredPlayers},
    {"WhitelistedPlayers", &CommunicationSettings::whitelistedPlayers},
};

// Keeps the first spelling and the order: "Ann", "Bob", "ann" becomes "Ann", "Bob".
QStringList withoutRepeats(const QStringList& names)
{
    QStringList kept;
    for (const QString& name : names) {
        if (!kept.contains(name, Qt::CaseInsensitive))
            kept << name;
    }
    return kept;
}

} // namespace

void IgnoreLists::load()
{
    for (const auto& [key, field] : Switches)
        m_settings.*field = m_store.boolean(key);
    for (const auto& [key, field] : Lists)
        m_settings.*field = m_store.list(key);
}

void IgnoreLists::save()
{
    for (const auto& [key, field] : Switches)
        m_store.set(key, m_settings.*field);
    for (const auto& [key, field] : Lists)
        m_store.setList(key, m_settings.*field);
}

void IgnoreLists::set(CommunicationSettings settings)
{
    m_settings = std::move(settings);
    for (const auto& [key, field] : Lists)
        m_settings.*field = withoutRepeats(m_settings.*field);
    save();
}

bool IgnoreLists::isIgnored(const QString& name) const
{
    return m_settings.ignoredPlayers.contains(name, Qt::CaseInsensitive);
}

bool IgnoreLists::isWhitelisted(const QString& name) const
{
    return m_settings.whitelistedPlayers.contains(name, Qt::CaseInsensitive);
}

void IgnoreLists::add(QStringList& names, const QString& name)
{
    if (!names.contains(name, Qt::CaseInsensitive))
        names << name;
    save();
}

void IgnoreLists::remove(QStringList& names, const QString& name)
{
    // Takes out every spelling of the name, since load does not remove repeats from the stored
    // lists.
    names.removeIf([&](const QString& entry) { return entry.compare(name, Qt::CaseInsensitive) == 0; });
    save();
}

// A line goes only if its speaker is filtered and the line is of an unwanted kind or the speaker
// is ignored. With the white list on, those who are neither on it nor an allowed VIP are filtered;
// otherwise useIgnoreList filters everybody. So with just useIgnoreList and yelling on, all yells
// go, while plain talk goes only from ignored names.
bool IgnoreLists::drops(const QString& speaker, MessageMode mode, const SpeakStyle& style, bool isVip) const
{
    const bool isFiltered = m_settings.useWhiteList ? !isWhitelisted(speaker) && !(m_settings.allowVIPs && isVip)
                                                    : m_settings.useIgnoreList;
    const bool isUnwantedKind = (m_settings.yelling && mode == MessageMode::Yell)
                                || (m_settings.privateMessages && style.isPrivate && !isFromNpc(mode));
    return isFiltered && (isUnwantedKind || isIgnored(speaker));
}

} // namespace velmo::console
