/*
 * Draws the friendship page for the current member: its value and bonus, the kills toward the next
 * point, a ladder of ten bands and a summary of the team. A FRIENDSHIP message changes the cached
 * member and asks for a redraw, and redraw() then paints the page again from the cache. The class
 * itself keeps no figures between redraws, so the drawing methods depend on the cache and not on
 * one another.
 */
#include "game_pokemonmanager/pokemonmanager.h"

namespace velmo::manager {
namespace {

constexpr int StageCount = 10;
// Width of one band. The integer division has to come out even, or the last band would end short
// of MaxFriendship and the comparison for the final goal in drawProgress() would fail.
constexpr qint64 StageSize = MaxFriendship / StageCount;
constexpr qint64 KillsPerPoint = 2;

QString bonusText(qint64 friendship)
{
    // Each point is worth 0.03 percent, so 250 points give "+7.50%".
    return format("+%.2f%%", double(friendship) * 0.03);
}

class FriendshipPage : public Page {
public:
    using Page::Page;

    void route() override
    {
        m_channel.on("FRIENDSHIP", [this](const Message& message) {
            const Record record = message.record();
            // Field 2 picks the member, and the friendship fields start at 3.
            m_cache.update(record.integer(2), [&](Pokemon& one) { one.readFriendship(record, 3); });
            redrawSoon();
        });
    }

    void redraw() override
    {
        drawStrip("friendTeam", ByIndex, [](const Widget& card, const Pokemon& one) {
            write(card["level"], format("Lv.%d  %d", one.level, one.friendship));
            drawBar(card["friendMiniTrack"], ratio(one.friendship, MaxFriendship), getFriendshipColor(one.friendship))
                .show();
        });
        drawValue(member());
        drawProgress(member());
        drawLadder(member());
        drawTeam();
    }

private:
    void drawValue(const Pokemon& one)
    {
        const qint64 value = one.friendship;
        const Color color = getFriendshipColor(value);
        write(m_view["friendPokemonName"], one.title());
        showPortrait(m_view["friendPortrait"].setVisible(one.exists()), one.name);
        m_view["friendCard"].set("accent", one.exists() ? color : tone::idle);
        write(m_view["friendValue"], format("%d / %d", value, MaxFriendship), one.exists() ? tone::white : tone::muted);
        // Whole percent, rounded down: 457 gives 45%. The divisor is fixed and not derived from
        // MaxFriendship, so the two have to change together.
        write(m_view["friendPercent"], format("%d%%", value / 10), color);
        drawBar(m_view["friendTrack"], ratio(value, MaxFriendship), color);
        write(m_view["friendBonus"], bonusText(value), value > 0 ? tone::ready : tone::muted);
    }

    void drawProgress(const Pokemon& one)
    {
        const Color color = getFriendshipColor(one.friendship);
        const bool atMaximum = one.friendship == MaxFriendship;
        // Capped at KillsPerPoint, so the pips and the "kills left" text below cannot go past a
        // full point. At the maximum there is no next point and no pip is lit.
        const qint64 kills = atMaximum ? 0 : std::min(one.friendshipKills, KillsPerPoint);
        // The list holds one colour per kill, so its length is the number of lit pips.
        m_view["friendKillPips"].set("lit", QVariantList(kills, tone::sky.toQColor()));
        // Has to return before the band arithmetic, which would otherwise name a band after the
        // last one.
        if (atMaximum) {
            write(m_view["friendStage"], "AMIZADE MAXIMA", color);
            write(m_view["friendBonusNext"], "BONUS MAXIMO ATINGIDO");
            write(m_view["friendKills"], "KILLS: MAXIMO", tone::gold);
            write(m_view["friendNext"], "AMIZADE MAXIMA", tone::gold);
            write(m_view["friendToStage"], "TODAS AS FAIXAS COMPLETAS", tone::ready);
            return;
        }
        const bool exists = one.exists();
        // Bands count from 1 here. With two and a half StageSize of friendship the division gives
        // 2, so the band is 3 and runs from 2 to 3 times StageSize. A value exactly on a border
        // belongs to the band above it.
        const qint64 stage = one.friendship / StageSize + 1;
        const qint64 next = stage * StageSize;
        const QString goal = next == MaxFriendship ? "O MAXIMO" : format("A FAIXA %d", stage + 1);
        write(m_view["friendStage"], format("FAIXA %d: %d - %d", stage, next - StageSize, next), color);
        write(m_view["friendBonusNext"], exists ? format("AO CHEGAR EM %d: %s", next, bonusText(next)) : "");
        write(m_view["friendKills"], format("%d / %d KILLS", kills, KillsPerPoint), Color::rgb(0xd7e1f0));
        write(m_view["friendNext"], exists ? format("PROXIMO PONTO: %d KILL(S)", KillsPerPoint - kills) : "-",
              exists ? tone::white : tone::muted);
        write(m_view["friendToStage"], exists ? format("FALTAM %d PARA %s", next - one.friendship, goal) : "",
              tone::muted);
    }

    void drawLadder(const Pokemon& one)
    {
        // The array serves just to give the number of tiers; its values are ignored. Here `stage`
        // counts from 0, so the label adds 1.
        m_view["friendLadder"].fill(
            "PMFriendTier", std::array<int, StageCount>{}, [&](const Widget& tier, int, int stage) {
                const qint64 low = stage * StageSize;
                tier.setId(numbered("friendTier", stage)).set("reached", one.exists() && one.friendship >= low);
                // The numerator is negative for bands above the member's value and exceeds
                // StageSize for those well below it. The colour comes from the band's lower end,
                // so it does not change with the member.
                drawBar(tier, ratio(one.friendship - low, StageSize), getFriendshipColor(low));
                write(tier["tierName"], format("FAIXA %d", stage + 1));
                write(tier["tierRange"], format("%d-%d", low, low + StageSize));
                write(tier["tierBonus"], bonusText(low + StageSize));
            });
    }

    void drawTeam()
    {
        const Pokemon* best = nullptr;
        qint64 total = 0;
        for (const auto& [index, one] : m_cache.team()) {
            total += one.friendship;
            // A strict comparison, so on a tie the member met first stays the best.
            if (!best || one.friendship > best->friendship)
                best = &one;
        }
        write(m_view["friendBestName"], best ? format("%s - %d", best->title(), best->friendship) : "-",
              best ? getFriendshipColor(best->friendship) : tone::muted);
        // `best` is null just when the team is empty, which also guards the division. The average
        // is cut to a whole number: 100 and 201 give 150.
        write(m_view["friendTeamAvg"], format("MEDIA DA EQUIPE: %d", best ? total / std::ssize(m_cache.team()) : 0));
    }
};

} // namespace

std::unique_ptr<Page> makeFriendshipPage(PokemonManager& manager)
{
    return std::make_unique<FriendshipPage>(manager);
}

} // namespace velmo::manager
