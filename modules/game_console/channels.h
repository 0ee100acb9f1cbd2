#pragma once

#include "engine/core/scheduler.h"
#include "engine/world/chat.h"
#include "game_console/tabs.h"

#include <set>

namespace velmo::console {

class Console;

/// The name of a game master's tab for one reporter.
inline QString reportTabName(const QString& reporter)
{
    return reporter + "'...";
}

/// Keeps the tabs in step with the server's channels, and remembers which ones a character had open.
class Channels {
public:
    explicit Channels(Console& console) : m_console(console) {}

    void init();

    /// Joins the saved channels and the world chat.
    void rejoin();
    void save();

    Tab& addChannel(const ChatChannel& channel);
    /// Tells the server, and takes the tab off the bar.
    void close(const Tab& tab);
    /// A game master takes up a player's request.
    void processViolation(const QString& reporter, const QString& text);

    Tab* ownTab() const;
    int violationsChannelId() const { return m_violationsChannelId; }

private:
    void listenToViolations();

    Console& m_console;
    QString m_ownPrivateName;
    int m_violationsChannelId = -1;
    /// Joined without the player's asking, so their tabs do not take the selection.
    std::set<int> m_ignoredChannels;
    Timer m_rejoining;
};

} // namespace velmo::console
