/*
 * Builds the overlay and the HUD on a phone and leaves both empty elsewhere, so calls that need
 * the HUD must first ask whether it exists.
 */
#include "game_velmomobile/velmomobile.h"

#include "game_velmomobile/hud.h"

VELMO_MODULE(game_velmomobile, velmo::velmomobile::VelmoMobile)

namespace velmo::velmomobile {

VelmoMobile::VelmoMobile(Client& client, const ModuleDescriptor& descriptor) : Module(client, descriptor) {}

VelmoMobile::~VelmoMobile() = default;

void VelmoMobile::init()
{
    if (!isPhone())
        return;
    m_overlay = scope().create("velmomobile", ui().root());
    m_hud = std::make_unique<Hud>(*this, m_overlay);
    log::info("[velmo] modo celular ligado (HUD do celular)");
}

void VelmoMobile::alternarTeclado()
{
    // `m_hud` stays null when `init` returned early.
    if (m_hud)
        m_hud->chat().alternarTeclado();
}

} // namespace velmo::velmomobile
