/*
 * Runs one item trade at a time, with m_running as the state that the methods check first or set.
 * start or offered fills the piles, counter may replace the other side's, and accept or a
 * rejection leads to end, which clears the state and closes the window. Items change hands in
 * accept alone, through Items::take and Items::store; until then the offer stays where it lies.
 */
#include "engine/core/format.h"
#include "engine/world/protocol/trade.h"
#include "tools/sandbox/concerns/items.h"

namespace velmo::sandbox {
namespace {

/// An item trade with another player. The player's offer goes out at once; a rule `on trade NAME` answers it with
/// `trade-counter`, and without one the other player declines. The other side accepts whatever it offered. With
/// `trade-offered` another player starts it: their items come first, and the player may accept without offering.
class ItemTrade {
public:
    explicit ItemTrade(World& world) : m_world(world), m_items(world.part<Items>())
    {
        world.on<client::RequestTrade>([this](const client::RequestTrade& request) { start(request); });
        world.on<client::AcceptTrade>([this] { accept(); });
        // end returns false when no trade runs, so a stray rejection stays silent.
        world.on<client::RejectTrade>([this] {
            if (end())
                m_world.tell(MessageMode::Failure, "A troca foi cancelada.");
        });
        world.on<client::InspectTrade>([this](const client::InspectTrade& request) {
            // The index counts in the order of the data sent with TradeOffer, so both piles must
            // keep that order while the trade runs.
            const Pile& side = request.counter ? m_counter : m_own;
            if (request.index < side.size())
                m_world.tell(MessageMode::Look, format("Voce ve %s.", side[request.index]->name));
        });
        world.rules().trigger("trade NAME [ITEM]");
        world.rules().step("trade-counter ITEMS...", [this](const Step& step) { counter(step); });
        world.rules().step("trade-offered NAME ITEMS...", [this](const Step& step) { offered(step); });
    }

private:
    void start(const client::RequestTrade& request)
    {
        const Actor* partner = m_world.findActor(request.partnerId);
        if (!partner)
            return;
        const WorldItemPtr item = m_items.find(request.thing);
        if (partner->kind != CreatureType::Player || partner->id == m_world.player().id)
            return m_world.tell(MessageMode::Failure, format("%s nao quer negociar agora.", partner->name));
        if (!item || item->fixed || m_running)
            return m_world.tell(MessageMode::Failure, "Isso nao e possivel.");
        // Must be set before the rule fires, since counter ignores its step while no trade runs.
        m_running = true;
        m_item = item;
        m_partner = partner->name;
        m_own.clear();
        m_counter.clear();
        // A std::function, so that it can call itself. It lists each container before its
        // contents: a bag with a pouch of coins and a rope gives bag, pouch, coins, rope.
        const std::function<void(const WorldItemPtr&)> add = [&](const WorldItemPtr& piece) {
            m_own.push_back(piece);
            std::ranges::for_each(piece->contents, add);
        };
        add(item);
        m_world.send(server::TradeOffer{false, m_world.player().name, dataOf(m_own)});
        // end leaves m_partner alone, so the name is still there for the message.
        if (!m_world.rules().fire("trade", {m_partner, item->name}) && end())
            m_world.tell(MessageMode::Failure, format("%s nao quer negociar agora.", m_partner));
    }

    void counter(const Step& step)
    {
        if (!m_running)
            return;
        m_counter.clear();
        for (const QString& order : step.texts(0))
            std::ranges::move(m_world.catalog().items(order), std::back_inserter(m_counter));
        m_world.send(server::TradeOffer{true, m_partner, dataOf(m_counter)});
    }

    void offered(const Step& step)
    {
        if (m_running)
            return;
        // m_item is null here, as end clears it, so accept will take nothing from the player.
        m_running = true;
        m_partner = step.text(0);
        m_own.clear();
        m_counter.clear();
        for (const QString& order : step.texts(1))
            std::ranges::move(m_world.catalog().items(order), std::back_inserter(m_counter));
        m_world.send(server::TradeOffer{true, m_partner, dataOf(m_counter)});
    }

    void accept()
    {
        const WorldItemPtr bag = m_items.inSlot(InventorySlotBack);
        // An empty counter pile means that the other side has offered nothing yet; the trade then
        // goes on.
        if (!m_running || m_counter.empty())
            return;
        // A backpack that is itself on offer would leave together with the goods stored in it, so
        // this ends the trade as well.
        if (!bag || !bag->has(ThingAttr::Container) || bag == m_item) {
            end();
            return m_world.tell(MessageMode::Failure, "Voce precisa de uma mochila para receber a troca.");
        }
        // The offer leaves before the goods arrive. In the other order, received coins could join
        // an offered stack in the bag and leave with it.
        if (m_item)
            m_items.take(m_item);
        for (const WorldItemPtr& item : m_counter)
            m_items.store(item, bag);
        const QString partner = m_partner;
        end();
        m_world.tell(MessageMode::Status, format("Troca com %s concluida.", partner));
    }

    /// False when no trade was running.
    bool end()
    {
        if (!std::exchange(m_running, false))
            return false;
        m_item = nullptr;
        m_own.clear();
        m_counter.clear();
        m_world.send(server::TradeClose{});
        return true;
    }

    static std::vector<protocol::ItemData> dataOf(const Pile& pile)
    {
        std::vector<protocol::ItemData> data;
        std::ranges::transform(pile, std::back_inserter(data), &WorldItem::data);
        return data;
    }

    World& m_world;
    Items& m_items;
    bool m_running = false;
    /// What the player offered; none when the other player started the trade.
    WorldItemPtr m_item;
    QString m_partner;
    // When the player started the trade, m_item followed by all that it held at that moment.
    Pile m_own;
    Pile m_counter;
};

const Concern concern(Concern::of<ItemTrade>);

} // namespace

} // namespace velmo::sandbox
