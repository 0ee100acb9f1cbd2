/*
 * Builds creatures from script steps, and changes or removes them later. makeActor gives the
 * defaults, and addCreature and changeCreature lay name and value pairs over an actor through
 * setProperty, which tries setLooks for the outfit. A new actor goes to World::addActor, while a
 * change is sent as messages for just the parts that differ.
 */
#include "engine/core/format.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

// The index of a word is cast to CreatureType, as that in Facings is to Direction, so both lists
// must keep the order of their enums: "south" becomes Direction(2).
const QStringList Kinds{"player", "monster", "npc", "own", "summon", "hidden"};
const QStringList Facings{"north", "east", "south", "west"};

// Throws on an unknown word, as the -1 from indexOf would otherwise be cast to an enum.
int choice(const QStringList& choices, const QString& value)
{
    if (!choices.contains(value))
        throw StepError(format("\"%s\" is none of %s", value, choices.join(", ")));
    return int(choices.indexOf(value));
}

// False means that the name is no outfit property and the outfit is untouched, so setProperty goes
// on to its other names.
bool setLooks(const Catalog& catalog, Outfit& outfit, const QString& name, const QString& value)
{
    if (name == u"look") {
        outfit.type = catalog.id(ThingCategory::Creature, value);
    } else if (name == u"mount") {
        outfit.mount = catalog.id(ThingCategory::Creature, value);
    } else if (name == u"addons") {
        outfit.addons = quint8(toNumber(value));
    } else if (name == u"colors") {
        // The order is head, body, legs, feet. Past the end of a short list, value gives an empty
        // string instead of failing, and numbers after the fourth are ignored.
        const QStringList colors = value.split(u',');
        int index = 0;
        for (quint8* part : {&outfit.head, &outfit.body, &outfit.legs, &outfit.feet})
            *part = quint8(toNumber(colors.value(index++)));
    } else {
        return false;
    }
    return true;
}

void setProperty(const Catalog& catalog, Actor& actor, const QString& name, const QString& value)
{
    // Writes the field when the name matches, cast to the field's own type, and returns whether it
    // did. The chain of || below stops at the first match, so the error is reached when nothing
    // matched.
    const auto number = [&](QStringView property, auto& field) {
        if (name == property)
            field = static_cast<std::remove_reference_t<decltype(field)>>(toNumber(value));
        return name == property;
    };
    if (name == u"kind")
        actor.kind = CreatureType(choice(Kinds, value));
    else if (name == u"facing")
        actor.direction = Direction(choice(Facings, value));
    else if (!(setLooks(catalog, actor.outfit, name, value) || number(u"health", actor.healthPercent)
               || number(u"speed", actor.speed) || number(u"light", actor.light.radius)
               || number(u"passable", actor.passable) || number(u"skull", actor.marks.skull)
               || number(u"shield", actor.marks.shield) || number(u"emblem", actor.marks.emblem)
               || number(u"icon", actor.marks.icon) || number(u"roam", actor.roam) || number(u"follows", actor.follows)
               || number(u"damage", actor.damage)))
        throw StepError(format("a creature has no property \"%s\"", name));
}

Actor makeActor(World& world, const Step& step)
{
    Actor actor{{.name = step.text(0), .speed = 250}};
    actor.outfit = {world.catalog().id(ThingCategory::Creature, step.text(1))};
    // Each name gives its own colours.
    size_t colors = qHash(actor.name);
    // Each part takes what is left of the hash modulo the number of colours, then eight bits are
    // dropped: a hash of 1000 gives 1000, 3, 0 and 0 before the modulo. A "colors" property can
    // still replace the result.
    for (quint8* part : {&actor.outfit.head, &actor.outfit.body, &actor.outfit.legs, &actor.outfit.feet})
        *part = quint8(std::exchange(colors, colors >> 8) % (OutfitColorColumns * OutfitColorRows));
    return actor;
}

void addCreature(World& world, const Step& step)
{
    Actor actor = makeActor(world, step);
    actor.position = world.place(step, 2);
    for (const auto& [name, value] : properties(step, 3)) {
        // Accepted here and not in setProperty, so change-creature rejects an id as an unknown
        // property.
        if (name == u"id")
            actor.id = CreatureId(toNumber(value));
        else
            setProperty(world.catalog(), actor, name, value);
    }
    world.view().refreshTile(actor.position);
    world.addActor(actor);
}

void addNpc(World& world, const Step& step)
{
    Actor actor = makeActor(world, step);
    actor.kind = CreatureType::Npc;
    actor.position = step.has(3) ? world.place(step, 3) : world.terrain().takeSpot(true);
    actor.greeting = step.text(2, {});
    world.addActor(actor);
}

void changeCreature(World& world, const Step& step)
{
    Actor& actor = world.actorNamed(step.text(0));
    const Actor before = actor;
    for (const auto& [name, value] : properties(step, 1))
        setProperty(world.catalog(), actor, name, value);

    // Builds the same message from the old and the new state and compares the encoded forms. A
    // step that changes just the health sends CreatureHealth alone, and one that changes roam,
    // follows or damage sends nothing, as no message below carries them.
    const auto report = [&](auto describe) {
        if (protocol::encode(describe(before)) != protocol::encode(describe(actor)))
            world.sendAbout(actor, describe(actor));
    };
    report([](const Actor& one) { return server::CreatureTurn{one.id, one.direction}; });
    report([](const Actor& one) { return server::CreatureHealth{one.id, one.healthPercent}; });
    report([](const Actor& one) { return server::CreatureOutfit{one.id, one.outfit}; });
    report([](const Actor& one) { return server::CreatureSpeed{one.id, one.speed}; });
    report([](const Actor& one) { return server::CreatureLight{one.id, one.light}; });
    report([](const Actor& one) { return server::CreatureMarked{one.id, one.marks}; });
    report([](const Actor& one) { return server::CreatureKind{one.id, one.kind, one.passable}; });
}

void setUp(World& world)
{
    Rules& rules = world.rules();
    rules.step("creature NAME LOOK PLACE [PROPERTY...]", std::bind_front(addCreature, std::ref(world)));
    rules.step("npc NAME LOOK [GREETING] [PLACE]", std::bind_front(addNpc, std::ref(world)));
    rules.step("change-creature NAME PROPERTY...", std::bind_front(changeCreature, std::ref(world)));
    rules.step("remove-creature NAME", [&world](const Step& step) {
        // A script may recall a creature that is not out.
        const auto& actors = world.actors();
        if (std::ranges::any_of(actors, [&](const auto& entry) { return entry.second.name == step.text(0); }))
            world.removeActor(world.actorNamed(step.text(0)));
    });
    // The icons are sent without being stored in the actor, so changeCreature knows nothing of
    // them.
    rules.step("creature-icons NAME ICON CATEGORY COUNT", [&world](const Step& step) {
        const Actor& actor = world.actorNamed(step.text(0));
        world.sendAbout(actor, server::CreatureIcons{actor.id, quint8(step.integer(1)), quint8(step.integer(2)),
                                                     quint16(step.integer(3))});
    });
}

const Concern concern(setUp);

} // namespace

} // namespace velmo::sandbox
