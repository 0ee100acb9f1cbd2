/*
 * Registers an outline shader, a tint shader and a looping effect for each row of a colour table,
 * then keeps creatures' decorations in step with their skull values. Map events and a sweep over
 * nearby creatures all end in apply(), which compares the skull with what the creature already
 * shows and swaps only on a difference. No list of decorated creatures is kept: the outline's
 * shader name on the creature is the state.
 */
#include "game_velmoaura/aura.h"

#include "engine/core/resources.h"
#include "engine/render/attached_effects.h"
#include "engine/render/shaders.h"
#include "engine/ui/graphics.h"
#include "engine/world/map.h"

VELMO_MODULE(game_velmoaura, velmo::velmoaura::Aura)

namespace velmo::velmoaura {
namespace {

constexpr int EFEITO_AURA = 823;
constexpr int ID_BASE = 9100;
// It has no row in CORES, so it gets an outline but no tint and no effect, and isAura() has to
// name it separately.
constexpr int ARCO_IRIS = 30;
constexpr QLatin1StringView OutlinePrefix("Velmo Aura ");

struct TypeColor {
    int skull, red, green, blue;
};

constexpr TypeColor CORES[] = {
    {11, 199, 184, 189}, // normal
    {12, 255, 0, 0},     // fire
    {13, 153, 64, 37},   // fighting
    {14, 0, 0, 255},     // water
    {15, 205, 235, 255}, // flying
    {16, 62, 204, 36},   // grass
    {17, 120, 0, 222},   // poison
    {18, 255, 251, 0},   // electric
    {19, 169, 112, 44},  // ground
    {20, 196, 71, 207},  // psychic
    {21, 72, 24, 11},    // rock
    {22, 175, 230, 255}, // ice
    {23, 135, 171, 81},  // bug
    {24, 72, 30, 171},   // dragon
    {25, 107, 80, 157},  // ghost
    {26, 63, 63, 63},    // dark
    {27, 147, 147, 147}, // steel
    {28, 254, 183, 220}, // fairy
};

QString outlineName(int skull)
{
    return OutlinePrefix + QString::number(skull);
}

QString tintName(int skull)
{
    return format("Velmo Tinta %d", skull);
}

bool isAura(int skull)
{
    return skull == ARCO_IRIS || std::ranges::count(CORES, skull, &TypeColor::skull) > 0;
}

/// The skull value whose aura it shows, or 0. Its shader tells, and so this outlasts a reload.
int shownAura(const Creature& creature)
{
    // "Velmo Aura 15" gives 15. A shader without the prefix gives 0, and so does a tail that is
    // not a number.
    const QString& shader = creature.decoration.shader;
    return shader.startsWith(OutlinePrefix) ? shader.mid(OutlinePrefix.size()).toInt() : 0;
}

} // namespace

void Aura::init()
{
    registerGraphics();
    scope().on(game().map().skullChanged, [this](const CreaturePtr& creature) { apply(creature); });
    scope().on(game().map().creatureAppeared, [this](const CreaturePtr& creature) { apply(creature); });
    scope().on(game().started, [this] { gameScope().after(1s, [this] { sweep(); }); });
    // Covers a module that loads in the middle of a game, when the creatures in view have raised
    // their events already.
    sweep();
}

void Aura::registerGraphics()
{
    Graphics& graphics = ui().graphics();
    const auto source = [this](const QString& file) {
        return resources().read(descriptor().folder + file).value_or("");
    };
    const QByteArray outline = source("/outline.frag");
    const QByteArray tint = source("/tint.frag");
    // The macro has to come ahead of the program that uses it. Its value is pasted as text, so a
    // call such as rainbow() serves as well as a constant.
    const auto inColor = [](const QString& color, const QByteArray& program) {
        return "#define AURA_COLOR " + color.toLatin1() + '\n' + program;
    };

    for (const auto& [skull, red, green, blue] : CORES) {
        // Fighting, with 153, 64 and 37, becomes vec3(0.600, 0.251, 0.145).
        const QString color = format("vec3(%.3f, %.3f, %.3f)", red / 255.0, green / 255.0, blue / 255.0);
        graphics.shaders().add({.name = outlineName(skull), .source = inColor(color, outline), .framed = true});
        graphics.shaders().add({.name = tintName(skull), .source = inColor(color, tint)});
        graphics.attachedEffects().registerByThing(ID_BASE + skull, format("Velmo Efeito %d", skull), EFEITO_AURA,
                                                   ThingCategory::Effect);
        if (AttachedEffect* effect = graphics.attachedEffects().get(ID_BASE + skull)) {
            effect->loop = -1;
            // It goes with the outline, which a creature keeps while it is out of view.
            effect->permanent = true;
        }
    }
    graphics.shaders().add(
        {.name = outlineName(ARCO_IRIS), .source = inColor("rainbow(3.0 * u_time)", outline), .framed = true});
}

void Aura::apply(const CreaturePtr& creature)
{
    AttachedEffects& effects = ui().graphics().attachedEffects();
    const int skull = creature->skull;
    const int shown = shownAura(*creature);
    // Events and sweeps can reach a creature that is already up to date; leaving here keeps a
    // second effect from piling up on it.
    if (skull == shown)
        return;
    // The old aura goes first: from 12 to 28, effect 9112 comes off before 9128 goes on.
    if (shown != 0) {
        effects.detach(creature, ID_BASE + shown);
        creature->decoration.shader.clear();
    }
    if (!isAura(skull))
        return;
    creature->decoration.shader = outlineName(skull);
    // Null for the rainbow. The clone takes the tint's name, so the registered effect stays as it
    // was for the next creature.
    if (const AttachedEffect* registered = effects.get(ID_BASE + skull)) {
        const AttachedEffectPtr effect = registered->clone();
        effect->shader = tintName(skull);
        effects.attach(creature, effect);
    }
}

void Aura::sweep()
{
    if (const auto player = game().localPlayer(); player && player->position.isOnMap()) {
        for (const CreaturePtr& creature : game().map().spectators(player->position, true))
            apply(creature);
    }
}

} // namespace velmo::velmoaura
