/*
 * Lets the player plan EV changes for the selected member and sends them to the server as new
 * totals. The plan, m_pending, holds differences from the member's present EVs; the step buttons
 * go through changePending() to setPending(), which limits and checks a change before keeping it.
 * apply() limits and checks the whole plan again and sends it, but the plan stays until EV_APPLIED
 * arrives, the player clears it or a team change drops it. redraw() combines member and plan into
 * one Composition for each stat and draws the rows from these.
 */
#include "game_pokemonmanager/actions.h"
#include "game_pokemonmanager/pokemonmanager.h"
#include "game_pokemonmanager/stats.h"

namespace velmo::manager {
namespace {

// Zero gets a plus as well, giving "+0"; a negative number brings its own sign.
QString signedText(qint64 value)
{
    return format(value >= 0 ? "+%d" : "%d", value);
}

Color changeColor(qint64 change)
{
    return change > 0 ? tone::gold : change < 0 ? tone::pink : tone::dim;
}

/// A bar whose solid part is what stays, followed by what a change adds.
void drawBudget(const Widget& bar, qint64 current, qint64 planned, qint64 most, Color color)
{
    // The solid part ends at the smaller of the two values. With 100 now, 120 planned and 200 at
    // most, it is 0.5 with 0.1 extra; with 80 planned it is 0.4 and nothing extra.
    const double solid = ratio(std::min(current, planned), most);
    drawBar(bar, solid, color).set("extra", ratio(planned, most) - solid);
}

QString explain(const Composition& parts)
{
    QString text = format("Base %d  +  IV %d  +  EV %d  +  Vitamina %d", parts.base, parts.iv, parts.evEff, parts.vit);
    if (parts.bonus != 0)
        text += format("  +  Bonus %d", parts.bonus);
    text += format("  =  %d", parts.preview);
    // This compares the EV terms of the sum above, not the EVs spent, so a plan that leaves the
    // term as it was adds no line.
    if (parts.evEff != parts.evCur)
        text += format("\nAjuste pendente: %s (confirme em APLICAR EV)", signedText(parts.evEff - parts.evCur));
    return text;
}

class AttributesPage : public EvPlan {
public:
    using EvPlan::EvPlan;

    // Replaces the whole change planned for one row; it does not add to it.
    void setPending(int row, int value) override
    {
        const Pokemon& one = member();
        if (!one.exists() || row < 1 || row > StatCount)
            return;
        // The change is tried on a copy, so a refusal leaves the earlier plan as it was.
        Stats changes = m_pending;
        // What allowedEVChange() returns is stored, which may differ from the value asked for. The
        // refusal check then looks at all stats together.
        changes[row - 1] = allowedEVChange(one, row - 1, value);
        if (const QString why = evRefusal(one, changes); !why.isEmpty()) {
            fail(why);
            return;
        }
        m_pending = changes;
        m_manager.updateUI();
    }

    void changePending(int row, int delta) override
    {
        // The row is checked here too, because m_pending is read before setPending() can do its
        // own check. With 3 pending, a step of 10 asks for 13.
        if (row >= 1 && row <= StatCount)
            setPending(row, int(m_pending[row - 1] + delta));
    }

    void resetPending() override
    {
        m_pending = {};
        m_manager.updateUI();
    }

    void apply() override
    {
        const Pokemon& one = member();
        if (!one.exists())
            return;
        Stats changes{};
        Stats targets{};
        for (int stat = 0; stat < StatCount; ++stat) {
            // The limits are worked out again because the member's record may have changed since
            // the plan was made. Targets are totals, not differences: 40 EVs with an allowed
            // change of +10 are sent as 50.
            changes[stat] = allowedEVChange(one, stat, m_pending[stat]);
            targets[stat] = one.evs[stat] + changes[stat];
        }
        // std::apply unpacks the array into one argument for each stat, in stat order. The plan is
        // not cleared here, so it is still there if the server refuses.
        if (const QString why = evRefusal(one, changes); !why.isEmpty())
            fail(why);
        else
            std::apply([this](auto... evs) { sendForMember("APPLY", evs...); }, targets);
    }

