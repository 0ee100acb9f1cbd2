/*
 * Plays the server's side of chat. Steps fill m_rooms with channels and their lines; joining a
 * channel starts a timer that lets the regulars speak in turn, and leaving cancels it. What the
 * player says goes through hear(), which fires the triggers by which scripts can reply.
 */
#include "engine/core/format.h"
#include "engine/world/chat.h"
#include "engine/world/protocol/chat.h"
#include "engine/world/protocol/talk.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

// This id is not put into m_rooms here, so joining it starts no chatter unless a script defines a
// channel with the same number.
constexpr quint16 OwnChannel = 100;
constexpr Millis ChatterPeriod = 9s;

/// Chat channels with their regulars, and private talk.
class Channels {
public:
    explicit Channels(World& world) : m_world(world)
    {
        answerRequests();
        defineSteps();
    }

private:
    struct Line {
        server::Talk talk;
        /// The variable that tells whether the speaker is online: the line is said only while it is "1".
        QString online;
    };
    struct Room {
        QString name;
        /// What the regulars say, in turn.
        std::deque<Line> chatter;
        /// Runs while the player is in the channel.
        Timer life;
    };

    void answerRequests()
    {
        m_world.on<client::RequestChannels>([this] { list(); });
        m_world.on<client::JoinChannel>([this](const client::JoinChannel& request) { join(request.id); });
        m_world.on<client::LeaveChannel>([this](const client::LeaveChannel& request) { leave(request.id); });
        m_world.on<client::Talk>([this](const client::Talk& line) { hear(line); });
        // Registered without a handler: closing that channel changes nothing in this class.
        m_world.on<client::CloseNpcChannel>();
        m_world.on<client::OpenPrivateChannel>([this](const client::OpenPrivateChannel& request) {
            m_world.send(server::PrivateChannelOpened{request.partner});
        });
        m_world.on<client::OpenOwnChannel>([this] {
            m_world.send(server::OwnChannelOpened{{OwnChannel, format("Canal de %s", m_world.player().name)}});
        });
        // No member list is kept; inviting and excluding only confirm themselves with a status
        // text.
        m_world.on<client::InviteToOwnChannel>([this](const client::InviteToOwnChannel& request) {
            m_world.tell(MessageMode::Status, format("%s recebeu o convite para o seu canal.", request.name));
        });
        m_world.on<client::ExcludeFromOwnChannel>([this](const client::ExcludeFromOwnChannel& request) {
            m_world.tell(MessageMode::Status, format("%s saiu do seu canal.", request.name));
        });
    }

    void defineSteps()
    {
        Rules& rules = m_world.rules();
        rules.trigger("join CHANNEL");
        rules.trigger("posted CHANNEL PATTERN");
        rules.trigger("told NAME PATTERN");
        // The room is created on first use, so "channel" and "chatter" steps may come in either
        // order, and a repeated "channel" renames the room but keeps its lines.
        rules.step("channel ID NAME", [this](const Step& step) { m_rooms[step.integer(0)].name = step.text(1); });
        rules.step("chatter CHANNEL NAME LEVEL TEXT [ONLINE]", [this](const Step& step) {
            m_rooms[step.integer(0)].chatter.push_back(
                {{step.text(1), quint16(step.integer(2)), MessageMode::Channel, step.text(3), quint16(step.integer(0))},
                 step.text(4, {})});
        });
        rules.step("open-channel ID", [this](const Step& step) { join(quint16(step.integer(0))); });
        rules.step("close-channel ID", [this](const Step& step) {
            // The chatter is stopped here as well, since this closing starts at the server and
            // does not wait for the client's own leave request.
            leave(step.integer(0));
            m_world.send(server::ChannelClosed{quint16(step.integer(0))});
        });
    }

    void list()
    {
        server::ChannelList list;
        for (const auto& [id, room] : m_rooms)
            list.channels.push_back({quint16(id), room.name});
        list.channels.push_back({ChatChannel::OwnId, "Meu canal privado"});
        m_world.send(list);
    }

    void join(quint16 id)
    {
        if (const auto found = m_rooms.find(id); found != m_rooms.end()) {
            Room& room = found->second;
            m_world.send(server::ChannelOpened{{id, room.name}});
            room.life = m_world.scope().every(ChatterPeriod, [this, &room] { chat(room); });
        }
        // Fired after the channel has been opened, so that whatever a script sends in reply
        // follows the opening. It is fired for ids without a room too.
        m_world.rules().fire("join", {QString::number(id)});
    }

    // Only the timer stops. The order of the lines is kept, so the regulars go on where they were
    // when the player returns.
    void leave(int id)
    {
        if (const auto found = m_rooms.find(id); found != m_rooms.end())
            found->second.life.cancel();
    }

    /// The next line whose speaker is online; one who has left (a kick, say) says nothing until he is back.
    void chat(Room& room)
    {
        // Each line is tried at most once per call. If the first speaker is offline and the second
        // online, the second speaks and the third is next in turn. With nobody online, or no lines
        // at all, the call ends silently.
        for (size_t tried = 0; tried < room.chatter.size(); ++tried) {
            // A copy, because the rotation below moves the elements.
            const Line line = room.chatter.front();
            std::ranges::rotate(room.chatter, room.chatter.begin() + 1);
            if (line.online.isEmpty() || m_world.variables().value(line.online) == u"1") {
                m_world.send(line.talk);
                return;
            }
        }
    }

    void hear(const client::Talk& line)
    {
        using enum MessageMode;
        // Private lines are not sent back to the player; they only fire the trigger, with the
        // receiver's name.
        if (line.mode == PrivateTo || line.mode == RVRAnswer) {
            m_world.rules().fire("told", {line.receiver, line.text});
        } else if (line.mode == Channel || line.mode == GamemasterChannel || line.mode == GamemasterBroadcast) {
            // The player's own line returns under his name and level before the trigger fires, so
            // a scripted reply comes after it.
            m_world.send(server::Talk{m_world.player().name, quint16(m_world.stats.level), line.mode, line.text,
                                      line.channelId});
            m_world.rules().fire("posted", {QString::number(line.channelId), line.text});
        }
    }

    World& m_world;
    // The chatter timers hold references to rooms, which stay valid because a map does not move
    // its elements when others are added.
    std::map<int, Room> m_rooms;
};

const Concern concern(Concern::of<Channels>);

} // namespace

} // namespace velmo::sandbox
