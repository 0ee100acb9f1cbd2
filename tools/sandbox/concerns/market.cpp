/*
 * Plays the server's side of the market: script steps fill the offer book, the depot and the
 * figures, and client requests browse, create, cancel or accept offers against them. Requests that
 * trade check their conditions first, answer a failed one with a market message, and otherwise
 * move gold and pieces and send the balance and depot anew through enter. The gold lies in
 * m_balance or, once a purse is named, in a script variable; balance and move hide which. An offer
 * without a player name is the player's own, and its timestamp and counter together are the key by
 * which the client names it.
 */
#include "engine/world/protocol/market.h"
#include "engine/core/format.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

// These two share the 16-bit field of a browse request with item ids, so browse and sendOffers
// test for them before treating the number as an item.
constexpr quint16 MyHistory = protocol::MarketMyHistory;
constexpr quint16 MyOffers = protocol::MarketMyOffers;
constexpr quint8 Buy = 0;
constexpr quint8 Sell = 1;
constexpr int MostOpenOffers = 100;

struct Offer {
    quint8 kind = Buy;
    quint16 itemId = 0;
    quint16 amount = 0;
    quint32 price = 0;
    /// Empty for the player's own.
    QString player;
    quint32 timestamp = 0;
    quint16 counter = 0;
    bool anonymous = false;
};

// One percent rounded up, held between 20 and 1000 gold: a total of 500 gives 5 and so costs 20,
// 2550 gives 26, and 1000000 stops at 1000.
qint64 feeOf(qint64 total)
{
    return std::clamp<qint64>((total + 99) / 100, 20, 1000);
}

/// A small market: a book of offers, the player's depot and balance, and a few days of figures per item.
class Market {
public:
    explicit Market(World& world) : m_world(world)
    {
        // Leaving needs no work, as the market keeps no record of whether the client has it open.
        world.on<client::MarketLeave>();
        world.on<client::MarketBrowse>([this](const client::MarketBrowse& request) { browse(request.requestId); });
        world.on<client::MarketCreate>([this](const client::MarketCreate& request) { create(request); });
        world.on<client::MarketCancel>([this](const client::MarketCancel& request) { cancel(request); });
        world.on<client::MarketAccept>([this](const client::MarketAccept& request) { accept(request); });

        Rules& rules = world.rules();
        // This amount counts while no purse is named; with one, balance reads the script variable
        // instead.
        rules.step("market-balance GOLD",
                   [this](const Step& step) { m_balance = std::max<qint64>(0, step.number(0)); });
        rules.step("market-purse VARIABLE RULE", [this](const Step& step) {
            m_purse = step.text(0);
            m_purseRule = step.text(1);
        });
        rules.step("market-depot ITEM COUNT", [this](const Step& step) {
            m_depot[itemId(step.text(0))] = quint16(std::clamp(step.integer(1), 0, 0xffff));
        });
        rules.step("market-offer KIND ITEM AMOUNT PRICE [PLAYER] [HOURS_AGO]", [this](const Step& step) {
            // Hours before now, in seconds; without the argument the offer is one hour old.
            const qint64 age = qint64(step.integer(5, 1)) * 3600;
            // Checked before the offer is built, so a name that is too long leaves the book and
            // the counter unchanged.
            fitsShortText(step.text(4, {}));
            m_offers.push_back({.kind = kindOf(step.text(0)),
                                .itemId = itemId(step.text(1)),
                                .amount = quint16(step.integer(2)),
                                .price = quint32(step.number(3)),
                                .player = step.text(4, {}),
                                .timestamp = quint32(m_world.scheduler().unixTime() - age),
                                .counter = ++m_lastCounter});
        });
        rules.step("market-stat KIND ITEM TRANSACTIONS TOTAL HIGHEST LOWEST", [this](const Step& step) {
            auto& days = kindOf(step.text(0)) == Buy ? m_purchases : m_sales;
            if (days[itemId(step.text(1))].size() >= std::numeric_limits<quint8>::max())
                throw StepError("an item has at most 255 days of figures on a side");
            days[itemId(step.text(1))].push_back(
                {quint32(step.number(2)), quint32(step.number(3)), quint32(step.number(4)), quint32(step.number(5))});
        });
        rules.step("market-description ITEM KIND TEXT", [this](const Step& step) {
            const int kind = step.integer(1);
            if (kind < 1 || kind > int(protocol::MarketDescriptionKinds))
                throw StepError("a description kind runs from 1 to 26");
            // Kinds count from 1 in scripts and from 0 in the array, so kind 26 fills index 25.
            m_descriptions[itemId(step.text(0))][kind - 1] = fitsShortText(step.text(2));
        });
        rules.step("market-enter", [this](const Step&) { enter(); });
        rules.step("market-leave", [this](const Step&) { m_world.send(server::MarketLeave{}); });
        rules.step("market-detail ITEM", [this](const Step& step) { detail(itemId(step.text(0))); });
        rules.step("market-browse ITEM", [this](const Step& step) {
            const QString item = step.text(0);
            sendOffers(item == u"own" ? MyOffers : itemId(item));
        });
    }

private:
    static quint8 kindOf(const QString& word)
    {
        if (word != u"buy" && word != u"sell")
            throw StepError("an offer is buy or sell");
        return word == u"buy" ? Buy : Sell;
    }

