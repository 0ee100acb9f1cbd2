/*
 * Runs an NPC's shop: a script step fills m_offers and opens the window, and the client's requests
 * to buy, sell and look are answered from that list until it is cleared. A purchase checks price,
 * capacity and the back slot before it takes coins, stores the goods and charges their weight; a
 * sale goes the other way. Both end with sendGoods, which gives the client the new coins and held
 * pieces. Items does the actual taking and storing, so this class keeps no copy of the inventory.
 */
#include "engine/world/protocol/npc_trade.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "tools/sandbox/concerns/items.h"

namespace velmo::sandbox {
namespace {

/// What the player pays with, one coin a piece.
constexpr auto Money = "coin";
/// What a purchase comes in when the player asks for backpacks, and what each one costs.
constexpr auto Backpack = "blue backpack";
constexpr int BackpackFee = 20;
constexpr int BackpackSlots = 20;
constexpr int LargestAmount = 100;
// Slots 1 to 10 count as equipped; carried and take use this bound to spare worn items.
constexpr int EquipmentSlots = 10;

/// An NPC's shop, opened by a rule: it takes money and items out of what the player carries and puts others in, and
/// keeps the free capacity true to the weights that it was given.
class NpcShop {
public:
    explicit NpcShop(World& world) : m_world(world), m_items(world.part<Items>())
    {
        world.rules().step("npc-trade ITEM WEIGHT BUY SELL [MORE...]", [this](const Step& step) { open(step); });
        world.rules().step("close-npc-trade", [this](const Step&) {
            // Empties the list and tests what was in it, so the client is told to close only when
            // a shop was open.
            if (std::exchange(m_offers, {}).empty())
                return;
            m_world.send(server::NpcTradeClose{});
        });
        world.on<client::NpcBuy>([this](const client::NpcBuy& request) { buy(request); });
        world.on<client::NpcSell>([this](const client::NpcSell& request) { sell(request); });
        world.on<client::NpcLook>([this](const client::NpcLook& request) { look(request.itemId); });
        // The client closed the window itself, so the list is dropped without a message back.
        world.on<client::CloseNpcTrade>([this] { m_offers.clear(); });
    }

private:
    void open(const Step& step)
    {
        // The optional arguments repeat the same group of four, so a remainder means that an item
        // lacks a number. This is tested before the previous offers are cleared.
        if (step.args.size() % 4 != 0)
            throw StepError("each item needs a weight, a buying price and a selling price");
        m_offers.clear();
        for (size_t at = 0; at < step.args.size(); at += 4) {
            const WorldItemPtr item = m_world.catalog().item(step.text(at));
            m_offers.push_back({quint16(item->id), titleCased(item->name), quint32(step.integer(at + 1)),
                                quint32(step.integer(at + 2)), quint32(step.integer(at + 3))});
        }
        m_world.send(server::NpcTradeOpen{m_offers});
        sendGoods();
    }

    const protocol::NpcOfferData* offer(int itemId) const
    {
        // An item listed twice is traded on its first entry; null means that the shop does not
        // list it.
        const auto found = std::ranges::find(m_offers, itemId, &protocol::NpcOfferData::itemId);
        return found == m_offers.end() ? nullptr : &*found;
    }

    /// Every piece carried of that id; equipped ones, which lie in the first slots themselves, only when asked for.
    int carried(int itemId, bool withEquipped) const
    {
        int count = 0;
        const std::function<void(const WorldItemPtr&)> add = [&](const WorldItemPtr& item) {
            if (item->id == itemId)
                count += item->count;
            std::ranges::for_each(item->contents, add);
        };
        for (int slot = InventorySlotFirst; slot <= InventorySlotPurse; ++slot) {
            const WorldItemPtr item = m_items.inSlot(slot);
            if (!item)
                continue;
            // Leaving out equipped pieces skips the worn item itself but not its contents: with a
            // backpack on the back and one more inside it, the count for that backpack is 1.
            if (slot > EquipmentSlots || withEquipped || item->id != itemId)
                add(item);
            else
                std::ranges::for_each(item->contents, add);
        }
        return count;
    }

    void sendGoods()
    {
        server::NpcTradeGoods goods{quint64(carried(idOf(Money), true)), {}};
        for (const protocol::NpcOfferData& offer : m_offers) {
            // An item that the shop lists twice is still held once.
            const bool listed =
                std::ranges::any_of(goods.items, [&offer](const auto& held) { return held.itemId == offer.itemId; });
            if (const int count = carried(offer.itemId, true); count > 0 && !listed)
                goods.items.push_back({offer.itemId, quint32(count)});
        }
        m_world.send(goods);
    }

    int idOf(const QString& name) const { return m_world.catalog().id(ThingCategory::Item, name); }

    /// Takes up to `count` pieces of it out of what is carried, and tells how many it took.
    int take(int itemId, int count, bool withEquipped)
    {
        int taken = 0;
        // One find reaches a single stack, so a larger count is gathered over several rounds, each
        // asking for what is still due. Counting at least 1 a round keeps the loop advancing.
        while (taken < count) {
            WorldItemPtr item = m_items.findCarried(itemId);
            for (int slot = 1; item && !withEquipped && slot <= EquipmentSlots; ++slot) {
                if (m_items.inSlot(slot) == item)
                    item = nullptr;
            }
            if (!item)
                break;
            taken += std::max(m_items.take(item, count - taken)->count, 1);
        }
        return taken;
    }

