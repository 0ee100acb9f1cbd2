#pragma once

#include "gamelib/speak_style.h"

#include <QStringList>

namespace velmo {
class Settings;
}

namespace velmo::console {

struct CommunicationSettings {
    bool useIgnoreList = false;
    bool useWhiteList = false;
    /// These two are dropped when they come from a filtered player.
    bool privateMessages = false;
    bool yelling = false;
    /// VIPs pass the white list.
    bool allowVIPs = false;
    QStringList ignoredPlayers;
    QStringList whitelistedPlayers;
};

/// Whom the player does not want to hear. Names are compared without regard to case, and every change goes
/// into the settings at once.
class IgnoreLists {
public:
    explicit IgnoreLists(Settings& store) : m_store(store) { load(); }

    void load();
    void save();

    const CommunicationSettings& settings() const { return m_settings; }
    /// A name that repeats is entered once.
    void set(CommunicationSettings settings);

    bool isIgnored(const QString& name) const;
    bool isWhitelisted(const QString& name) const;
    void addIgnoredPlayer(const QString& name) { add(m_settings.ignoredPlayers, name); }
    void removeIgnoredPlayer(const QString& name) { remove(m_settings.ignoredPlayers, name); }
    void addWhitelistedPlayer(const QString& name) { add(m_settings.whitelistedPlayers, name); }
    void removeWhitelistedPlayer(const QString& name) { remove(m_settings.whitelistedPlayers, name); }

    /// Whether another creature's line is shown nowhere.
    bool drops(const QString& speaker, MessageMode mode, const SpeakStyle& style, bool isVip) const;

private:
    void add(QStringList& names, const QString& name);
    void remove(QStringList& names, const QString& name);

    Settings& m_store;
    CommunicationSettings m_settings;
};

} // namespace velmo::console
