/*
 * Shows what the current member wears in its four held slots and which items from the bag it can
 * take. The bag arrives as a run of HELD_ITEM records closed by HELD_END, in answer to HELD_LIST,
 * while worn items live in the shared cache. Clicks merely send a request; the page changes once
 * HELD_EQUIPPED or HELD_REMOVED has updated the cache and asked for a redraw.
 */
#include "game_pokemonmanager/actions.h"
#include "game_pokemonmanager/pokemonmanager.h"

namespace velmo::manager {
namespace {

// Indexed by HeldSlot, so the colours must stay in the order of that enum.
constexpr Color SlotColors[HeldSlotCount] = {tone::ready, Color::rgb(0xb98cff), Color::rgb(0x6ec6ff), tone::gold};

QString kindText(const HeldItem& item)
{
    if (item.isMega())
        return "MEGA STONE";
    if (item.isDevice())
        return "ATTACHMENT DEVICE";
    // Reached after megas and devices are ruled out; a category other than Y reads as X.
    return item.cat == u"Y" ? "HELD Y" : "HELD X";
}

class HeldPage : public HeldRack {
public:
    using HeldRack::HeldRack;

    void requestBag() override
    {
        // Emptied before asking, so the incoming items are not added to those of an earlier
        // request.
        m_bag.forget();
        m_channel.send("HELD_LIST");
    }

    void equip(qint64 itemId) override { sendForMember("HELD_EQUIP", itemId); }
    void remove(const QString& word) override { sendForMember("HELD_REMOVE", word); }

    void route() override
    {
        m_channel.on("HELD_ITEM", [this](const Message& message) {
            m_bag.add(HeldItem::read(message.record()));
            redrawSoon();
        });
        m_channel.on("HELD_END", [this](const Message&) {
            m_bag.end();
            redrawSoon();
        });
        // Both replies have the same fields and differ in the flag alone, so one handler is
        // registered twice. Field 2 is the member, 3 the slot word, 4 the item's name and 5 its
        // sprite.
        for (const bool equipped : {true, false}) {
            m_channel.on(equipped ? "HELD_EQUIPPED" : "HELD_REMOVED", [this, equipped](const Message& message) {
                const Record record = message.record();
                m_cache.update(record.integer(2), [&](Pokemon& one) {
                    one.wear(record.text(3), equipped, {record.text(4, "-"), record.integer(5)});
                });
                redrawSoon();
            });
        }
        refusal("HELD_ERROR", "[PokemonManager] Falha no Held.");
    }

    void enter() override { requestBag(); }

    void redraw() override
    {
        drawStrip("heldPartyCard", ByPosition);
        write(m_view["heldPokemonName"], member().title());
        for (const HeldSlot slot : {HeldX, HeldEquip, HeldY, HeldThird})
            drawSlot(slot);
        // Must follow the slot loop: it replaces some texts and the button of the third slot's
        // box, and a later drawSlot() would put the ordinary ones back.
        drawDevice(m_view["held3EquippedBox"]);
        drawBag();
    }

private:
    void drawSlot(HeldSlot slot)
    {
        const QString word = HeldSlotWords[slot];
        // The box and its children are named after the slot's word, which is also what the server
        // receives on removal.
        const Widget box = m_view[word + "EquippedBox"];
        const WornItem& item = member().worn[slot];
        const bool set = item.isSet();
        const Color color = SlotColors[slot];
        const QString nothing = member().exists() ? "NENHUM ITEM EQUIPADO" : "NENHUM POKEMON";
        paintCard(box, set ? color : tone::idle, set ? color : tone::faintLine);
        write(box[word + "Current"], set ? item.name.toUpper() : nothing, set ? tone::white : tone::muted);
        write(box[word + "Status"], set ? "EQUIPADO" : "SLOT LIVRE", set ? color : tone::muted);
        showItem(box[word + "CurrentSlot"], item.sprite());
        // The slot is looked up again at the click, since the item may have come off after the
        // button was drawn.
        write(box[word + "Remove"], "REMOVER").setEnabled(set).onClick([this, slot, word] {
            if (member().worn[slot].isSet())
                remove(word);
        });
    }

