/*
 * Shows how the selected member can evolve, by level or friendship or with a stone, and sends the
 * player's choice. Entering the page or changing the member requests the options; EVO_START then
 * replaces m_evo and the EVO rows fill it. redraw() copies that answer into m_shown if it belongs
 * to the selected member, and the buttons check against this copy, which is what the player sees.
 * A stone is used only on the second click, which m_armed keeps track of.
 */
#include "game_pokemonmanager/actions.h"
#include "game_pokemonmanager/evolution.h"
#include "game_pokemonmanager/pokemonmanager.h"

namespace velmo::manager {
namespace {

class EvolutionPage : public EvolutionChoice {
public:
    using EvolutionChoice::EvolutionChoice;

    void request() override
    {
        if (member().exists())
            sendForMember("EVO_REQUEST");
    }

    // Sends without looking at the options; the click handlers below check them first.
    void evolve(int row, const QString& mode) override { sendForMember("EVO_DO", row, mode); }

    void route() override
    {
        m_channel.on("EVO_START", [this](const Message& message) {
            m_evo = Evolution::start(message.record());
            m_armed = 0;
            // While rows are still to come, the redraw is left to the first one that arrives. An
            // answer without options has to be drawn now.
            if (!m_evo->loading)
                redrawSoon();
        });
        m_channel.on("EVO", [this](const Message& message) {
            // Rows that come before any EVO_START, or for another slot, are dropped.
            if (m_evo && m_evo->add(message.record()))
                disarm();
        });
        m_channel.on("EVO_DONE", [this](const Message&) { disarm(); });
        refusal("EVO_ERROR", "Nao foi possivel evoluir.", [this] { disarm(); });
    }

    void enter() override { request(); }
    void leave() override { m_armed = 0; }
    void memberChanged() override { request(); }

    void teamChanged(TeamChange change) override
    {
        if (change != TeamChange::Forgotten)
            m_armed = 0;
    }

    void redraw() override
    {
        const bool exists = member().exists();
        // An answer may still be that of the member selected before. It is not shown, and the page
        // counts as loading until the right one comes.
        const bool known = m_evo && m_evo->slot == m_cache.selected();
        m_shown = known ? *m_evo : Evolution{.loading = true};
        drawStrip("evoTeam", ByIndex);
        write(m_view["evoPokemonName"],
              exists ? format("%s  LV %d", member().title(), member().level) : member().title());
        write(m_view["evoTokens"], format("TOKENS: %d", m_shown.tokens));
        write(m_view["evoHint"], exists && m_shown.busy ? "Guarde este Pokemon na pokebola para evoluir." : "");

        std::vector<EvolutionOption> options;
        // Stops at the first gap, so rows 1, 2 and 4 show two options. This keeps the server's row
        // number equal to the list index plus one, which the buttons rely on.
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
        // Friendship counts only if no level is required: needLevel 0 with needLove 220 reads as
        // AMIZADE 220. If both are 0, need is 0 too, and the bar and button are hidden.
        const bool byLove = option.needLevel <= 0;
        const qint64 need = byLove ? option.needLove : option.needLevel;
        const qint64 current = byLove ? member().love : member().level;
        if (need > 0)
            write(row["levelText"], format("%s %d  (atual %d)", byLove ? "AMIZADE" : "LEVEL", need, current),
                  option.canLevel ? tone::ready : tone::soft);
        else
            write(row["levelText"], option.byItemOnly ? "Evolui so com item" : "Sem evolucao por level", tone::hint);
        drawBar(row["levelTrack"], ratio(current, need), option.canLevel ? tone::green : tone::steel)
            .setVisible(need > 0);
        // The handler keeps the number, not the option, and looks it up again on the click, since
        // `option` is only a reference for the time of drawing.
        row["levelButton"].setVisible(need > 0).setEnabled(option.canLevel && !m_shown.busy).onClick([this, number] {
            if (const EvolutionOption* option = shownOption(number); option && option->canLevel && !m_shown.busy)
                evolve(number, "level");
        });
    }

    void drawStonePath(const Widget& row, const EvolutionOption& option, int number)
    {
        const bool offered = option.stoneId > 0;
        // Both the stones and the tokens must suffice; an option that costs no tokens depends on
        // the stones alone.
        const bool affordable = option.stoneHave >= option.stoneNeed && m_shown.tokens >= option.tokens;
        QString price = format("%dx %s (%d)", option.stoneNeed, option.stoneName, option.stoneHave);
        if (option.tokens > 0)
            price += format("  +  %d tokens (%d)", option.tokens, m_shown.tokens);
        showItem(row["stoneItem"], offered ? option.stoneClientId : 0);
        write(row["stoneText"], offered ? price : "Sem pedra para esta evolucao",
              !offered     ? tone::hint
              : affordable ? tone::text
                           : tone::warning);
        // Only the armed row asks for confirmation; the others keep their normal label.
        write(row["stoneButton"], m_armed == number ? "CONFIRMAR" : "USAR PEDRA")
            .set("danger", m_armed == number)
            .setVisible(offered)
            .setEnabled(affordable && !m_shown.busy)
            .onClick([this, number] { onStoneClick(number); });
    }

    const EvolutionOption* shownOption(int number) const
    {
        // Null for an unknown number and also when no member is selected, so callers need one test
        // only.
        const auto found = m_shown.list.find(number);
        return member().exists() && found != m_shown.list.end() ? &found->second : nullptr;
    }

    void onStoneClick(int number)
    {
        const EvolutionOption* option = shownOption(number);
        // The same conditions that show and enable the button are tested again at the click,
        // before anything is armed or sent.
        if (!option || option->stoneId <= 0 || m_shown.busy || option->stoneHave < option->stoneNeed
            || m_shown.tokens < option->tokens)
            return;
        // The first click arms the option and the second sends it. A click on option 2 while 1 is
        // armed only moves the arming to 2, so an evolution always takes two clicks on the same
        // row.
        const bool confirmed = m_armed == number;
        m_armed = confirmed ? 0 : number;
        if (confirmed)
            evolve(number, "stone");
        // Drawn at once, so that the label changes with the click and does not wait for the
        // server.
        redraw();
    }

    /// The server answered: the armed button needs two clicks again.
    void disarm()
    {
        m_armed = 0;
        redrawSoon();
    }

    void unwire() override { m_armed = 0; }

    // The latest answer, whichever member it is about; empty until the first EVO_START.
    std::optional<Evolution> m_evo;
    /// The option whose stone button waits for its second click, or 0.
    int m_armed = 0;
    // What redraw() last put on the page; it is a copy, so records that arrive later do not change
    // what a click is checked against until the next redraw.
    Evolution m_shown;
};

} // namespace

std::unique_ptr<Page> makeEvolutionPage(PokemonManager& manager)
{
    return std::make_unique<EvolutionPage>(manager);
}

} // namespace velmo::manager
