/*
 * Runs fights between the player and the creatures. Requests and steps choose the one target
 * through aim(), which starts a chase timer where needed, while a slower timer runs the rounds of
 * blows. Both timers get the target from target(), which drops it once it is out of sight or on
 * another floor. A creature without health goes through defeat(), which leaves a corpse and
 * schedules its return; the player's end goes through die().
 */
#include "engine/core/format.h"
#include "engine/world/protocol/character.h"
#include "engine/world/protocol/player.h"
#include "tools/sandbox/concerns/items.h"
#include "tools/sandbox/concerns/walking.h"

namespace velmo::sandbox {
namespace {

constexpr Millis Round = 1s;
constexpr Millis ChaseBeat = 50ms;
constexpr Millis RespawnTime = 20s;
constexpr int AttackRange = 4;
constexpr int Reward = 120;
constexpr QRgb Red = 0xffe04848;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;

/// Attacking and following, the blows of fierce creatures, and death.
class Combat {
public:
    explicit Combat(World& world) : m_world(world)
    {
        world.on<client::Attack>([this](const client::Attack& request) { aim(request.creatureId, true); });
        world.on<client::Follow>([this](const client::Follow& request) { aim(request.creatureId, false); });
        world.on<client::CancelAttackAndFollow>([this] { aim(0, false); });
        // The scope is asked for inside the handler, so the timer belongs to the one that is
        // current when the world is entered.
        world.scope().on(world.entering, [this] { m_world.scope().every(Round, [this] { fightRound(); }); });
        keepModes();

        world.rules().trigger("defeat NAME [PLACE]");
        world.rules().step("clear-target", [this](const Step&) { clearTarget(); });
        world.rules().step("attack-nearest VARIABLE", [this](const Step& step) { attackNearest(step.text(0)); });
        world.rules().step("die [TYPE] [PENALTY]", [this](const Step& step) {
            die({quint8(step.integer(0, 0)), quint8(step.integer(1, 100))});
        });
    }

private:
    /// Of the three, only chasing makes a difference here.
    void keepModes()
    {
        m_world.on<client::SetFightMode>();
        m_world.on<client::SetSafeFight>();
        m_world.on<client::SetChaseMode>([this](const client::SetChaseMode& request) {
            m_chaseMode = request.mode;
            // Aiming at the same target again applies the new mode at once: it starts or stops the
            // chase.
            aim(m_target, m_attacking);
        });
        m_world.rules().step("modes FIGHT CHASE SAFE", [this](const Step& step) {
            m_chaseMode = ChaseMode(step.integer(1));
            m_world.send(server::Modes{{FightMode(step.integer(0)), m_chaseMode, step.integer(2) != 0}});
        });
    }

    // Replaces the target and cancels the old chase before deciding on a new one. Following always
    // chases, attacking only in the mode ChaseOpponent. For an NPC, clearTarget() calls back into
    // this method, but with attacking false, so it cannot come to the same branch again.
    void aim(CreatureId id, bool attacking)
    {
        m_target = id;
        m_attacking = attacking;
        m_chase.cancel();
        const Actor* actor = m_world.findActor(id);
        if (actor && attacking && actor->kind == CreatureType::Npc) {
            m_world.tell(MessageMode::Failure, "Voce nao pode atacar esta criatura.");
            clearTarget();
        } else if (actor && (!attacking || m_chaseMode == ChaseOpponent)) {
            m_chase = m_world.scope().every(ChaseBeat, [this] { chase(); });
        }
    }

    /// The wild creature in sight that is nearest the player, on the same floor; its name goes into the variable, or
    /// "" when there is none.
    void attackNearest(const QString& variable)
    {
        const Position from = m_world.player().position;
        const Actor* nearest = nullptr;
        // Counts a diagonal step as one: a creature 3 tiles east and 2 south is 3 away. Of equally
        // near ones the first found is kept.
        const auto distance = [&](const Actor& actor) {
            return std::max(std::abs(actor.position.x - from.x), std::abs(actor.position.y - from.y));
        };
        for (const auto& [id, actor] : m_world.actors()) {
            if (actor.kind == CreatureType::Monster && actor.position.z == from.z && m_world.view().knows(actor)
                && (!nearest || distance(actor) < distance(*nearest)))
                nearest = &actor;
        }
        // Set even when nothing was found, so that a name from an earlier search does not linger
        // in the variable.
        m_world.rules().run({"set", {variable, nearest ? nearest->name : QString()}});
        if (nearest)
            aim(nearest->id, true);
    }

    // For a target that ends on the server's side, where the client has to be told. The client's
    // own cancel request goes straight to aim() and gets no message back.
    void clearTarget()
    {
        aim(0, false);
        m_world.send(server::ClearTarget{});
    }

    /// Null, and the client is told, once the target is out of sight.
    Actor* target()
    {
        Actor* actor = m_world.findActor(m_target);
        if (actor && m_world.view().knows(*actor) && actor->position.z == m_world.player().position.z)
            return actor;
        // clearTarget() sets the target to 0, so the client is told once and not again on every
        // beat.
        if (m_target != 0)
            clearTarget();
        return nullptr;
    }