    void useEvAdd(int count) override { sendForMember("EVADD_USE", count); }

    void teamChanged(TeamChange change) override
    {
        // A member record that arrives during a refresh keeps the plan. For StatsApplied, the
        // handler in route() has emptied it before announcing the change.
        if (change != TeamChange::MemberArrived && change != TeamChange::StatsApplied)
            m_pending = {};
    }

    void route() override
    {
        m_channel.on("EV_APPLIED", [this](const Message&) {
            m_pending = {};
            m_manager.teamChanged(TeamChange::StatsApplied);
            redrawSoon();
        });
        refusal("EV_ERROR", "[PokemonManager] Falha ao aplicar EV.");
    }

    void wire() override
    {
        // Stats count from 0 in arrays and widget ids, but from 1 in the row number shown and in
        // setPending(). redraw() fills the same layout with values, while the step handlers are
        // attached only here.
        m_view["statsLayout"].fill("PMStatRow", summaryStatColors, [this](const Widget& row, Color color, int stat) {
            row.set("number", stat + 1).set("statColor", color);
            write(row["statName"], summaryStatNames[stat]);
            const auto step = [&](const char* button, int delta) {
                // Stat and delta are captured by value, since the click comes long after these
                // locals are gone.
                row[numbered(button, stat)].onClick([this, stat, delta] { changePending(stat + 1, delta); });
            };
            step("baseMinus", -1);
            step("basePlus1", 1);
            step("basePlus10", 10);
        });
        m_view["baseClear"].onClick([this] { resetPending(); });
        m_view["baseApply"].onClick([this] { apply(); });
        m_view["evAddOneButton"].onClick([this] { onEvAdd(1); });
        m_view["evAddAllButton"].onClick([this] { onEvAdd(0); });
    }

    void redraw() override
    {
        drawStrip("baseTeam", ByIndex, [this](const Widget& card, const Pokemon& one) {
            // The index is copied into the handler, so that it does not depend on the member
            // reference after drawing.
            card.onClick([this, index = one.index] { m_manager.selectBaseSlot(index); });
        });
        write(m_view["basePokemonName"], member().title());
        drawPoints(m_view["basePointsBox"], member());
        drawQuality(m_view["ivQualityBox"], member());

        std::array<Composition, StatCount> stats;
        // Starting at 1 keeps the divisor above zero. All rows share the largest total, so their
        // bars can be compared, and that is why every stat is composed before any row is drawn.
        qint64 scale = 1;
        for (int stat = 0; stat < StatCount; ++stat) {
            stats[stat] = Composition::of(member(), stat, m_pending[stat]);
            scale = std::max(scale, stats[stat].barTotal());
        }
        m_view["statsLayout"].fill("PMStatRow", stats, [&](const Widget& row, const Composition& parts, int stat) {
            drawStat(row, stat, parts, scale);
            drawControl(row, stat, parts.effectiveEV);
        });
    }

private:
    void onEvAdd(int count)
    {
        // drawPoints() disables the buttons on the same condition; here the count is the one at
        // the time of the click.
        if (member().evAddCount > 0)
            useEvAdd(count);
    }

    void drawPoints(const Widget& box, const Pokemon& one)
    {
        const qint64 invested = sum(one.evs);
        const qint64 pending = sum(m_pending);
        // The pending sum is net, so lowering a stat frees points within the plan: 5 points with a
        // plan of -4 show 9 available. The result never goes below zero.
        const qint64 available = std::max<qint64>(0, one.evpoints - pending);
        box.set("accent", available > 0 ? tone::ready : tone::idle);
        write(box["basePointsValue"], format("%d / %d investido", invested, MaxEVTotal));
        write(box["evPointsAvailable"], available, available > 0 ? tone::white : tone::muted);
        write(box["basePendingTotal"], pending != 0 ? signedText(pending) + " PENDENTE" : "", changeColor(pending));
        drawBudget(box["baseGaugeTrack"], invested, invested + pending, MaxEVTotal, tone::blue);
        write(box["evAddOneButton"], format("+1 EV ADD (x%d)", one.evAddCount)).setEnabled(one.evAddCount > 0);
        box["evAddAllButton"].setEnabled(one.evAddCount > 0);
    }