    quint16 itemId(const QString& name) const { return m_world.catalog().id(ThingCategory::Item, name); }

    /// A text of the market's messages has a 16-bit length; a longer one is a fault of the script.
    static QString fitsShortText(const QString& text)
    {
        if (text.toUtf8().size() > std::numeric_limits<quint16>::max())
            throw StepError("a market text has at most 65535 bytes");
        return text;
    }

    int ownOffers() const
    {
        return int(std::ranges::count_if(m_offers, [](const Offer& offer) { return offer.player.isEmpty(); }));
    }

    void enter()
    {
        // The count goes out in one byte. Script steps add own offers without the limit that
        // create applies, so it can pass 100 and is capped at 255 here.
        server::MarketEnter message{quint64(balance()), quint8(std::min(ownOffers(), 255)), {}};
        for (const auto& [id, count] : m_depot) {
            // Looking up an item in create or accept can leave an entry of zero pieces in the map,
            // which is kept from the client here.
            if (count > 0)
                message.depot.push_back({id, count});
        }
        m_world.send(message);
    }

    void detail(quint16 id)
    {
        // Indexing adds an empty entry for an unknown item, so an item without figures still gets
        // a reply, with empty texts and lists.
        m_world.send(server::MarketDetail{id, m_descriptions[id], m_purchases[id], m_sales[id]});
    }

    void sendOffers(quint16 requestId)
    {
        std::vector<protocol::MarketOfferEntry> buy;
        std::vector<protocol::MarketOfferEntry> sell;
        for (const Offer& offer : m_offers) {
            const bool own = offer.player.isEmpty();
            // MyOffers lets through the player's offers whatever their item, MyHistory lets none
            // through and so gives an empty reply, and an item id lets through the offers of that
            // item, own ones included.
            if (requestId == MyOffers ? !own : requestId == MyHistory || offer.itemId != requestId)
                continue;
            const QString name = own ? m_world.player().name : offer.player;
            (offer.kind == Buy ? buy : sell)
                .push_back({offer.timestamp, offer.counter, offer.itemId, offer.amount, offer.price, 0,
                            own && offer.anonymous ? "Anonimo" : name});
        }
        // The reply leaves out what its kind does not carry: the player's name of an own offer, for one.
        m_world.send(server::MarketBrowse::reply(requestId, buy, sell));
    }

    void browse(quint16 requestId)
    {
        // Details belong to one item, so the two special ids skip them; for an item they go out
        // before its offers.
        if (requestId != MyOffers && requestId != MyHistory)
            detail(requestId);
        sendOffers(requestId);
    }

    void refuse(const QString& text) { m_world.tell(MessageMode::Market, text); }

    // A buy offer pays its whole total at once plus the fee, while a sell offer pays the fee and
    // gives up its pieces. Ten pieces at 300 make a total of 3000 and a fee of 30: buying takes
    // 3030 gold, selling takes 30 gold and ten pieces. No gold or pieces move until all four
    // checks have passed.
    void create(const client::MarketCreate& request)
    {
        // Widened before multiplying, since a 32-bit price times a 16-bit amount can exceed 32
        // bits.
        const qint64 total = qint64(request.price) * request.amount;
        const qint64 fee = feeOf(total);
        quint16& pieces = m_depot[request.tradeId];
        if (request.amount == 0 || request.price == 0)
            return refuse("Quantidade ou preco invalido.");
        if (ownOffers() >= MostOpenOffers)
            return refuse("Voce ja tem ofertas demais abertas.");
        if (request.kind == Sell && pieces < request.amount)
            return refuse("Voce nao tem itens suficientes no deposito.");
        if (balance() < fee + (request.kind == Buy ? total : 0))
            return refuse("Saldo insuficiente para criar esta oferta.");
        move(-(fee + (request.kind == Buy ? total : 0)));
        if (request.kind == Sell)
            pieces -= request.amount;
        m_offers.push_back({.kind = request.kind,
                            .itemId = request.tradeId,
                            .amount = request.amount,
                            .price = request.price,
                            .timestamp = quint32(m_world.scheduler().unixTime()),
                            .counter = ++m_lastCounter,
                            .anonymous = request.anonymous});
        enter();
        browse(request.tradeId);
    }

