/*
 * Runs the sandbox's side of a session: it holds the creatures, carries out their moves and
 * answers the client's requests. Requests come in through `receive` and go to the handlers, and
 * messages leave through `sendRaw` while a line is open. The world is built before anyone enters,
 * and `enter` and `leave` open and end a session on it. Moves go through `moveActor`, which keeps
 * the view in step.
 */
#include "tools/sandbox/world.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/world/protocol/login.h"
#include "engine/world/protocol/player.h"
#include "engine/world/protocol/talk.h"

namespace velmo::sandbox {
namespace {

constexpr quint16 PlayerSpeed = 400;

/// A creature that steps diagonally looks to the side.
Direction facing(Direction direction)
{
    // Relies on the order of the enumeration: the straight directions come first, then the eastern
    // diagonals.
    if (direction <= Direction::West)
        return direction;
    return direction <= Direction::SouthEast ? Direction::East : Direction::West;
}

} // namespace

std::vector<Concern::SetUp>& Concern::all()
{
    // Created at the first call, so the list exists even for code that runs during static
    // initialisation.
    static std::vector<SetUp> setUps;
    return setUps;
}

World::World(WorldSource& source)
    : m_source(source), m_terrain(source.catalog, source.mapFile), m_rules(source.scheduler, source.variables),
      m_scope(source.scheduler)
{
    // Comes before the set-ups, which get a world that already has its player. With no line open,
    // nothing is sent for it.
    m_player = &addActor({{.kind = CreatureType::Player, .position = m_terrain.start(), .speed = PlayerSpeed}});
    m_rules.trigger("start");
    for (const Concern::SetUp setUp : Concern::all())
        setUp(*this);
    m_rules.provide("player");
    for (const QString& script : source.scriptFiles)
        m_rules.load(script);
    // Comes last, because one script may use a variable that another sets.
    m_rules.checkReferences();
}

World::~World() = default;

void World::enter(const Character& character, Line line)
{
    // The line comes first, since `send` needs it. The client then learns its own id before tiles
    // and creatures arrive, and the start rules run once it has been told that the world is ready.
    m_line = std::move(line);
    m_source.variables["player"] = character.name;
    m_player->name = character.name;
    m_player->outfit = character.outfit;
    m_player->outfit.type = catalog().id(ThingCategory::Creature, character.look);
    stats.level = character.level;

    send(server::LoginAccepted{m_player->id, character.gameMaster});
    m_view.refresh();
    entering.raise();
    send(server::WorldReady{});
    m_rules.fireAll("start");
}

void World::leave()
{
    m_scope.clear();
    m_rules.cancelDelayed();
    // The line is emptied before it is closed, so whatever closing sets off finds the world
    // offline.
    if (const auto line = std::exchange(m_line, std::nullopt))
        line->close();
}

void World::receive(MessageReader& message)
{
    if (const protocol::Code code = message.u8(); !m_dispatcher.dispatch(code, message))
        log::fault("The sandbox has no handler for request %d", code);
}

void World::sendRaw(const QByteArray& message)
{
    if (m_line) {
        m_line->send(message);
        sent.raise(message);
    }
}

void World::tell(MessageMode mode, const QString& text)
{
    send(server::TextMessage{mode, text});
}

void World::sendStats()
{
    send(server::Stats{stats});
    // Rounded up, so that 1 of 500 health shows as 1 percent and not as 0. The creature message
    // goes out only when the percentage changes.
    const auto percent = quint8(std::ceil(100 * ratio(stats.health, stats.maxHealth)));
    if (std::exchange(m_player->healthPercent, percent) != percent)
        send(server::CreatureHealth{m_player->id, percent});
}

Actor* World::findActor(CreatureId id)
{
    const auto found = m_actors.find(id);
    return found == m_actors.end() ? nullptr : &found->second;
}

Actor& World::actorNamed(const QString& name)
{
    if (name == u"me")
        return *m_player;
    // From the highest id down, so of several creatures with one name the one with the highest id
    // is found.
    for (auto entry = m_actors.rbegin(); entry != m_actors.rend(); ++entry) {
        if (entry->second.name == name)
            return entry->second;
    }
    throw StepError(format("there is no creature \"%s\"", name));
}

Position World::place(const Step& step, int index)
{
    return parsePlace(step.text(index, "0,0"), m_player->position);
}

// An id of 0 asks for the next free one. A given id must not be in use.
Actor& World::addActor(Actor actor)
{
    while (actor.id == 0) {
        if (!m_actors.contains(++m_lastId))
            actor.id = m_lastId;
    }
    if (m_actors.contains(actor.id))
        throw StepError(format("the creature id %d is taken", actor.id));
    actor.home = actor.position;
    Actor& added = m_actors.emplace(actor.id, actor).first->second;
    m_view.refreshActor(added);
    return added;
}

void World::removeActor(const Actor& actor)
{
    if (&actor == m_player)
        throw StepError("the player cannot be removed");
    m_view.forgetActor(actor);
    // The id is copied because `actor` may be the very entry that is being erased.
    m_actors.erase(CreatureId(actor.id));
}

void World::stepActor(Actor& actor, Direction direction)
{
    const Position to = actor.position.translatedToDirection(direction);
    const WorldItemPtr ground = m_terrain.itemWith(to, ThingAttr::Ground);
    // Without ground the step costs what a default thing type says.
    const int groundCost = ground ? ground->type->groundCost : ThingType().groundCost;
    actor.direction = facing(direction);
    moveActor(actor, to, protocol::stepDuration(actor.speed, groundCost, direction > Direction::West));
}

void World::jumpActor(Actor& actor, Position to)
{
    moveActor(actor, to, 0ms);
}

void World::moveActor(Actor& actor, Position to, Millis duration)
{
    m_terrain.ensure(to);
    actor.position = to;
    actor.busyUntil = scheduler().now() + duration;
    const server::CreatureMove message{actor.id, to, actor.direction, quint16(duration.count())};
    if (&actor == m_player) {
        // The client needs the new tiles before it can place the player on them, so the move is
        // sent between tiles and creatures.
        m_view.refresh([&] { send(message); });
        playerMoved.raise();
        return;
    }
    if (m_view.covers(to))
        sendAbout(actor, message);
    // Shows a creature that has just come into view, or removes one that has walked out of it.
    m_view.refreshActor(actor);
}

bool World::isFree(Position position)
{
    return m_terrain.isWalkable(position) && std::ranges::none_of(m_actors, [&](const auto& entry) {
               return entry.second.position == position && !entry.second.passable;
           });
}

} // namespace velmo::sandbox
