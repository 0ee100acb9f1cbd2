/*
 * Fills the one list of the shop window with cards, in one of three ways. Each draw method picks
 * the positions that pass the search, hands them to setRows with a function that fills a single
 * card, and returns how many there are, which redraw passes on to the hint. Clicks send messages
 * and change nothing in the kept shop themselves; new contents come with the next shop that
 * Mart::receive stores. The three share one card layout, so each sets or hides the parts that only
 * another of them uses.
 */
#include "game_mart/mart.h"

#include "engine/ui/creature_widget.h"
#include "engine/ui/item_widget.h"
#include "gamelib/formatting.h"

// The cards of the three lists: what the shop sells, what it buys, and the player's Pokemon it buys.

namespace velmo::mart {
namespace {

// From this share upward a Pokemon's line is drawn in the success colour.
constexpr int GoodIvPercent = 80;

/// Whether an entry's name holds the search text, as plain text.
bool matches(const QString& name, const QString& filter)
{
    // The filter has to be in lower case already, as redraw makes it, because only the name is
    // lowered here. An empty filter lets every entry through.
    return filter.isEmpty() || name.toLower().contains(filter);
}

/// Positions in a list that pass a test.
template<typename Entry, typename Test>
std::vector<int> chosen(const std::vector<Entry>& entries, Test test)
{
    // Positions count in the whole list, not in the filtered one: if only the first and third of
    // three entries pass, the result is 0 and 2. The cards look their entries up again by these
    // numbers, and the Pokemon messages send them.
    std::vector<int> positions;
    for (int at = 0; at < std::ssize(entries); ++at) {
        if (test(entries[at]))
            positions.push_back(at);
    }
    return positions;
}

void showItem(const Widget& card, int clientId)
{
    // A negative client id is shown as 0.
    ItemWidget(card["item"]).setItemId(std::max(0, clientId)).show();
    card["creature"].hide();
    card["genderIcon"].hide();
}

} // namespace

int Mart::drawBuying(const QString& filter)
{
    // Whether the VIP tab is drawn decides the main price, its colour and which price goes into
    // the small line.
    const bool vipTab = m_kept->tab == u"VIP";
    const std::vector<int> shown =
        chosen(m_kept->shop.buying, [&](const BuyEntry& entry) { return matches(entry.name, filter); });
    m_window["list"].setRows(shown, [this, vipTab](const Widget& card, int position) {
        // The reference serves only while the card is being filled. The click handlers copy the
        // item id instead, since receive may replace the whole shop before they run.
        const BuyEntry& entry = m_kept->shop.buying[position];
        const QString suffix = m_kept->shop.suffix();
        const qint64 unit = vipTab ? entry.vipPrice : entry.price;
        card.set("owned", false).set("armed", false).set("locked", false).setTooltip({});
        showItem(card, entry.clientId);
        card["name"].setText(entry.name).setTooltip(entry.name);
        card["price"].setText(amountText(unit) + suffix).setColor(vipTab ? palette::success : palette::gold);
        card["lockToggle"].hide();

        // The small line has room for one remark. On the VIP tab that is the normal price;
        // elsewhere a random item goes before a cheaper VIP price.
        QString sub;
        if (vipTab)
            sub = "Normal: " + amountText(entry.price) + suffix;
        else if (entry.random)
            sub = "Item aleatorio";
        else if (m_kept->shop.vipTab && entry.vipPrice < entry.price)
            sub = "VIP: " + amountText(entry.vipPrice) + suffix;
        Color subColor = palette::quiet;
        // A requirement replaces whichever remark was chosen above, and turns to the failure
        // colour while it isn't met.
        if (!entry.requirement.isEmpty()) {
            sub = (entry.requirementMet ? "Requer " : "Falta: ") + entry.requirement;
            subColor = entry.requirementMet ? palette::quiet : palette::failure;
        }
        card["sub"].setText(sub).setColor(subColor);

        const Widget button = card["actionButton"];
        const Widget quantity = card["qty"].show().setText("1");
        // Works out the total anew from the typed text each time it is called. A count that isn't
        // above zero gives an empty tooltip.
        const auto total = [quantity, unit, suffix] {
            const qint64 count = typedCount(quantity.text());
            return count > 0 ? "Total: " + amountText(timesNumber(count, unit)) + suffix : QString();
        };
        // The field got its "1" before the edit handler was attached, so the first total has to be
        // set by hand.
        button.setTooltip(total());
        quantity.onEdit([button, total](const QString&) { button.setTooltip(total()); });

        // Players without VIP can look at the VIP tab but can't buy there. An unmet requirement
        // goes first for the caption, so such a card reads "Bloqueado" even then.
        const bool vipOnly = vipTab && !m_kept->shop.vip;
        button.setText(!entry.requirementMet ? "Bloqueado" : vipOnly ? "So VIP" : "Comprar");
        button.setEnabled(entry.requirementMet && !vipOnly);
        // The amount, the tab and the backpack choice are read at the click, not when the card was
        // drawn. The tab's own name goes out with the message, so "FREE" and "VIP" are part of the
        // protocol and not just labels.
        button.onClick([this, quantity, itemId = entry.itemId] {
            if (const qint64 count = typedCount(quantity.text()); count > 0)
                m_channel.send("BUY", itemId, count, m_kept->tab, m_kept->inBackpack ? 1 : 0);
        });
    });
    return int(shown.size());
}

int Mart::drawSelling(const QString& filter)
{
    // Both tests must pass; with onlyOwned set, entries the player has none of are left out as
    // well.
    const std::vector<int> shown = chosen(m_kept->shop.selling, [&](const SellEntry& entry) {
        return matches(entry.name, filter) && (!m_kept->onlyOwned || entry.owned > 0);
    });
    m_window["list"].setRows(shown, [this](const Widget& card, int position) {
        const SellEntry& entry = m_kept->shop.selling[position];
        card.set("owned", entry.owned > 0).set("armed", false).set("locked", false).setTooltip({});
        showItem(card, entry.clientId);
        card["name"].setText(entry.name).setTooltip(entry.name);
        card["price"].setText(amountText(entry.price) + m_kept->shop.suffix() + " cada").setColor(palette::gold);
        card["sub"]
            .setText("Voce tem: " + amountText(entry.owned))
            .setColor(entry.owned > 0 ? palette::success : palette::quiet);
        card["lockToggle"].hide();
        // Starts with everything the player owns, so one click sells the lot, and with 1 where
        // there is nothing to sell.
        const Widget quantity = card["qty"].show().setText(QString::number(std::max<qint64>(entry.owned, 1)));
        const Widget button = card["actionButton"].setText("Vender").setEnabled(entry.owned > 0).setTooltip({});
        // The typed count is cut to the amount owned when the card was drawn: 20 typed with 5
        // owned sends 5. With none owned the result is never above zero and nothing is sent, which
        // keeps this message apart from the "SELL" with zeros that sellAll uses.
        button.onClick([this, quantity, itemId = entry.itemId, owned = entry.owned] {
            if (const qint64 count = std::min(typedCount(quantity.text()), owned); count > 0)
                m_channel.send("SELL", itemId, count);
        });
    });
    return int(shown.size());
}

int Mart::drawPokemon(const QString& filter)
{
    const std::vector<int> shown =
        chosen(m_kept->shop.pokemon, [&](const MartPokemon& pokemon) { return matches(pokemon.name, filter); });
    m_window["list"].setRows(shown, [this](const Widget& card, int index) {
        const MartPokemon& pokemon = m_kept->shop.pokemon[index];
        // Counts from 1 and is kept as text, because it is both the key of the armed sale and the
        // position in the messages. It comes from the unfiltered list, so a search doesn't shift
        // it.
        const QString position = QString::number(index + 1);
        const bool armed = m_pokemonSale.isArmed(position);
        card.set("owned", false).set("armed", armed).set("locked", pokemon.padlock).setTooltip(pokemon.tooltip());
        if (pokemon.lookType > 0) {
            // The outfit type has 16 bits. Without the cap a larger number would wrap, 70,000 to
            // 4464 for example, and show some other creature.
            CreatureWidget(card["creature"]).setOutfit({.type = quint16(std::min(pokemon.lookType, 0xFFFF))}).show();
            card["item"].hide();
        } else {
            ItemWidget(card["item"]).setItemId(std::max(0, pokemon.clientId)).show();
            card["creature"].hide();
        }
        showGender(card["genderIcon"], pokemon.genes.gender, OtherGender::Nothing);
        card["name"].setText(pokemon.name).setTooltip({});
        card["qty"].hide();
        card["price"].setText(amountText(pokemon.price) + " gp").setColor(palette::gold);

        const Widget sub = card["sub"];
        const Widget button = card["actionButton"].setTooltip({});
        if (!pokemon.isSellable()) {
            // A padlock is named before any other reason that blocks the sale.
            sub.setText(pokemon.padlock ? "Com cadeado" : pokemon.block);
            sub.setColor(pokemon.padlock ? palette::gold : palette::failure);
            button.setText("Vender").setEnabled(false);
        } else {
            const PokemonGenes& genes = pokemon.genes;
            // Parts without a value are left out: level 50 with a boost of 3 and a rating of 82
            // reads "Nv 50 +3  IV 82%", and without boost and rating just "Nv 50".
            sub.setText(format("Nv %d", pokemon.levelNumber) + (genes.boost > 0 ? format(" +%d", genes.boost) : "")
                        + (genes.isRated() ? format("  IV %d%%", genes.ivPct) : ""));
            sub.setColor(genes.ivPct >= GoodIvPercent ? palette::success : palette::quiet);
            button.setText(armed ? "Confirmar venda?" : "Vender").setEnabled(true);
        }
        // The message goes out only when confirms() agrees for this very position. The name and
        // level are copied as they were drawn and sent along with it.
        button.onClick([this, position, name = pokemon.name, level = pokemon.level] {
            if (m_pokemonSale.confirms(position))
                m_channel.send("SELLPOKE", position, name, level);
        });

        // The lock is shown on every Pokemon card, sellable or not, as it is also the way to take
        // a padlock off.
        const Widget lock = card["lockToggle"].show().setOn(pokemon.padlock);
        lock.setTooltip(pokemon.padlock ? "Destrancar (volta a poder vender)"
                                        : "Cadeado: nao vende, nao libera no PC e nao entra na Forja");
        lock.onClick([this, position] {
            // A sale that was armed before the lock was touched must not be completed by a single
            // click afterwards.
            m_pokemonSale.disarm();
            m_channel.send("PKLOCKM", position);
        });
    });
    return int(shown.size());
}

} // namespace velmo::mart