    // The pointer leads into m_offers, so it holds only until the vector next grows or loses an
    // entry.
    Offer* find(quint32 timestamp, quint16 counter)
    {
        const auto found = std::ranges::find_if(
            m_offers, [&](const Offer& offer) { return offer.timestamp == timestamp && offer.counter == counter; });
        return found == m_offers.end() ? nullptr : &*found;
    }

    // Matches by address, so exactly this entry goes. The pointer no longer leads to that offer
    // afterwards, so callers finish reading it first.
    void remove(const Offer* offer)
    {
        std::erase_if(m_offers, [offer](const Offer& each) { return &each == offer; });
    }

    // Gives back what the offer holds, but not the fee: a buy offer of ten at 300 returns 3000
    // gold, and a sell offer returns its pieces, with the depot count stopping at 65535.
    void cancel(const client::MarketCancel& request)
    {
        const Offer* offer = find(request.timestamp, request.counter);
        if (!offer || !offer->player.isEmpty())
            return refuse("Esta oferta nao existe mais.");
        if (offer->kind == Buy)
            move(qint64(offer->price) * offer->amount);
        else
            m_depot[offer->itemId] = quint16(std::min(0xffff, m_depot[offer->itemId] + offer->amount));
        remove(offer);
        enter();
    }

    // The kind is that of the offer's maker, so the roles turn round: on a sell offer the player
    // pays and receives pieces, on a buy offer he hands over pieces and is paid.
    void accept(const client::MarketAccept& request)
    {
        Offer* offer = find(request.timestamp, request.counter);
        if (!offer)
            return refuse("Esta oferta nao existe mais.");
        if (offer->player.isEmpty())
            return refuse("Voce nao pode aceitar a sua propria oferta.");
        if (request.amount == 0 || request.amount > offer->amount)
            return refuse(format("Esta oferta tem so %d unidades.", offer->amount));
        const qint64 total = qint64(offer->price) * request.amount;
        quint16& pieces = m_depot[offer->itemId];
        if (offer->kind == Sell) {
            if (balance() < total)
                return refuse("Saldo insuficiente para esta compra.");
            move(-total);
            pieces = quint16(std::min(0xffff, pieces + request.amount));
        } else {
            if (pieces < request.amount)
                return refuse("Voce nao tem itens suficientes no deposito.");
            pieces -= request.amount;
            move(total);
        }
        offer->amount -= request.amount;
        // An offer can be taken in parts: accepting 4 of 10 leaves 6 in the book, and the entry
        // goes when nothing is left.
        if (offer->amount == 0)
            remove(offer);
        enter();
    }

    /// The gold that pays, in the script variable of the purse when one is named (the bank's, for instance).
    qint64 balance() const
    {
        // A negative number in the variable counts as no gold.
        return m_purse.isEmpty() ? m_balance : std::max<qint64>(0, toNumber(m_world.variables().value(m_purse)));
    }

    /// Adds the change to the gold, and tells the purse's rule of it as `do RULE in|out AMOUNT`.
    void move(qint64 change)
    {
        // Without a change the purse's rule is not run.
        if (change == 0)
            return;
        if (m_purse.isEmpty()) {
            m_balance += change;
            return;
        }
        // Written before the rule runs, so the rule finds the new amount in the variable. From
        // 5000, a change of -3030 stores 1970 and passes "out" and 3030.
        m_world.variables()[m_purse] = QString::number(balance() + change);
        m_world.rules().run({"do", {m_purseRule, change > 0 ? "in" : "out", QString::number(std::abs(change))}});
    }

    World& m_world;
    qint64 m_balance = 0;
    QString m_purse;
    QString m_purseRule;
    std::map<quint16, quint16> m_depot;
    std::vector<Offer> m_offers;
    // Shared by the script's offers and the player's, so two offers made in the same second still
    // differ in their keys.
    quint16 m_lastCounter = 0;
    std::map<quint16, std::array<protocol::ShortText, protocol::MarketDescriptionKinds>> m_descriptions;
    std::map<quint16, std::vector<protocol::TradeFigures>> m_purchases;
    std::map<quint16, std::vector<protocol::TradeFigures>> m_sales;
};

const Concern concern(Concern::of<Market>);

} // namespace

} // namespace velmo::sandbox
