/*
 * Holds the player's stats for the client: they are sent on entering the world and again after a
 * script changes them. The states and blessings steps store nothing and pass their bits straight
 * to the client. Mount requests get no direct answer here; they become events that rules may react
 * to.
 */
#include "engine/world/protocol/player.h"
#include "engine/core/format.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

void changeStats(World& world, const Step& step)
{
    // The table can hold only qint32 members, so levelPercent, which is narrowed to quint8, and
    // experience, which is assigned without narrowing, have their own branches.
    static const QHash<QString, qint32 PlayerStats::*> fields{
        {"health", &PlayerStats::health},
        {"maxHealth", &PlayerStats::maxHealth},
        {"mana", &PlayerStats::mana},
        {"maxMana", &PlayerStats::maxMana},
        {"level", &PlayerStats::level},
        {"freeCapacity", &PlayerStats::freeCapacity},
        {"totalCapacity", &PlayerStats::totalCapacity},
    };
    // Values are stored one by one and sent together at the end. An unknown name throws, so
    // sendStats is not reached.
    for (const auto& [name, value] : properties(step, 0)) {
        if (name == u"experience")
            world.stats.experience = toNumber(value);
        else if (name == u"levelPercent")
            world.stats.levelPercent = quint8(toNumber(value));
        else if (fields.contains(name))
            world.stats.*fields[name] = qint32(toNumber(value));
        else
            throw StepError(format("the player has no stat \"%s\"", name));
    }
    world.sendStats();
}

void setUp(World& world)
{
    world.scope().on(world.entering, [&world] {
        world.send(server::BasicData{.premium = true});
        world.sendStats();
    });
    world.on<client::Mount>(
        [&world](const client::Mount& request) { world.rules().fire(request.mounted ? "mount" : "dismount", {}); });

    Rules& rules = world.rules();
    rules.trigger("mount");
    rules.trigger("dismount");
    rules.step("stats PROPERTY...", std::bind_front(changeStats, std::ref(world)));
    rules.step("states BITS", [&world](const Step& step) { world.send(server::States{quint32(step.number(0))}); });
    rules.step("blessings BITS",
               [&world](const Step& step) { world.send(server::Blessings{quint32(step.number(0))}); });
}

const Concern concern(setUp);

} // namespace

} // namespace velmo::sandbox
