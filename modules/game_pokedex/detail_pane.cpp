/*
 * Draws the details of one species into the right pane, or a notice instead. renderDetail fills
 * the part common to the tabs and the stats at once, keeps a copy of the details and marks each
 * tab as undrawn; drawTab then fills a list the first time its tab is in view. An empty m_detail
 * means that a notice is showing, and nothing is drawn on a change of tab. Clicks on forms and
 * relatives go out through the two handlers, so the pane itself asks the server for nothing.
 */
#include "game_pokedex/detail_pane.h"

#include "engine/ui/creature_widget.h"
#include "engine/ui/item_widget.h"
#include "game_pokedex/dex_types.h"
#include "game_pokemonmoves/pokemonmoves.h"
#include "gamelib/formatting.h"
#include "gamelib/pokemon_type.h"

namespace velmo::pokedex {
namespace {

// These names also form the widget ids, such as "tabEvo" and "pageEvo", and are compared in
// drawTab, so a change here must be made in those places too.
constexpr std::array Tabs{"Status", "Moves", "Evo", "Drops"};
// The order must be that of the values in Stats, as drawStats pairs them by index.
constexpr std::array StatRows{"statHp", "statAtk", "statSpa", "statDef", "statSpd", "statSpe"};
constexpr int MoveIconSize = 18;

void drawTypeChip(const Widget& chip, const QString& key)
{
    const DexType* type = DexType::find(key);
    // A key that is not in the table hides the chip, so a species with one type shows a single
    // chip.
    chip.setVisible(type != nullptr);
    if (type)
        chip.setText(typeName(key)).setBackgroundColor(type->color).setColor(type->textColor());
}

QString orDash(int number)
{
    return number == 0 ? "-" : QString::number(number);
}

void drawRelative(const Widget& row, const Evolution& relative)
{
    // A relative beyond the first stage with "Nivel 16" reads "Evolui no nivel 16" in gold; other
    // conditions keep their own words in the quiet colour.
    const bool byLevel = relative.depth > 0 && relative.how.contains("Nivel");
    const QString how = byLevel ? QString(relative.how).replace("Nivel", "Evolui no nivel") : relative.how;
    row.set("depth", relative.depth).set("registration", int(relative.state));
    CreatureWidget(row["creature"]).setOutfit(relative.look).setVisible(relative.isRegistered());
    row["name"].setText(relative.name);
    row["how"].setText(relative.depth == 0 ? "Forma inicial" : how).setColor(byLevel ? palette::gold : palette::quiet);
}

} // namespace

DetailPane::DetailPane(const Widget& pane, pokemonmoves::PokemonMoves& moves, NameHandler onForm,
                       NameHandler onRelative)
    : m_pane(pane), m_moves(moves), m_onForm(std::move(onForm)), m_onRelative(std::move(onRelative))
{
    // Each handler copies its tab name, as the loop's variable is gone by the time of a click. It
    // also holds this, so the pane must stay at the address where it was built.
    for (const QString tab : Tabs)
        pane["tab" + tab].onClick([this, tab] { showTab(tab); });
    // Only selects the tab: with no details yet, drawTab returns at once.
    showTab(Tabs.front());
    reset();
}

void DetailPane::showTab(const QString& name)
{
    m_tab = name;
    for (const QString tab : Tabs) {
        m_pane["tab" + tab].setOn(tab == name);
        m_pane["page" + tab].setVisible(tab == name);
    }
    drawTab(name);
}

void DetailPane::drawTab(const QString& name)
{
    // removeOne succeeds once per tab and set of details, so going back to a tab does not fill its
    // list again. Without details the list of undrawn tabs is left as it is.
    if (!m_detail || !m_undrawn.removeOne(name))
        return;
    // "Status" has no branch here, because renderDetail has already drawn its stats.
    if (name == u"Moves")
        drawMoves(*m_detail);
    else if (name == u"Evo")
        drawFamily(*m_detail);
    else if (name == u"Drops")
        drawDrops(*m_detail);
}

void DetailPane::showNotice(const QString& text)
{
    // Dropping the details keeps a change of tab from filling lists under the notice.
    m_detail.reset();
    m_pane["content"].hide();
    m_pane["placeholder"].setText(text).show();
}

void DetailPane::renderDetail(const Detail& detail, const Stats& maxima)
{
    m_pane["placeholder"].hide();
    m_pane["content"].show();
    drawIdentity(detail);
    drawCatches(detail);
    drawForms(detail);
    drawStats(detail, maxima);
    // A long list of moves took half of the answer, on a tab that is often never opened.
    m_detail = detail;
    // New details make the lists of the earlier species stale, so each tab counts as undrawn
    // again; the one in view is then filled straight away.
    m_undrawn = {Tabs.begin(), Tabs.end()};
    drawTab(m_tab);
}

void DetailPane::drawIdentity(const Detail& detail) const
{
    const Species& species = detail.species;
    // A look type of 0 leaves no creature to show.
    CreatureWidget(m_pane["bigCreature"]).setOutfit(species.look).setVisible(species.look.type != 0);
    m_pane["portrait"].setTooltip(format("%s\nLooktype %d", species.name, species.look.type));
    m_pane["dexName"].setText(species.name);
    m_pane["dexNumber"].setText(format("%s   Geracao %d", dexNumberText(species.number), species.generation));
    drawTypeChip(m_pane["type1"], species.type1);
    drawTypeChip(m_pane["type2"], species.type2);
    m_pane["stateTag"].set("registration", int(species.state));
    m_pane["expLabel"].setText(format("Experiencia base %d", detail.experience));
    const auto [brief, full] = detail.evoSummary();
    m_pane["evoLabel"].setText(brief).setTooltip(full);
}

void DetailPane::drawCatches(const Detail& detail) const
{
    const Guarantee& guarantee = detail.guarantee;
    // Shows progress such as "7/10" where a guarantee applies, and otherwise the total of balls
    // thrown.
    const QString tries = guarantee.applies() ? format("%d/%d", guarantee.counter, guarantee.threshold)
                                              : QString::number(detail.ballsThrown);
    const Color color = !guarantee.applies() ? palette::quiet : guarantee.isDue() ? palette::success : palette::gold;
    const Widget label = m_pane["catchLabel"].setTooltip(detail.guaranteeTooltip());
    label.setText(format("Tentativas %s   Capturas %d", tries, detail.catches)).setColor(color);
    const Widget track = m_pane["pityTrack"].setTooltip(label.tooltip()).setVisible(guarantee.applies());
    // Without a guarantee these may be -1 and 0, but the track is hidden then.
    track.setRatio(guarantee.counter, guarantee.threshold).set("fillColor", color);
}

void DetailPane::drawForms(const Detail& detail) const
{
    m_pane["forms"].fill("DexFormButton", detail.forms, [&](const Widget& button, const QString& form) {
        // Compares with the name of the species in view, not the base name, so the button of the
        // form being shown is the one that is lit.
        button.setText(u' ' + detail.formLabel(form) + u' ').setOn(isSameName(form, detail.species.name));
        button.onClick([this, form] { m_onForm(form); });
    });
    // A single form leaves nothing to choose.
    m_pane["forms"].setVisible(detail.forms.size() > 1);
}

void DetailPane::drawStats(const Detail& detail, const Stats& maxima) const
{
    for (size_t index = 0; index < StatRows.size(); ++index)
        m_pane[StatRows[index]].setValue(detail.stats[index]).setRatio(detail.stats[index], maxima[index]);
    const bool hasAbility = !detail.abilityName.isEmpty();
    m_pane["abilityName"].setText(hasAbility ? detail.abilityName : "Nenhuma");
    m_pane["abilityDesc"].setText(hasAbility ? detail.abilityDesc : "Este pokemon nao tem hidden ability.");
    // A copy, since replace changes the string itself and the details are const.
    QString field = detail.fieldAbilities;
    m_pane["fieldLabel"].setText(field.isEmpty() ? "Nenhuma" : field.replace(u',', "   "));
}

void DetailPane::drawMoves(const Detail& detail) const
{
    m_pane["movesList"].setRows(detail.moves, [this](const Widget& row, const DexMove& move, int index) {
        // The index starts at 0, so the first, third and fifth rows are the odd ones.
        row.set("odd", index % 2 == 0);
        row["level"].setText(orDash(move.level));
        row["name"].setText(move.name);
        m_moves.applyMoveIcon(row["moveIcon"], move.name, MoveIconSize);
        drawTypeChip(row["type"], move.type);
        row["power"].setText(orDash(move.power));
        // A cooldown of 1.5 reads "1.5s", and 0 reads as a dash, as it does for level and power.
        row["cooldown"].setText(move.cooldown == 0 ? "-" : QString::number(move.cooldown) + u's');
    });
}

void DetailPane::drawFamily(const Detail& detail) const
{
    m_pane["evoList"].setRows(detail.family,
                              [this, base = detail.baseName](const Widget& row, const Evolution& relative) {
                                  drawRelative(row, relative);
                                  row.setOn(relative.isRegistered() && isSameName(relative.name, base));
                                  // The handler keeps its own copy of the relative, because
                                  // m_detail may be replaced or dropped before the click comes.
                                  row.onClick([this, relative] {
                                      // An unregistered relative has only the placeholder name,
                                      // which could not be looked up.
                                      if (relative.isRegistered())
                                          m_onRelative(relative.name);
                                  });
                              });
    const size_t size = detail.family.size();
    // An empty family means no data, and a single member means that it does not evolve. With more
    // members the text is still set but stays hidden.
    m_pane["evoNotice"]
        .setText(size == 0 ? "Sem dados de evolucao." : "Este pokemon nao evolui.")
        .setVisible(size <= 1);
}

void DetailPane::drawDrops(const Detail& detail) const
{
    m_pane["dropsList"].setRows(detail.drops, [](const Widget& cell, const Drop& drop) {
        cell.setTooltip(drop.name);
        ItemWidget(cell["item"]).setItemId(drop.itemId);
        cell["chance"].setText(drop.chance + u'%');
        // A most of 3 reads "ate 3", while 1 or less reads "1x".
        cell["count"].setText(drop.most > 1 ? format("ate %d", drop.most) : "1x");
    });
    m_pane["dropsEmpty"].setVisible(detail.drops.empty());
}

} // namespace velmo::pokedex
