/*
 * Draws a Pokémon's vitamin page and sends the requests to use a vitamin. redraw() reads the
 * counts used and carried from member() and works out from them what each card shows and whether
 * its button is enabled. A click goes through use(), which only sends VITAMIN_USE and leaves the
 * counts alone; the VITAMIN_APPLIED reply then reports the team change and asks for a redraw. Stat
 * and PP vitamins share one limit of MaxVitamins, while the level item stands outside it.
 */
#include "game_pokemonmanager/actions.h"
#include "game_pokemonmanager/pokemonmanager.h"
#include "game_pokemonmanager/stats.h"

namespace velmo::manager {
namespace {

// In the order of vitaminItems, as wire() pairs the two by index: the stats come first, then
// PpMax, PpUp and LevelItem.
constexpr const char* RowIds[VitaminCount] = {"vitaminRowHp",       "vitaminRowAttack",    "vitaminRowDefense",
                                              "vitaminRowSpAttack", "vitaminRowSpDefense", "vitaminRowSpeed",
                                              "vitaminPpMax",       "vitaminPpUp",         "vitaminLevel"};

class VitaminsPage : public VitaminShelf {
public:
    using VitaminShelf::VitaminShelf;

    // A slot of 0 or less means the selected Pokémon; the page's own buttons pass 0. An unknown
    // key sends nothing.
    void use(const QString& key, int slot) override
    {
        for (const Vitamin& vitamin : vitaminItems) {
            if (key == vitamin.key)
                m_channel.send("VITAMIN_USE", slot > 0 ? slot : m_cache.selected(), vitamin.itemId);
        }
    }

    void route() override
    {
        // The message body is not read; the redraw shows what member() holds by then.
        m_channel.on("VITAMIN_APPLIED", [this](const Message&) {
            m_manager.teamChanged(TeamChange::StatsApplied);
            redrawSoon();
        });
        refusal("VITAMIN_ERROR", "[PokemonManager] Falha ao usar vitamina.");
    }

    void wire() override
    {
        for (int vitamin = 0; vitamin < VitaminCount; ++vitamin) {
            const Widget row = m_view[RowIds[vitamin]];
            // Copied into the click handler, as the loop's locals are gone when it runs.
            const QString key = vitaminItems[vitamin].key;
            row["picture"].setImage(managerImage("vitamin_" + key));
            row["useButton"].onClick([this, key] { use(key, 0); });
        }
    }

    void redraw() override
    {
        write(m_view["vitaminPokemonName"], member().title());
        drawTotal(m_view["vitaminSummary"]);
        drawBreakdown(m_view["vitaminSummary"]);
        for (int stat = 0; stat < StatCount; ++stat)
            drawStat(m_view[RowIds[stat]], stat);
        for (const int vitamin : {PpMax, PpUp, LevelItem})
            drawSpecial(m_view[RowIds[vitamin]], vitamin);
    }

private:
    // Held to MaxVitamins, so a larger count in the record neither overfills the pips nor makes
    // the remainder negative.
    qint64 total() const { return std::min(MaxVitamins, member().vitTotal); }
    bool atLimit() const { return total() == MaxVitamins; }

    void drawTotal(const Widget& card)
    {
        const Color color = !member().exists() ? tone::idle : atLimit() ? tone::gold : tone::ready;
        const QString remaining = atLimit() ? "LIMITE ATINGIDO" : format("RESTAM %d", MaxVitamins - total());
        card.set("accent", color);
        write(card["vitaminTotalValue"], format("%d / %d", total(), MaxVitamins), atLimit() ? tone::gold : tone::white);
        write(card["vitaminRemaining"], member().exists() ? remaining : "", color);
    }

