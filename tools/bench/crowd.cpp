/*
 * Fills the map around the player with creatures and moves each one a random step every 400 ms.
 * The constructor needs a player in the game and at least one creature type. Timers and removals
 * belong to the scope, so the walking stops and the creatures leave the map with the Crowd; the
 * client has to outlive it.
 */
#include "tools/bench/crowd.h"

#include "engine/client/client.h"
#include "engine/core/format.h"
#include "engine/world/game.h"
#include "engine/world/map.h"
#include "engine/world/things.h"

namespace velmo::bench {
namespace {

constexpr int ReachX = 8;
constexpr int ReachY = 5;
constexpr Millis StepTime = 400ms;
constexpr int NameTagChannel = 86;
constexpr CreatureId FirstId = 0x70000000;

} // namespace

Crowd::Crowd(Client& client, int size)
    : m_client(client), m_center(client.game().localPlayer()->position), m_scope(client.scheduler())
{
    Map& map = client.game().map();
    const auto looks = client.things().types(ThingCategory::Creature);
    // The generator keeps its default seed, so runs of the same size start alike.
    const auto within = [this](int reach) { return std::uniform_int_distribution(-reach, reach)(m_random); };
    for (int index = 0; index < size; ++index) {
        const auto creature = std::make_shared<Creature>(client.things(), FirstId + CreatureId(index));
        creature->name = format("Walker [%d]", index);
        // Most are Pokémon, whose name tags have the most parts.
        if (index % 4 != 0)
            client.game().extendedMessage.raise(NameTagChannel, format("S|%d|M|fire|flying|3|60", creature->id()));
        creature->outfit = {.type = quint16(looks[size_t(index) % looks.size()]->id), .body = quint8(index % 133)};
        map.addCreature(creature, m_center.translated(within(ReachX), within(ReachY)));
        m_scope.onExit([&map, creature] { map.removeCreature(creature->id()); });
        // First steps are spread over one step time: with 200 creatures they start 2 ms apart, not
        // all in one frame.
        m_scope.after(StepTime * index / size, [this, creature] { step(creature); });
    }
}

void Crowd::step(const CreaturePtr& creature)
{
    Position next;
    // A creature at the border rolls again until it stays in range. This ends, because from any
    // place in range some neighbour is in range too.
    do {
        creature->direction = Direction(m_random() % 4);
        next = creature->position.translatedToDirection(creature->direction);
    } while (!next.isInRange(m_center, ReachX, ReachY));
    m_client.game().map().moveCreature(creature, next, m_client.scheduler().now(), StepTime);
    m_scope.after(StepTime, [this, creature] { step(creature); });
}

} // namespace velmo::bench
