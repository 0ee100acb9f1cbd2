/*
 * Draws the dashboard for the selected Pokemon: team strip, portrait, types, gauges, IV grade,
 * stat rows and shortcut tiles. wire attaches the clicks that lead from the tiles to other pages,
 * and redraw rewrites the contents from the cache. The helpers take the Pokemon as an argument or
 * ask member() for it, and they change only widgets. They also run when there is no Pokemon, so
 * they test exists() and show placeholders where a value would mislead. The stat arithmetic comes
 * from the functions in stats.h, so that the numbers here follow the same rules.
 */
#include "game_pokemonmanager/pokemonmanager.h"
#include "game_pokemonmanager/stats.h"
#include "gamelib/pokemon_type.h"

namespace velmo::manager {
namespace {

constexpr Color EmptyFrame = Color::rgb(0x2d4c6c);

// A name of up to 18 characters stays whole; a longer one keeps its first 16 and gains two dots,
// so the result is never longer than 18.
QString tileText(const QString& name)
{
    constexpr int Longest = 18;
    return (name.size() > Longest ? name.left(Longest - 2) + ".." : name).toUpper();
}

// A key that is no known type hides the badge and clears its image, so the picture of the Pokemon
// shown before does not remain.
void setTypeBadge(const Widget& badge, const QString& type)
{
    const bool known = PokemonType::find(type) != nullptr;
    badge.setVisible(known).setImage(known ? managerImage(type) : QString());
}

void drawTile(const Widget& tile, bool active, const QString& value, const QString& hint)
{
    tile.set("active", active);
    write(tile["tileValue"], value);
    write(tile["tileHint"], hint);
}

void drawItemTile(const Widget& tile, const WornItem& item)
{
    const bool set = item.isSet();
    drawTile(tile, set, set ? tileText(item.name) : "SLOT LIVRE", set ? "EQUIPADO" : "CLIQUE PARA EQUIPAR");
    // The sprite is passed on for a free slot too, so that the tile's picture is updated along
    // with its texts.
    showItem(tile["tileItem"], item.sprite());
}

class SummaryPage : public Page {
public:
    using Page::Page;

    void wire() override
    {
        // The click handler copies the page pointer, which must outlive this call; the string
        // literals passed below do. Both item tiles lead to the same page.
        const auto link = [this](const char* tile, const char* page) {
            m_view[tile].onClick([this, page] { m_manager.navigate(page); });
        };
        link("dashboardTileHeld", "held");
        link("dashboardTileEquip", "held");
        link("dashboardTileMoves", "moves");
        link("dashboardTilePassive", "abilities");
    }

    void redraw() override
    {
        drawStrip("dashboardTeam", ByIndex);
        write(m_view["dashboardTeamCount"], format("%d / %d NA EQUIPE", m_cache.team().size(), TeamSize));
        drawIdentity(m_view["dashboardHero"], member());
        drawTypes(m_view["dashboardHero"], member());
        drawGauges(m_view["dashboardHero"], member());
        drawGrade(m_view["dashboardGradeBox"], member());
        drawStats(member());
        drawTiles();
    }

private:
    void drawIdentity(const Widget& hero, const Pokemon& one)
    {
        const bool exists = one.exists();
        // Without a Pokemon there is no type to take a colour from, so the accent and the frame
        // use neutral colours.
        hero.set("accent", exists ? typeColor(one.type1) : tone::idle);
        hero["dashboardPortrait"].setBorderColor(exists ? typeColor(one.type1) : EmptyFrame);
        showPortrait(hero["dashboardIcon"].setVisible(exists), one.name);
        write(hero["dashboardName"], one.title());
        write(hero["dashboardSlotTag"], exists ? format("SLOT #%d", one.index) : "SLOT #-");
        write(hero["dashboardLevel"], exists ? format("Lv. %d", one.level) : "Lv. --");
        write(hero["dashboardBoost"], format("+%d", one.boost), one.boost > 0 ? tone::sky : tone::dim)
            .setBorderColor(one.boost > 0 ? tone::blue : tone::idle);
        hero["dashboardInUse"].setVisible(one.isBeingUsed);
    }

    static void drawTypes(const Widget& hero, const Pokemon& one)
    {
        const QString tera = pmTeraName(one.tera);
        setTypeBadge(hero["dashboardTypeBadge1"], one.type1);
        setTypeBadge(hero["dashboardTypeBadge2"], one.type2);
        // The third badge shows the tera type only when it differs from both natural types, so the
        // same badge does not appear twice. The comparison works on type keys, which is why tera
        // goes through pmTeraName first.
        setTypeBadge(hero["dashboardTypeBadge3"], tera == one.type1 || tera == one.type2 ? QString() : tera);

        const QString nature = "NATUREZA: " + (one.nature.isEmpty() ? "-" : one.nature.toUpper());
        // The effect is added only for a real Pokemon, since pmNatureDesc would call an empty
        // nature "NEUTRA". Brave reads "NATUREZA: BRAVE  (+ATK -HP)".
        write(hero["dashboardNature"], one.exists() ? format("%s  (%s)", nature, pmNatureDesc(one.nature)) : nature);
        if (tera.isEmpty())
            write(hero["dashboardTera"], "TERA: -", tone::muted);
        else
            write(hero["dashboardTera"], format("TERA: %s (+%s)", tera.toUpper(), teraStatLabel(tera)),
                  typeColor(tera));
    }

