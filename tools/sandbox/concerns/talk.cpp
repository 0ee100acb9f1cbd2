/*
 * Carries text between the client and the rules. A line from the player is first offered to the
 * rules as "said", then echoed if it is speech on the map, and finally turned into a greeting or
 * an "asked" event for the nearest NPC. In the other direction, scripts talk under any name, show
 * messages in a chosen mode, or send text on an extended channel.
 */
#include "engine/world/protocol/talk.h"
#include "engine/core/format.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

constexpr int GreetingRange = 4;

/// In the order of `MessageMode`.
const QStringList ModeNames =
    QString("None Say Whisper Yell PrivateFrom PrivateTo Channel ChannelManagement ChannelHighlight NpcFrom NpcTo "
            "NpcFromStartBlock GamemasterBroadcast GamemasterChannel GamemasterPrivateFrom GamemasterTo BarkLow "
            "BarkLoud MonsterSay MonsterYell RVRChannel RVRAnswer RVRContinue Login Game Failure Status Warning Look "
            "Loot Red Blue Spell Market MoveUsed DamageDealed DamageReceived Heal Exp DamageOthers HealOthers "
            "ExpOthers TradeNpc Guild Party PartyManagement TutorialHint BeyondLast Report HotkeyUse")
        .split(u' ');

// Accepts a number as it stands or a name, whose place in ModeNames is its value: "Yell" is at
// index 3.
MessageMode parseMode(const QString& text)
{
    bool isNumber = false;
    const qsizetype number = text.toInt(&isNumber);
    if (!isNumber && !ModeNames.contains(text))
        throw StepError(format("there is no message mode \"%s\"", text));
    return MessageMode(isNumber ? number : ModeNames.indexOf(text));
}

// Tells which modes belong to a place: hear echoes these lines to the client, and speak gives them
// a position.
bool isSpokenOnMap(MessageMode mode)
{
    using enum MessageMode;
    constexpr std::array modes{Say,     Whisper,  Yell,       NpcFrom,     NpcFromStartBlock, Spell,
                               BarkLow, BarkLoud, MonsterSay, MonsterYell, MoveUsed};
    return std::ranges::count(modes, mode) > 0;
}

const Actor* nearestNpc(World& world)
{
    const Position player = world.player().position;
    const Actor* nearest = nullptr;
    for (const auto& [id, actor] : world.actors()) {
        // The strict comparison keeps the NPC met first when two are equally near.
        if (actor.kind == CreatureType::Npc && actor.position.isInRange(player, GreetingRange, GreetingRange)
            && (!nearest || actor.position.distance(player) < nearest->position.distance(player)))
            nearest = &actor;
    }
    return nearest;
}

void greet(World& world)
{
    const Actor* npc = nearestNpc(world);
    if (!npc)
        return;
    const QString answer = npc->greeting.isEmpty() ? format("Ola, %s!", world.player().name) : npc->greeting;
    world.send(
        server::Talk{.name = npc->name, .mode = MessageMode::NpcFrom, .text = answer, .position = npc->position});
    // Fired after the greeting is sent, so whatever a rule answers comes after it.
    world.rules().fire("greet", {npc->name});
}

void hear(World& world, const client::Talk& line)
{
    // NpcTo lines are not echoed but still reach rules and NPCs. Other modes that are not spoken
    // on the map are dropped.
    const bool aloud = isSpokenOnMap(line.mode);
    if (!aloud && line.mode != MessageMode::NpcTo)
        return;
    // A line that a rule takes is a command, and so is one that looks like it: nobody hears those.
    const bool isCommand = world.rules().fire("said", {line.text}) || line.text.startsWith(u'#');
    // The rules are asked before the '#' test, so they also see lines that start with it.
    if (aloud && !isCommand) {
        const Actor& player = world.player();
        world.send(server::Talk{player.name, quint16(world.stats.level), line.mode, line.text, 0, player.position});
    }
    // The whole line must match, in any case: "Hi" greets, while "hi there" is asked. This branch
    // does not look at isCommand, so a greeting that a rule took still gets its answer. Questions
    // are lowered before they reach the rules.
    if (QStringList{"hi", "hello", "oi", "ola"}.contains(line.text, Qt::CaseInsensitive))
        greet(world);
    else if (const Actor* npc = nearestNpc(world); npc && !isCommand)
        world.rules().fire("asked", {npc->name, line.text.toLower()});
}

void speak(World& world, const Step& step)
{
    server::Talk line{.name = step.text(0) == u"me" ? world.player().name : step.text(0),
                      .level = quint16(step.integer(4, 0)),
                      .mode = parseMode(step.text(1)),
                      .text = step.text(2),
                      .channelId = quint16(step.integer(3, 0))};
    if (isSpokenOnMap(line.mode)) {
        // The player's tile is the fallback for a name that no actor bears. If several actors
        // share the name, the last one visited gives the position.
        line.position = world.player().position;
        for (const auto& [id, actor] : world.actors()) {
            if (actor.name == line.name)
                line.position = actor.position;
        }
    }
    world.send(line);
}

void setUp(World& world)
{
    world.on<client::Talk>(std::bind_front(hear, std::ref(world)));
    world.on<client::Extended>([&world](const client::Extended& request) {
        world.rules().fire("sent", {QString::number(request.channel), request.text});
    });

    Rules& rules = world.rules();
    rules.trigger("sent CHANNEL PATTERN");
    rules.trigger("said PATTERN");
    rules.trigger("greet NPC");
    rules.trigger("asked NPC PATTERN");
    rules.step("server CHANNEL TEXT", [&world](const Step& step) {
        // Checked before narrowing to quint8, where 256 would turn into 0.
        if (step.integer(0) < 0 || step.integer(0) > 255)
            throw StepError("a channel is a number from 0 to 255");
        world.send(server::Extended{quint8(step.integer(0)), step.text(1)});
    });
    rules.step("message MODE TEXT", [&world](const Step& step) { world.tell(parseMode(step.text(0)), step.text(1)); });
    rules.step("talk NAME MODE TEXT [CHANNEL] [LEVEL]", std::bind_front(speak, std::ref(world)));
}

const Concern concern(setUp);

} // namespace

} // namespace velmo::sandbox
