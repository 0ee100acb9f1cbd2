/*
 * Keeps the movable group of buttons in place on the overlay, at the player's stored position or
 * else near the bottom right corner. Changes to the overlay's size place it again, and the drag
 * handle stores each new position. The lock is a stored setting mirrored into the overlay's
 * "locked" property.
 */
#include "game_velmomobile/action_group.h"

#include "engine/ui/popup_menu.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/floater.h"

namespace velmo::velmomobile {
namespace {

constexpr auto PlaceKey = "velmoMobileAcoesV3";
constexpr auto LockKey = "velmoMobileTravado";
constexpr QMargins Margins{10, 10, 10, 8};
/// From the bottom right corner.
constexpr QSize DefaultGap{24, 14};
constexpr Millis PlacementDelay = 100ms;

} // namespace

ActionGroup::ActionGroup(Module& module, const Widget& overlay) : HudPart(module, overlay)
{
    wireHandle();
    m_overlay.set("locked", module.settings().boolean(LockKey));
    m_overlay["btnTrava"].onClick([this] { toggleLock(); });
    // Width and height usually change together, and the delay merges both into one placement.
    const Action placeLater = scope().coalesce([this] { posicionar(); }, PlacementDelay);
    scope().own(m_overlay.watch("width", placeLater));
    scope().own(m_overlay.watch("height", placeLater));
}

void ActionGroup::wireHandle()
{
    const Widget handle = m_group["mover"];
    // Each drag step is applied again through aplicarPos(), which holds the group within the
    // margins.
    handle.onDragMove([this](const Drag&) { aplicarPos(m_group.position()); });
    m_group.onMoved([this] {
        QJsonObject place;
        writePlace(place, m_group.position());
        m_module.settings().set(PlaceKey, place);
    });
    handle.onRightClick([this](const MouseEvent& event) {
        const auto reset = [this] {
            // Without the stored place, posicionar() falls through to the default corner.
            m_module.settings().remove(PlaceKey);
            posicionar();
        };
        PopupMenu().addOption("Voltar os botoes ao lugar padrao", reset).display(m_module.ui(), event.position);
    });
}

void ActionGroup::posicionar()
{
    if (const auto saved = readPlace(m_module.settings().node(PlaceKey)))
        return aplicarPos(*saved);
    // An overlay of 800 by 400 and a group of 200 by 150 give 576, 236. An overlay smaller than
    // the group gives 0 instead of a negative place.
    const QSize corner = (m_overlay.size() - m_group.size() - DefaultGap).expandedTo({0, 0});
    m_group.setPosition({corner.width(), corner.height()});
}

void ActionGroup::aplicarPos(QPoint position)
{
    // The limits follow the current sizes, so a place stored on a larger screen is still brought
    // inside.
    m_group.setPosition(keptWithin(position, m_overlay.size() - m_group.size(), Margins));
}

void ActionGroup::toggleLock()
{
    // The stored setting is the source of the state, so it is flipped first and then copied to the
    // overlay.
    const bool locked = !m_module.settings().boolean(LockKey);
    m_module.settings().set(LockKey, locked);
    m_overlay.set("locked", locked);
    m_module.module<textmessage::TextMessage>().displayStatusMessage(locked ? "Botoes travados no lugar."
                                                                            : "Botoes liberados: arraste pela alca.");
}

} // namespace velmo::velmomobile