    static void drawGauges(const Widget& hero, const Pokemon& one)
    {
        // The name is a prefix shared by a gauge's two widgets, one ending in Value and one in
        // Fill. The share is passed apart from the maximum because the HP text shows shownMaxHp()
        // while its bar is measured against maxhp.
        const auto gauge = [&](const QString& name, qint64 value, qint64 most, double share, Color color) {
            write(hero[name + "Value"], format("%d / %d", value, most));
            drawBar(hero[name + "Fill"], share, color);
        };
        const double health = ratio(one.hp, one.maxhp);
        const double trained = ratio(sum(one.evs), MaxEVTotal);
        gauge("dashboardHP", one.hp, one.shownMaxHp(), health,
              health > 0.5   ? tone::ready
              : health > 0.2 ? Color::rgb(0xffd34d)
                             : tone::red);
        gauge("dashboardFriend", one.friendship, MaxFriendship, ratio(one.friendship, MaxFriendship),
              getFriendshipColor(one.friendship));
        gauge("dashboardEV", sum(one.evs), MaxEVTotal, trained, progressColor(trained));
    }

    static void drawGrade(const Widget& box, const Pokemon& one)
    {
        const qint64 total = sum(one.ivs);
        // The total becomes a double before the division; whole numbers would give 0 for anything
        // short of a perfect total.
        const double percent = double(total) / MaxIVTotal * 100;
        // An absent Pokemon would otherwise be graded "MUITO RUIM" for its total of 0.
        const auto [grade, color] = one.exists() ? getIVRating(percent) : IVRating{"SEM DADOS", tone::muted};
        paintCard(box, color, one.exists() ? color : EmptyFrame);
        write(box["dashboardGradePercent"], format("%.1f%%", percent), color);
        write(box["dashboardGradeRating"], one.exists() ? format("%s - %d/%d", grade, total, MaxIVTotal) : grade,
              color);
        for (int stat = 0; stat < StatCount; ++stat) {
            drawBar(box[numbered("dashboardIVFill", stat)], ratio(one.ivs[stat], MaxIV), summaryStatColors[stat]);
            write(box[numbered("dashboardIVTag", stat)], summaryStatNames[stat],
                  one.ivs[stat] >= MaxIV ? tone::gold : tone::dim);
        }
    }

    void drawStats(const Pokemon& one)
    {
        write(m_view["dashboardBST"], format("TOTAL %d", sum(one.base)));
        // Points at the first of the highest base values, so a tie highlights one row only. The
        // iterator belongs to one.base, which must not change while the rows are filled.
        const auto best = std::ranges::max_element(one.base);
        m_view["dashboardStats"].fill("PMSummaryStat", one.base, [&](const Widget& row, qint64 base, int stat) {
            const double multiplier = statMultiplier(one, stat);
            const char* mark = multiplier > 1 ? " +" : multiplier < 1 ? " -" : "";
            // The highlight goes by the raw base, not the multiplied value. It needs a best above
            // 1, so a Pokemon whose stats are all 0 or 1 gets none.
            const bool isBest = *best > 1 && stat == best - one.base.begin();
            const qint64 iv = one.ivs[stat];
            const qint64 ev = one.evs[stat];
            const qint64 vitamins = one.vitaminsUsed[stat];
            row.setId(numbered("dashboardStatRow", stat));
            write(row["name"], QString(summaryStatNames[stat]) + mark,
                  multiplierColor(multiplier, summaryStatColors[stat]));
            // The number includes nature and tera, but the bar below compares raw bases. A base of
            // 60 beside a best of 120 fills half the bar, even if the multiplier makes the number
            // 66.
            write(row["value"], roundHalfUp(double(base) * multiplier), isBest ? tone::highlight : tone::white);
            drawBar(row["bar"], ratio(base, *best), summaryStatColors[stat]);
            // The colour moves from dim to normal text as the IV grows, and turns gold at the
            // maximum.
            write(row["iv"], format("%d / %d", iv, MaxIV),
                  iv >= MaxIV ? tone::gold : lerpColor(tone::dim, tone::text, ratio(iv, MaxIV)));
            write(row["ev"], format("%d / %d", ev, MaxEV), ev >= MaxEV ? tone::gold : ev > 0 ? tone::sky : tone::dim);
            write(row["vit"], vitamins > 0 ? format("+%d", vitamins) : "-", vitamins > 0 ? tone::ready : tone::dim);
        });
    }

    void drawTiles()
    {
        drawItemTile(m_view["dashboardTileHeld"], member().worn[HeldX]);
        drawItemTile(m_view["dashboardTileEquip"], member().worn[HeldEquip]);

        // An empty Training stands in when there is no Pokemon, so the move and ability tiles do
        // not show what the cache's training holds.
        const Training training = member().exists() ? m_cache.training() : Training();
        const qint64 free = training.freePoints();
        const Widget moves = m_view["dashboardTileMoves"];
        drawTile(moves, training.learnedCount() > 0,
                 format("%d / %d APRENDIDAS", training.learnedCount(), training.moves.size()),
                 free > 0 ? format("%d PONTO(S) LIVRE(S)", free) : "SEM PONTOS LIVRES");
        // This comes after drawTile, which writes the hint without naming a colour.
        moves["tileHint"].setColor(free > 0 ? tone::gold : tone::dim);

        const bool hasAbility = !training.ability.isEmpty();
        // The hint shows the respect whether or not an ability is set.
        drawTile(m_view["dashboardTilePassive"], hasAbility, hasAbility ? tileText(training.ability) : "NENHUMA",
                 format("RESPEITO: %d", m_cache.respect()));
    }
};

} // namespace

// SummaryPage is local to this source file, so other code creates it through this function.
std::unique_ptr<Page> makeSummaryPage(PokemonManager& manager)
{
    return std::make_unique<SummaryPage>(manager);
}

} // namespace velmo::manager