    static void drawQuality(const Widget& box, const Pokemon& one)
    {
        qint64 total = 0;
        // A negative IV counts as zero, here and in the stat's own row.
        for (const qint64 iv : one.ivs)
            total += std::max<qint64>(0, iv);
        const double percent = ratio(total, MaxIVTotal) * 100;
        // Without a member no rating is asked for, and the neutral text takes its place.
        const auto [grade, color] = one.exists() ? getIVRating(percent) : IVRating{"SEM DADOS", tone::muted};
        box.set("accent", one.exists() ? color : tone::idle);
        write(box["ivTotalValue"], format("%d / %d IVs", total, MaxIVTotal));
        write(box["ivRatingValue"], format("%.1f%% - %s", percent, grade), color);
        drawBar(box["ivGaugeTrack"], percent / 100, color);
    }

    void drawStat(const Widget& row, int stat, const Composition& parts, qint64 scale)
    {
        const qint64 gain = parts.evEff - parts.evCur;
        // A nature of 1.1 becomes "+10%". The rounding is needed because (1.1 - 1) * 100 is not
        // exactly 10 in floating point.
        const QString effect = format("Natureza/Tera: %s%%", signedText(roundHalfUp((parts.nature - 1) * 100)));
        row.set("pending", m_pending[stat] != 0);
        write(row["statBase"], parts.base, multiplierColor(parts.nature, tone::white));
        write(row["statIV"], std::max<qint64>(0, member().ivs[stat]));
        write(row["statEV"], parts.effectiveEV);
        write(row["statVitamin"], member().vitaminsUsed[stat]);
        // Unlike signedText(), zero is shown here without a plus.
        write(row["statBonus"], format(parts.bonus > 0 ? "+%d" : "%d", parts.bonus));
        write(row["statValue"], parts.preview, multiplierColor(parts.nature, Color::rgb(0xffcc29)))
            .setTooltip(parts.nature != 1 ? effect : QString());
        write(row["statDelta"], gain != 0 ? signedText(gain) : "", changeColor(gain));

        QVariantList shares;
        // The order matches the terms of explain(), with the change last. If the EV term goes from
        // 12 to 15, the shares are 12 and 3, so the gain is not counted twice.
        for (const qint64 points : {parts.base, parts.iv, std::min(parts.evCur, parts.evEff), parts.vit, gain})
            shares << ratio(points, scale);
        row["statCompTrack"].set("shares", shares).setTooltip(member().exists() ? explain(parts) : QString());
    }

    void drawControl(const Widget& row, int stat, qint64 planned)
    {
        const qint64 pending = m_pending[stat];
        // Reaching the maximum takes precedence over the colour of a pending change.
        write(row["evCurrent"], format("%d / %d", planned, MaxEV),
              planned >= MaxEV ? tone::gold
              : pending != 0   ? tone::highlight
                               : tone::pale);
        write(row[numbered("basePending", stat)], signedText(pending), changeColor(pending));
        drawBudget(row["evBarTrack"], member().evs[stat], planned, MaxEV, summaryStatColors[stat]);
    }

    // Indexed by stat from 0; setPending() is the only place that gives it values other than zero.
    Stats m_pending{};
};

} // namespace

std::unique_ptr<Page> makeAttributesPage(PokemonManager& manager)
{
    return std::make_unique<AttributesPage>(manager);
}

} // namespace velmo::manager