    // The order is written as ITEM:COUNT, by name or by id. Without a container in the back slot
    // nothing is stored and the result is false.
    bool give(const QString& order)
    {
        const WorldItemPtr bag = m_items.inSlot(InventorySlotBack);
        if (!bag || !bag->has(ThingAttr::Container))
            return false;
        for (const WorldItemPtr& item : m_world.catalog().items(order))
            m_items.store(item, bag);
        return true;
    }

    /// The weight in hundredths of an ounce; what is below a whole ounce is kept for the next change.
    void carry(qint64 weight)
    {
        // What the player carried before the shop opened has no weight here, so a sale frees at most all there is.
        const qint64 free = std::min(qint64(m_world.stats.freeCapacity) * 100 + m_spareWeight - weight,
                                     qint64(m_world.stats.totalCapacity) * 100);
        // The client's figure is in whole ounces. From 300 oz, a weight of 1850 leaves 28150, sent
        // as 281 with 50 spare; selling the same goods adds 1850 to 28150 and gives 300 again.
        // Dropping the remainder would lose a little capacity with each trade.
        m_world.stats.freeCapacity = qint32(free / 100);
        m_spareWeight = free % 100;
        m_world.sendStats();
    }

    qint64 freeWeight() const { return qint64(m_world.stats.freeCapacity) * 100 + m_spareWeight; }

    void buy(const client::NpcBuy& request)
    {
        const protocol::NpcOfferData* sold = offer(request.itemId);
        // A price of 0 marks an item that the shop does not sell; sell reads its own price in the
        // same way.
        if (!sold || sold->buyPrice == 0)
            return m_world.tell(MessageMode::Failure, "Isso nao esta a venda.");
        const int amount = std::clamp(int(request.amount), 1, LargestAmount);
        const WorldItemPtr piece = m_world.catalog().item(QString::number(sold->itemId));
        const bool stackable = piece->has(ThingAttr::Stackable);
        // Stackable goods need one backpack whatever the amount, others one for each 20 pieces
        // begun: 45 pieces give (45 + 19) / 20 = 3 backpacks, which add 60 coins to the price.
        const int backpacks = !request.withBackpacks ? 0 : stackable ? 1 : (amount + BackpackSlots - 1) / BackpackSlots;
        const qint64 price = qint64(sold->buyPrice) * amount + qint64(BackpackFee) * backpacks;
        const qint64 weight = qint64(sold->weight) * amount;
        if (carried(idOf(Money), true) < price)
            return m_world.tell(MessageMode::Failure, "Voce nao tem dinheiro suficiente.");
        if (!request.ignoreCapacity && weight > freeWeight())
            return m_world.tell(MessageMode::Failure, "Voce nao tem capacidade suficiente.");
        if (!m_items.inSlot(InventorySlotBack))
            return m_world.tell(MessageMode::Failure, "Voce precisa de uma mochila.");
        // From here on things change, so the refusals above must stay ahead of it.
        take(idOf(Money), int(price), true);
        const QString order = format("%d:%d", sold->itemId, amount);
        if (backpacks == 0) {
            give(order);
        } else {
            const Pile pieces = m_world.catalog().items(order);
            for (int pack = 0; pack < backpacks; ++pack) {
                const WorldItemPtr backpack = m_world.catalog().item(Backpack);
                // The last backpack takes the rest: 45 single pieces are split into 0 to 19, 20 to
                // 39 and 40 to 44. Each backpack is filled first and then stored whole.
                const size_t end = std::min(pieces.size(), size_t(pack + 1) * BackpackSlots);
                for (size_t at = size_t(pack) * BackpackSlots; at < end; ++at)
                    m_items.store(pieces[at], backpack);
                m_items.store(backpack, m_items.inSlot(InventorySlotBack));
            }
        }
        carry(weight);
        m_world.tell(MessageMode::Status, format("Voce comprou %dx %s por %d moedas.", amount, sold->name, price));
        sendGoods();
    }

    void sell(const client::NpcSell& request)
    {
        const protocol::NpcOfferData* bought = offer(request.itemId);
        if (!bought || bought->sellPrice == 0)
            return m_world.tell(MessageMode::Failure, "Eu nao compro isso.");
        // The request is held to 1 to 100 and then to what is carried, so asking for 50 with 12 in
        // hand sells 12.
        const int amount = std::min(std::clamp(int(request.amount), 1, LargestAmount),
                                    carried(request.itemId, !request.ignoreEquipped));
        if (amount == 0)
            return m_world.tell(MessageMode::Failure, "Voce nao tem isso.");
        const int sold = take(request.itemId, amount, !request.ignoreEquipped);
        // Paid by what take really removed, not by the amount asked for; the weight freed below
        // follows the same number.
        const qint64 earned = qint64(bought->sellPrice) * sold;
        give(format("%s:%d", Money, earned));
        // Negative, because goods that leave the player give capacity back.
        carry(-qint64(bought->weight) * sold);
        m_world.tell(MessageMode::Status, format("Voce vendeu %dx %s por %d moedas.", sold, bought->name, earned));
        sendGoods();
    }

    void look(int itemId)
    {
        // An item that the shop does not list gets no answer. Weights are in hundredths, so 1850
        // reads as 18.50 oz.
        if (const protocol::NpcOfferData* shown = offer(itemId))
            m_world.tell(MessageMode::Look, format("Voce ve %s. Pesa %s oz.", shown->name,
                                                   QString::number(shown->weight / 100.0, 'f', 2)));
    }

    World& m_world;
    Items& m_items;
    std::vector<protocol::NpcOfferData> m_offers;
    // Hundredths of an ounce that freeCapacity cannot show; freeWeight adds them back for the
    // capacity check.
    qint64 m_spareWeight = 0;
};

const Concern concern(Concern::of<NpcShop>);

} // namespace

} // namespace velmo::sandbox