    void chase()
    {
        Actor& player = m_world.player();
        const Actor* leader = target();
        // The beat only sets how often this is checked; a new step waits until the last one is
        // over. The player stops within one tile of the leader.
        if (leader && player.busyUntil <= m_world.scheduler().now()
            && !player.position.isInRange(leader->position, 1, 1))
            stepTowards(m_world, player, leader->position);
    }

    void fightRound()
    {
        // The player strikes first, so a creature that falls to this blow is already removed and
        // does not hit back in the same round.
        const Position player = m_world.player().position;
        Actor* prey = target();
        if (prey && m_attacking && prey->kind == CreatureType::Monster && !m_world.isDead()
            && prey->position.isInRange(player, AttackRange, AttackRange))
            strike(*prey);
        for (const auto& [id, actor] : m_world.actors()) {
            // Death is tested again for each creature, because an earlier one in this loop may
            // have dealt the last blow.
            if (actor.damage > 0 && !m_world.isDead() && actor.position.isInRange(player, 1, 1))
                suffer(actor);
        }
    }

    void showHit(Position position, int damage)
    {
        m_world.send(server::Effect{position, m_world.catalog().id(ThingCategory::Effect, "hit")});
        m_world.send(server::AnimatedText{position, Red, QString::number(damage)});
    }

    void strike(Actor& prey)
    {
        // Limited to the health that is left: a blow of 20 against 10 percent takes 10, so the
        // health ends at exactly 0, which the test for defeat below needs.
        const int damage = std::min<int>(15 + m_world.random(15), prey.healthPercent);
        prey.healthPercent -= damage;
        m_world.send(server::Missile{m_world.player().position, prey.position,
                                     m_world.catalog().id(ThingCategory::Missile, "electric")});
        showHit(prey.position, damage);
        m_world.send(server::CreatureHealth{prey.id, prey.healthPercent});
        m_world.tell(MessageMode::DamageDealed, format("%s perdeu %d pontos de vida.", prey.name, damage));
        if (prey.healthPercent == 0)
            defeat(prey);
    }

    // Takes a copy, which stays usable after removeActor() for the corpse and the trigger, and
    // later becomes the creature that returns.
    void defeat(Actor fallen)
    {
        clearTarget();
        m_world.removeActor(fallen);
        leaveCorpse(fallen);
        m_world.stats.experience += Reward;
        m_world.sendStats();
        m_world.send(server::AnimatedText{m_world.player().position, White, QString::number(Reward)});
        m_world.tell(MessageMode::Exp, format("Voce ganhou %d pontos de experiencia.", Reward));
        const Position at = fallen.position;
        m_world.rules().fire("defeat", {fallen.name, format("%d,%d,%d", at.x, at.y, at.z)});

        // These resets must come before the timer is set, since the lambda captures the creature
        // as it is at that moment.
        fallen.id = 0;
        fallen.healthPercent = 100;
        m_world.scope().after(RespawnTime, [this, fallen]() mutable {
            fallen.position = m_world.isFree(fallen.home) ? fallen.home : freeTileNear(m_world, fallen.home);
            m_world.addActor(fallen);
        });
    }

    void leaveCorpse(const Actor& fallen)
    {
        Items& items = m_world.part<Items>();
        const WorldItemPtr corpse = m_world.catalog().item("remains");
        // item() builds a new object on each call, so the name and the fixed state change this
        // corpse alone.
        corpse->name = fallen.name + " desmaiado";
        corpse->fixed = true;
        items.place(corpse, fallen.position);
        items.store(m_world.catalog().item("coin", 1 + m_world.random(20)), corpse);
        // The lambda shares ownership of the corpse until it is taken away. Containers are checked
        // after that, in case the player still has it open.
        m_world.scope().after(RespawnTime, [this, &items, corpse] {
            items.take(corpse);
            m_world.part<OpenContainers>().closeOutOfReach();
        });
    }

    void suffer(const Actor& attacker)
    {
        // With 12 health left, a blow of 30 takes 12, so health does not fall below zero.
        const int damage = std::min(attacker.damage, m_world.stats.health);
        m_world.stats.health -= damage;
        m_world.sendAbout(attacker, server::CreatureSquare{attacker.id, Black});
        showHit(m_world.player().position, damage);
        m_world.tell(MessageMode::DamageReceived, format("%s tirou %d pontos da sua vida.", attacker.name, damage));
        // die() sends the stats itself, so they are sent here only while the player lives.
        if (m_world.isDead())
            die({});
        else
            m_world.sendStats();
    }

    void die(const server::Death& death)
    {
        // Already 0 after a blow, but the "die" step can come at any health. The client gets the
        // empty health before the death message.
        m_world.stats.health = 0;
        m_world.sendStats();
        clearTarget();
        m_world.send(death);
    }

    World& m_world;
    CreatureId m_target = 0;
    bool m_attacking = false;
    ChaseMode m_chaseMode = DontChase;
    Timer m_chase;
};

const Concern concern(Concern::of<Combat>);

} // namespace

} // namespace velmo::sandbox