    void drawBreakdown(const Widget& card)
    {
        // One colour for each counted vitamin, in order of kind. Details that add up to 8 with a
        // total of 10 leave two soft pips at the end, and a surplus is cut off.
        QVariantList pips;
        QStringList parts;
        // Stops before LevelItem, whose uses do not count towards the limit.
        for (int vitamin = 0; vitamin < LevelItem; ++vitamin) {
            const qint64 used = member().vitaminsUsed[vitamin];
            const qint64 capped = std::min(MaxVitamins, used);
            const bool isStat = vitamin < StatCount;
            pips += QVariantList(capped, (isStat ? summaryStatColors[vitamin] : tone::sky).toQColor());
            if (used > 0 && isStat)
                parts << format("%s %d", summaryStatNames[vitamin], capped);
            else if (used > 0)
                parts << format("%s %d", vitamin == PpMax ? "PP MAX" : "PP UP", used);
        }
        // The server may count uses that the record does not detail.
        pips.resize(total(), tone::soft.toQColor());
        card["vitaminPips"].set("lit", pips);
        write(card["vitaminBreakdown"], parts.isEmpty() ? "NENHUMA VITAMINA USADA" : parts.join("  -  "));
    }

    void drawStat(const Widget& row, int stat)
    {
        const Color color = summaryStatColors[stat];
        const qint64 base = std::max<qint64>(0, member().base[stat]);
        const qint64 used = std::min(MaxVitamins, member().vitaminsUsed[stat]);
        const qint64 carried = member().vitaminsCarried[stat];
        const qint64 gain = pmStatVitaminContribution(base, used);
        const bool full = used == MaxVitamins;
        // full is about this stat alone, atLimit() about the total of the counted vitamins; either
        // one disables the button.
        const bool usable = carried > 0 && !full && !atLimit();

        paintCard(row, full ? tone::gold : color, full ? tone::goldBorder : usable ? tone::frame : tone::faintLine);
        write(row["name"], summaryStatNames[stat], color);
        write(row["value"], format("%d / %d", used, MaxVitamins),
              full       ? tone::gold
              : used > 0 ? tone::white
                         : tone::muted);
        write(row["contribution"], format("+%d", gain), gain > 0 ? tone::ready : tone::dim);
        write(row["itemCount"], format("x%d NA BAG", carried), carried > 0 ? tone::pale : tone::dim);
        row["pips"].set("lit", QVariantList(used, color.toQColor())).set("offersNext", usable);
        row["useButton"].setEnabled(usable);

        // A full stat reads MAXIMO even when the total is at its limit too, because it is tested
        // first. The gain shown is the contribution for used + 1 less that for used, so it is
        // exactly what the contribution would rise by.
        const Widget next = row["nextGain"];
        if (!member().exists())
            write(next, "-", tone::dim);
        else if (full)
            write(next, "MAXIMO", tone::gold);
        else if (atLimit())
            write(next, "LIMITE", tone::dim);
        else
            write(next, format("+%d", pmStatVitaminContribution(base, used + 1) - gain),
                  usable ? tone::gold : tone::muted);
    }

    // The level item ignores the limit, so only the carried count decides whether it can be used;
    // the PP vitamins are blocked together with the stats.
    void drawSpecial(const Widget& card, int vitamin)
    {
        const qint64 used = member().vitaminsUsed[vitamin];
        const qint64 carried = member().vitaminsCarried[vitamin];
        const bool limited = vitamin != LevelItem;
        const bool blocked = limited && atLimit();
        const bool usable = carried > 0 && !blocked;
        paintCard(card,
                  !usable   ? tone::idle
                  : limited ? tone::sky
                            : tone::gold,
                  usable ? tone::frame : tone::faintLine);
        write(card["value"], format(used == 1 ? "%d USADO" : "%d USADOS", used),
              used > 0 ? Color::rgb(0xf4c95d) : tone::muted);
        write(card["itemCount"], format("x%d", carried), carried > 0 ? tone::pale : tone::dim);
        write(card["rule"],
              blocked   ? "LIMITE ATINGIDO"
              : limited ? "CONTA NO LIMITE"
                        : "SEM LIMITE",
              blocked ? tone::warning : tone::dim);
        card["useButton"].setEnabled(usable);
    }
};

} // namespace

std::unique_ptr<Page> makeVitaminsPage(PokemonManager& manager)
{
    return std::make_unique<VitaminsPage>(manager);
}

} // namespace velmo::manager
