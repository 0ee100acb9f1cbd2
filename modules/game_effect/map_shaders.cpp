/*
 * Registers the map shaders and picks one by the tile the player stands on. The choice is made
 * again when the local player moves and when a game starts.
 */
#include "game_effect/map_shaders.h"

#include "engine/render/shaders.h"
#include "engine/ui/graphics.h"
#include "game_interface/game_interface.h"

VELMO_MODULE(game_effect, velmo::effect::MapShaders)

namespace velmo::effect {
namespace {

constexpr int BoxSize = 3;

// The name both registers the shader and selects it on the map. tex1 is an extra texture, null
// where the shader needs none.
struct MapShader {
    const char* name;
    const char* frag;
    /// The north-west tile of its box.
    Position box;
    const char* tex1 = nullptr;
};

constexpr MapShader MAP_SHADERS[] = {
    {"Default", "/shaders/default.frag", {787, 841, 15}},
    {"Bloom", "/shaders/bloom.frag", {787, 838, 15}},
    {"Sepia", "/shaders/sepia.frag", {787, 835, 15}},
    {"Grayscale", "/shaders/grayscale.frag", {787, 832, 15}},
    {"Pulse", "/shaders/pulse.frag", {787, 829, 15}},
    {"Old Tv", "/shaders/oldtv.frag", {787, 826, 15}},
    {"Fog", "/shaders/fog.frag", {790, 826, 15}, "/shaders/clouds.png"},
    {"Party", "/shaders/party.frag", {790, 829, 15}},
    {"Radial Blur", "/shaders/radialblur.frag", {790, 832, 15}},
    {"Zomg", "/shaders/zomg.frag", {790, 835, 15}},
    {"Heat", "/shaders/heat.frag", {790, 838, 15}},
    {"Noise", "/shaders/noise.frag", {790, 841, 15}},
};

const MapShader& shaderAt(Position position)
{
    // A box is tested as its centre tile with a reach of one tile. Bloom's corner (787, 838) gives
    // the centre (788, 839), so x 787 to 789 and y 838 to 840 match. Boxes do not overlap, and
    // outside them the first entry, Default, applies.
    const auto found = std::ranges::find_if(MAP_SHADERS, [&](const MapShader& shader) {
        return position.isInRange(shader.box.translated(BoxSize / 2, BoxSize / 2), BoxSize / 2, BoxSize / 2);
    });
    return found != std::end(MAP_SHADERS) ? *found : MAP_SHADERS[0];
}

} // namespace

void MapShaders::init()
{
    for (const MapShader& shader : MAP_SHADERS)
        ui().graphics().shaders().addFile(shader.name, shader.frag,
                                          shader.tex1 ? QStringList(shader.tex1) : QStringList());
    scope().on(game().map().creatureMoved, [this](const CreaturePtr& creature, Position) {
        if (creature->isLocalPlayer())
            updatePosition();
    });
    scope().on(game().started, [this] { updatePosition(); });
    // Sets the shader at once in case the player is already in the game; the shaders must be
    // registered by then.
    updatePosition();
}

void MapShaders::updatePosition()
{
    const auto player = game().localPlayer();
    module<interface::GameInterface>().map().setShader(shaderAt(player ? player->position : Position()).name);
}

} // namespace velmo::effect
