/*
 * Draws the Forge from the state the server sent and sends the player's choices back. Clicks on
 * species and candidates change nothing locally: they send a request, and the page shows the
 * result when it is built again. The currency is the exception, being kept here and settled
 * against the costs on each build. The forge button names the first step still missing, or asks
 * for two clicks once there is none.
 */
#include "game_storage/forge_page.h"

#include "gamelib/formatting.h"

namespace velmo::storage {

void ForgePage::buildForge()
{
    // Comes first, since the drawing methods below look up their widgets in m_page.
    m_page = m_pc.showPage("PCForgePage");
    m_page["forgeAuto"].onClick([this] { m_pc.channel.send("FAUTO"); });
    // Must precede drawCosts() and drawButton(), which both read the currency. An earlier choice
    // survives a rebuild while it can still be paid.
    m_forgeCurrency = m_forge.settleCurrency(m_forgeCurrency);
    // A rebuild may bring another species or other materials, so a first click made before it no
    // longer counts.
    m_armed.disarm();
    drawSpecies();
    drawCandidates();
    fillAttrs();
    drawCosts();
    drawButton();
}

void ForgePage::drawSpecies()
{
    m_page["forgeSpeciesList"].setRows(m_forge.species, [this](const Widget& row, const ForgeSpecies& species) {
        // Never below zero: with 10 required, a count of 7 leaves 3 and a count of 12 leaves 0.
        const qint64 missing = std::max<qint64>(0, m_forge.required - species.count);
        row["portrait"].setImage(m_pc.portrait(species.name));
        row.set("name", species.name)
            .set("ready", species.ready)
            .set("count", format("%d/%d", species.count, m_forge.required));
        row.set("info", species.ready ? "Pronto para forjar" : format("Faltam %d", missing));
        // The name is copied into the handler because `species` is only a reference lent for this
        // call. The current species is read at click time, and choosing it again sends nothing.
        row.setOn(species.name == m_forge.current).onClick([this, name = species.name] {
            if (name != m_forge.current)
                m_pc.channel.send("FSEL", name);
        });
    });
}

void ForgePage::drawCandidates()
{
    m_page["forgeTitle"].setText(
        m_forge.current.isEmpty()
            ? "Escolha um pokemon na lista ao lado"
            : format("%s   -   %d / %d selecionados   |   clique direito = ORIGINAL (fica com ele)", m_forge.current,
                     m_forge.marked, m_forge.required));
    m_page["forgePokeList"].setRows(m_forge.candidates, [this](const Widget& card, const ForgeCandidate& candidate) {
        // Candidates carry no name, as they all belong to the current species.
        card["portrait"].setImage(m_pc.portrait(m_forge.current));
        // A negative percentage means the value is unknown and shows as a dash.
        card.set("level", format("Nv %d", candidate.level))
            .set("iv", candidate.ivPct < 0 ? "IV -" : format("IV %d%%", candidate.ivPct));
        card.set("marked", candidate.marked).set("isBase", candidate.isBase).setTooltip(candidate.tooltip);
        card.onClick([this, key = candidate.key] { m_pc.channel.send("FTOG", key); });
        card.onRightClick([this, key = candidate.key](const MouseEvent&) { m_pc.channel.send("FBASE", key); });
    });
}

void ForgePage::fillAttrs()
{
    // The two chances add up to 100: a perfect chance of 30 gives 70 for common.
    m_page["hCommon"].setText(format("COMUM %d%%", 100 - m_forge.perfectChance));
    m_page["hPerfect"].setText(format("PERFEITO %d%%", m_forge.perfectChance));
    // Without a species the rows keep their names but show dashes instead of numbers, and none is
    // marked as maxed.
    const bool chosen = !m_forge.current.isEmpty();
    m_page["forgeTable"].fill(
        "PCForgeAttr", m_forge.attributes, [chosen](const Widget& row, const ForgeAttribute& attribute) {
            const auto outOfHighest = [&](qint64 value) {
                return chosen ? format("%d / %d", value, attribute.highest) : "-";
            };
            row.set("name", attribute.name).set("best", chosen ? QString::number(attribute.best) : "-");
            row.set("common", outOfHighest(attribute.common)).set("perfect", outOfHighest(attribute.perfect));
            row.set("maxed", chosen && attribute.perfect >= attribute.highest);
        });
    const Widget shiny = m_page["shinyLabel"].setColor(m_forge.hasShiny ? palette::gold : palette::hint);
    // The chance is a double, so it goes in as text and keeps its decimals.
    shiny.setText(m_forge.hasShiny ? format("Chance de sair SHINY: %s%%", QString::number(m_forge.shinyChance))
                                   : "Esse pokemon nao tem versao shiny.");
}

void ForgePage::drawCosts()
{
    m_page["forgeCosts"].fill("PCForgeCost", m_forge.costs, [this](const Widget& button, const ForgeCost& cost) {
        // A negative client id becomes 0.
        button.set("itemId", std::max(0, cost.clientId)).set("price", moneyText(cost.price, cost.currency));
        button.set("balance", "Saldo: " + amountText(cost.balance));
        button.setOn(cost.currency == m_forgeCurrency).setEnabled(cost.isAffordable());
        button.onClick([this, currency = cost.currency] {
            // A cost can be clicked only while affordable, and then settleCurrency() had already
            // found a currency. The forge button's text does not depend on which one, so redrawing
            // the costs is enough.
            m_forgeCurrency = currency;
            drawCosts();
        });
    });
}

void ForgePage::drawButton()
{
    QString missingStep;
    // The order matters, as only the first missing step is shown. With 7 of 10 marked the text is
    // "SELECIONE 10 (7/10)", even if the balance is also too low.
    if (m_forge.current.isEmpty())
        missingStep = "ESCOLHA UM POKEMON";
    else if (m_forge.marked != m_forge.required)
        missingStep = format("SELECIONE %d (%d/%d)", m_forge.required, m_forge.marked, m_forge.required);
    else if (!m_forgeCurrency)
        missingStep = "SALDO INSUFICIENTE";
    const bool ready = missingStep.isEmpty();
    const Widget button = m_page["forgeButton"].setEnabled(ready).onClick([this] { forge(); });
    const QString offer =
        m_armed.isArmed() ? QString("CLIQUE DE NOVO PARA CONFIRMAR") : "FORJAR " + m_forge.current.toUpper();
    button.setText(ready ? offer : missingStep);
}

void ForgePage::forge()
{
    if (!m_forgeCurrency)
        return;
    // The first click only arms the button. The mark lasts four seconds, and its callback is
    // drawButton().
    if (m_armed.confirms()) {
        m_page["forgeButton"].setText("FORJANDO...");
        m_pc.channel.send("FORGE", *m_forgeCurrency);
    }
}

} // namespace velmo::storage