    void drawDevice(const Widget& box)
    {
        // The third slot depends on a device. Without one, the box asks for it; with one and an
        // empty slot, the button takes off the device itself. When the slot holds an item, neither
        // branch applies and what drawSlot() wrote stands.
        if (member().exists() && !member().hasDevice) {
            write(box["held3Current"], "SEM ATTACHMENT DEVICE");
            write(box["held3Status"], "EQUIPE UM DEVICE PARA LIBERAR", tone::muted);
        } else if (member().hasDevice && !member().worn[HeldThird].isSet()) {
            write(box["held3Status"], "DEVICE ATIVO - SLOT LIVRE", tone::gold);
            write(box["held3Remove"], "TIRAR DEVICE").setEnabled(true).onClick([this] {
                // Checked again at the click: if an item has since filled the slot, the device
                // must not be removed by this button.
                if (member().hasDevice && !member().worn[HeldThird].isSet())
                    remove("device");
            });
        }
    }

    void drawBag()
    {
        std::vector<HeldItem> held;
        std::vector<HeldItem> megas;
        qint64 units = 0;
        for (const HeldItem& item : m_bag.items()) {
            // Items the member cannot take are left out of both lists.
            if (item.fits(member()))
                (item.isMega() ? megas : held).push_back(item);
            units += item.isMega() ? 0 : item.count;
        }
        // Both titles read the sizes before the vectors are moved into their lists below.
        write(m_view["heldListTitle"], format("HELDS NA MOCHILA (%d TIPOS - %d UN.)", held.size(), units));
        write(m_view["equipListTitle"], format("MEGA / OUTROS COMPATIVEIS (%d)", megas.size()));
        const auto bind = [this](const Widget& row, const HeldItem& item) { drawRow(row, item); };
        m_view["heldItemsList"].setRows(std::move(held), bind);
        m_view["equipItemsList"]
            .set("emptyText", member().exists() ? "NENHUM ITEM COMPATIVEL COM " + member().title()
                                                : QString("NENHUM ITEM DISPONIVEL NA MOCHILA"))
            .setRows(std::move(megas), bind);
    }

    void drawRow(const Widget& row, const HeldItem& item)
    {
        // The slot this item would go to on the current member, and whether something is already
        // there.
        const auto [slot, occupied] = item.target(member());
        const bool equippable = member().exists() && !occupied;
        paintCard(row, equippable ? SlotColors[slot] : tone::idle, equippable ? tone::frame : tone::faintLine);
        write(row["itemName"], item.name.toUpper(), equippable ? tone::white : tone::soft);
        write(row["itemCount"], format("x%d", item.count));
        // With no member there is no slot to judge, so the kind is shown by itself.
        if (!member().exists())
            write(row["itemType"], kindText(item), tone::dim);
        else if (occupied)
            write(row["itemType"], kindText(item) + " - SLOT OCUPADO", tone::warning);
        else
            write(row["itemType"], kindText(item) + " - DISPONIVEL", SlotColors[slot]);
        showItem(row["itemSlot"], item.clientId);
        // The handler holds its own copy of the item, so it does not depend on the bag's list
        // still existing. The member may have changed since the row was drawn, hence the second
        // check of fit and free slot.
        row["equipButton"].setEnabled(equippable).onClick([this, item] {
            if (member().exists() && item.fits(member()) && !item.target(member()).occupied)
                equip(item.id);
        });
    }

    /// The window's list goes with the window.
    void unwire() override { m_bag.forget(); }

    HeldBag m_bag;
};

} // namespace

std::unique_ptr<Page> makeHeldPage(PokemonManager& manager)
{
    return std::make_unique<HeldPage>(manager);
}

} // namespace velmo::manager
