#include "game_pokemonmanager/pokemonmanager.h"

namespace velmo::manager {
namespace {

class EvolutionPage : public Page {
public:
    using Page::Page;

    void enter() override { m_manager.requestEvolution(); }
    void memberChanged() override { m_manager.requestEvolution(); }

    void redraw() override
    {
        const bool exists = member().exists();
        const bool known = m_cache.evo && m_cache.evo->slot == m_cache.selected;
        m_shown = known ? *m_cache.evo : Evolution{.loading = true};
        drawStrip("evoTeam", ByIndex);
        write(m_view["evoPokemonName"],
              exists ? format("%s  LV %d", member().title(), member().level) : member().title());
        write(m_view["evoTokens"], format("TOKENS: %d", m_shown.tokens));
        write(m_view["evoHint"], exists && m_shown.busy ? "Guarde este Pokemon na pokebola para evoluir." : "");

        std::vector<EvolutionOption> options;
        for (int row = 1; exists && m_shown.list.contains(row); ++row)
            options.push_back(m_shown.list[row]);
        m_view["evoList"]
            .set("emptyText", !exists           ? ""
                              : m_shown.loading ? "Carregando..."
                                                : "Este Pokemon nao evolui.")
            .setRows(std::move(options), [this](const Widget& row, const EvolutionOption& option, int index) {
                row.setId(numbered("evoRow", index));
                showPortrait(row["icon"], option.target);
                write(row["name"], format("%s  >  %s", member().title(), option.target.toUpper()));
                drawLevelPath(row, option, index + 1);
                drawStonePath(row, option, index + 1);
            });
    }

private:
    void drawLevelPath(const Widget& row, const EvolutionOption& option, int number)
    {
        const bool byLove = option.needLevel <= 0;
        const qint64 need = byLove ? option.needLove : option.needLevel;
        const qint64 current = byLove ? member().love : member().level;
        if (need > 0)
            write(row["levelText"], format("%s %d  (atual %d)", byLove ? "AMIZADE" : "LEVEL", need, current),
                  option.canLevel ? tone::mint : tone::soft);
        else
            write(row["levelText"], option.byItemOnly ? "Evolui so com item" : "Sem evolucao por level", tone::hint);
        drawBar(row["levelTrack"], ratio(current, need), option.canLevel ? tone::green : tone::steel)
            .setVisible(need > 0);
        row["levelButton"].setVisible(need > 0).setEnabled(option.canLevel && !m_shown.busy).onClick([this, number] {
            if (const EvolutionOption* option = shownOption(number); option && option->canLevel && !m_shown.busy)
                m_manager.sendEvolve(number, "level");
        });
    }

    void drawStonePath(const Widget& row, const EvolutionOption& option, int number)
    {
        const bool offered = option.stoneId > 0;
        const bool affordable = option.stoneHave >= option.stoneNeed && m_shown.tokens >= option.tokens;
        QString price = format("%dx %s (%d)", option.stoneNeed, option.stoneName, option.stoneHave);
        if (option.tokens > 0)
            price += format("  +  %d tokens (%d)", option.tokens, m_shown.tokens);
        showItem(row["stoneItem"], offered ? option.stoneClientId : 0);
        write(row["stoneText"], offered ? price : "Sem pedra para esta evolucao",
              !offered     ? tone::hint
              : affordable ? tone::text
                           : tone::warning);
        write(row["stoneButton"], m_cache.armedStone == number ? "CONFIRMAR" : "USAR PEDRA")
            .set("danger", m_cache.armedStone == number)
            .setVisible(offered)
            .setEnabled(affordable && !m_shown.busy)
            .onClick([this, number] { onStoneClick(number); });
    }

    const EvolutionOption* shownOption(int number) const
    {
        const auto found = m_shown.list.find(number);
        return member().exists() && found != m_shown.list.end() ? &found->second : nullptr;
    }

    void onStoneClick(int number)
    {
        const EvolutionOption* option = shownOption(number);
        if (!option || option->stoneId <= 0 || m_shown.busy || option->stoneHave < option->stoneNeed
            || m_shown.tokens < option->tokens)
            return;
        const bool confirmed = m_cache.armedStone == number;
        m_cache.armedStone = confirmed ? 0 : number;
        if (confirmed)
            m_manager.sendEvolve(number, "stone");
        redraw();
    }

    Evolution m_shown;
};

} // namespace

std::unique_ptr<Page> makeEvolutionPage(PokemonManager& manager, const Widget& view)
{
    return std::make_unique<EvolutionPage>(manager, view);
}

} // namespace velmo::manager
