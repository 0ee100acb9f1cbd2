#pragma once

#include "engine/world/local_player.h"
#include "engine/world/message_mode.h"
#include "engine/world/protocol/dispatcher.h"
#include "tools/sandbox/account.h"
#include "tools/sandbox/request_log.h"
#include "tools/sandbox/rules.h"
#include "tools/sandbox/terrain.h"
#include "tools/sandbox/view.h"

#include <random>
#include <typeindex>

namespace velmo::sandbox {

namespace client = protocol::client;
namespace server = protocol::server;

/// What a world is made from, and what outlasts it.
struct WorldSource {
    Scheduler& scheduler;
    Catalog catalog;
    QString mapFile;
    QStringList scriptFiles;
    Variables variables;
    RequestLog requests;
};

/// The world of one login: the map, its creatures and the one player. What they do is up to the concerns.
class World {
public:
    /// The connection, as far as the world needs it.
    struct Line {
        std::function<void(const QByteArray&)> send;
        Action close;
    };

    /// Throws `StepError`.
    explicit World(WorldSource& source);
    ~World();

    void enter(const Character& character, Line line);
    /// Closes the connection. The world stands still from then on.
    void leave();
    void receive(MessageReader& message);
    bool isOnline() const { return m_line.has_value(); }

    /// Dropped while the player is not there.
    template<typename Message>
    void send(const Message& message)
    {
        sendRaw(protocol::encode(message));
    }
    void sendRaw(const QByteArray& message);
    Event<QByteArray> sent;

    /// Sends only if the client knows the creature.
    template<typename Message>
    void sendAbout(const Actor& actor, const Message& message)
    {
        if (m_view.knows(actor))
            send(message);
    }

    void tell(MessageMode mode, const QString& text);

    /// Several concerns may handle one request. Without a handler it is only accepted and logged.
    template<typename Request, typename Handler = void (*)()>
    void on(Handler handler = [] {})
    {
        m_scope.on(part<Requests<Request>>().received, std::move(handler));
    }

    /// The world's one `Part`, made from the world on first use.
    template<typename Part>
    Part& part()
    {
        auto& slot = m_parts[typeid(Part)];
        if (!slot)
            slot = std::make_shared<Part>(*this);
        return *static_cast<Part*>(slot.get());
    }

    Scope& scope() { return m_scope; }
    Scheduler& scheduler() { return m_source.scheduler; }
    const Catalog& catalog() const { return m_source.catalog; }
    Rules& rules() { return m_rules; }
    /// The scripts' variables, which last until the sandbox ends.
    Variables& variables() { return m_source.variables; }
    Terrain& terrain() { return m_terrain; }
    View& view() { return m_view; }
    /// From 0 to one below `count`; the same run of numbers in every world.
    int random(int count) { return int(m_random() % unsigned(count)); }

    Actor& player() { return *m_player; }
    std::map<CreatureId, Actor>& actors() { return m_actors; }
    /// Null when there is none.
    Actor* findActor(CreatureId id);
    /// The newest creature of that name; "me" is the player. Throws `StepError`.
    Actor& actorNamed(const QString& name);
    /// A step's argument as a place; the player's own when it is left out.
    Position place(const Step& step, int index);

    /// Gives it an id unless it has one, and its position as its home.
    Actor& addActor(Actor actor);
    void removeActor(const Actor& actor);
    /// Both move it whatever stands there.
    void stepActor(Actor& actor, Direction direction);
    void jumpActor(Actor& actor, Position to);
    /// Walkable, with no creature in the way.
    bool isFree(Position position);

    PlayerStats stats;
    /// After a change of `stats`; the health bar follows.
    void sendStats();
    bool isDead() const { return stats.health <= 0; }

    /// The map has been sent: the time to describe the player.
    Event<> entering;
    Event<> playerMoved;

private:
    template<typename Request>
    struct Requests {
        explicit Requests(World& world)
        {
            world.m_source.requests.declare<Request>();
            world.m_dispatcher.on<Request>([this, &world](const Request& request) {
                world.m_source.requests.add(request);
                received.raise(request);
            });
        }

        Event<Request> received;
    };

    void moveActor(Actor& actor, Position to, Millis duration);

    WorldSource& m_source;
    std::optional<Line> m_line;
    Terrain m_terrain;
    View m_view{*this};
    std::map<CreatureId, Actor> m_actors;
    CreatureId m_lastId = 0;
    Actor* m_player = nullptr;
    std::minstd_rand m_random;
    protocol::Dispatcher m_dispatcher;
    std::map<std::type_index, std::shared_ptr<void>> m_parts;
    Rules m_rules;
    Scope m_scope;
};

/// One of these in a source file sets that file's concern up in every world:
/// `const Concern concern(setUp);` or, for a class made from the world, `const Concern concern(Concern::of<Class>);`.
class Concern {
public:
    using SetUp = void (*)(World&);

    explicit Concern(SetUp setUp) { all().push_back(setUp); }

    template<typename Part>
    static void of(World& world)
    {
        world.part<Part>();
    }

private:
    friend World;
    static std::vector<SetUp>& all();
};

} // namespace velmo::sandbox
