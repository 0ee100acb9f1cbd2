/*
 * Shows the rod in the neck slot and its bait in a full or a compact window, and sends the server
 * what is dropped on them. Two sources feed the display: names, bait and buttons follow m_gear,
 * which each "GEAR" message replaces whole, while the rod's picture is taken from the inventory. A
 * drop changes nothing by itself; the display follows when a message or an inventory change comes
 * in. m_compact, kept in the settings, remembers the chosen form.
 */
#include "game_varas/varas.h"

#include "engine/ui/item_widget.h"
#include "engine/world/local_player.h"
#include "game_interface/game_interface.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/player.h"

VELMO_MODULE(game_varas, velmo::varas::Varas)

namespace velmo::varas {
namespace {

constexpr int OPCODE = 93;
constexpr int NECK_SLOT = InventorySlotNeck;
constexpr auto CompactKey = "velmoVarasCompact";

} // namespace

void Varas::init()
{
    m_compact = settings().boolean(CompactKey);
    m_channel = scope().channel(OPCODE);
    m_channel.on("GEAR", [this](const Message& message) { onGear(message); });
    m_full = scope().window("varas", [this](const Widget& window) {
        wireButtons(window);
        window["compactButton"].onClick([this] { toggleCompact(); });
        // Box and slot both take the drop, so that the player need not hit the small slot exactly.
        acceptDrops(window["rodBox"], Target::Rod);
        acceptDrops(window["rodSlot"], Target::Rod);
        acceptDrops(window["baitBox"], Target::Bait);
        acceptDrops(window["baitSlot"], Target::Bait);
        drawFull();
    });
    m_mini = scope().window("VRMiniWindow", [this](const Widget& window) {
        wireButtons(window);
        window["expandButton"].onClick([this] { toggleCompact(); });
        acceptDrops(window["miniRod"], Target::Rod);
        acceptDrops(window["miniBait"], Target::Bait);
        drawMini();
    });
    scope().on(game().inventoryChanged, [this](int slot, const ItemPtr&, const ItemPtr&) {
        // Only the picture is renewed here; the rod's name and the buttons wait for the next
        // "GEAR".
        if (slot == NECK_SLOT)
            showRod();
    });
    // Full screen shares the key, and both switch on the same press.
    scope().key("Ctrl+Shift+F", [this] { toggle(); });
    scope().reopenAfterReload(m_full, "varas", m_channel, [this] {
        active().show();
        refresh();
    });
}

// Both windows name these buttons alike, so one method serves them; the button that switches the
// form differs and is wired by each window's own setup.
void Varas::wireButtons(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["unbaitButton"].onClick([this] { removeBait(); });
    window["toReserveButton"].onClick([this] { mainToReserve(); });
    window["mainCpButton"].onClick([this] { mainToCp(); });
}

void Varas::acceptDrops(const Widget& target, Target kind)
{
    target.onDrop([this, kind](const Drag& drag) { return onDrop(kind, drag); });
}

bool Varas::onDrop(Target kind, const Drag& drag)
{
    const auto* dragged = drag.carried<interface::DraggedThing>();
    // Null when the drag carries something else or a thing that is no item, such as a creature.
    const ItemPtr item = dragged && dragged->thing ? dragged->thing->asItem() : nullptr;
    // Each window is looked into only once it exists, as either may not have been made yet.
    const bool rodOntoItself =
        (m_full.exists() && drag.source == m_full["rodSlot"]) || (m_mini.exists() && drag.source == m_mini["miniRod"]);
    if (!item || (kind == Target::Rod && rodOntoItself))
        return false;
    const bool bait = kind == Target::Bait;
    // Only an item that is carried or in an open container can be named to the server by position;
    // one on the ground, or without a position, is refused with a hint.
    if (!item->position.isValid() || item->position.isOnMap()) {
        module<textmessage::TextMessage>().displayFailureMessage(
            bait ? "Arraste a isca da mochila ou de uma bag aberta."
                 : "Arraste a vara da mochila ou de uma bag aberta.");
        return false;
    }
    // The item is named by its position alone, so what lies there when the message arrives is what
    // counts.
    m_channel.send(bait ? "SETBAIT" : "SETROD", item->position.x, item->position.y, item->position.z);
    return true;
}

void Varas::show()
{
    if (!game().isOnline())
        return;
    // What is already known is drawn at once, without waiting for an answer to the request below.
    active().show();
    refresh();
    m_channel.send("REQ");
}

void Varas::hide()
{
    m_full.hide();
    m_mini.hide();
}

void Varas::toggleCompact()
{
    // Asked before hide, which would make it false every time. A switch made while both windows
    // are hidden only stores the choice and opens nothing.
    const bool wasVisible = m_full.isVisible() || m_mini.isVisible();
    hide();
    m_compact = !m_compact;
    settings().set(CompactKey, m_compact);
    if (wasVisible)
        show();
}

void Varas::onGear(const Message& message)
{
    m_gear = Gear::read(message);
    refresh();
}

ItemPtr Varas::rod() const
{
    return carriedItem(game(), NECK_SLOT);
}

void Varas::showRod()
{
    // A hidden window can be passed over, because show redraws through refresh before the player
    // uses it.
    if (m_full.isVisible())
        ItemWidget(m_full["rodSlot"]).setItem(rod());
    if (m_mini.isVisible())
        ItemWidget(m_mini["miniRod"]).setItem(rod());
}

void Varas::refresh()
{
    // Tests for existence, not visibility, so a hidden window is kept up to date as well.
    if (m_full.exists())
        drawFull();
    if (m_mini.exists())
        drawMini();
}

void Varas::drawFull()
{
    const Widget window = m_full.widget();
    const Widget rodBox = window["rodBox"];
    const Widget baitBox = window["baitBox"];
    rodBox["boxTitle"].setText("Vara em uso");
    baitBox["boxTitle"].setText("Isca");
    ItemWidget(window["rodSlot"]).setItem(rod());
    rodBox["boxInfo"].setText(m_gear.rodName.value_or("Sem vara"));

    const std::optional<Bait>& bait = m_gear.bait;
    // The count has 64 bits and the widget takes an int: 3000000000 is shown as 2147483647 instead
    // of wrapping to a negative number. Without bait, id 0 empties the slot.
    ItemWidget(window["baitSlot"])
        .setItemId(bait ? bait->clientId : 0, bait ? int(std::min<qint64>(bait->count, INT_MAX)) : 1);
    baitBox["boxInfo"].setText(bait ? bait->title() : "Sem isca");
    window["bonusLabel"].setText(bait ? bait->bonusLine() : "Nenhuma isca equipada");
    window["descLabel"].setText(bait ? bait->description() : m_gear.baitlessDescription());

    window["unbaitButton"].setEnabled(bait.has_value());
    // Follows the name the server reported, not the item in the slot, so picture and buttons can
    // differ until the next "GEAR".
    window["toReserveButton"].setEnabled(m_gear.rodName.has_value());
    window["mainCpButton"].setEnabled(m_gear.rodName.has_value());
    window["reserveHint"].setText("Para trocar, arraste outra vara ou isca da mochila. A vara que sai volta para a "
                                  "mochila com as iscas dela.");
}

void Varas::drawMini()
{
    const Widget window = m_mini.widget();
    const std::optional<Bait>& bait = m_gear.bait;
    ItemWidget(window["miniRod"])
        .setItem(rod())
        .setTooltip(m_gear.rodName.value_or("Sem vara. Arraste uma vara da mochila."));
    const ItemWidget miniBait(window["miniBait"]);
    if (bait) {
        miniBait.setItemId(bait->clientId, int(std::min<qint64>(bait->count, INT_MAX)));
        // With no description the tooltip is the title alone; the full window puts a standard
        // sentence there instead.
        miniBait.setTooltip(bait->desc.isEmpty() ? bait->title() : bait->title() + u'\n' + bait->desc);
        window["miniBonus"].setText(bait->bonusLine());
        window["miniInfo"].setText(bait->name);
    } else {
        miniBait.setItemId(0).setTooltip("Sem isca. Arraste uma isca da mochila.");
        // Without bait there is no bonus to show, so this line carries the rod's name, which
        // otherwise stands only in the tooltip.
        window["miniBonus"].setText(m_gear.rodName.value_or("Sem vara"));
        window["miniInfo"].setText("Sem isca");
    }
    window["unbaitButton"].setEnabled(bait.has_value());
    window["toReserveButton"].setEnabled(m_gear.rodName.has_value());
    window["mainCpButton"].setEnabled(m_gear.rodName.has_value());
}

} // namespace velmo::varas
