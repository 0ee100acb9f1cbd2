/*
 * Draws the header with its two profession slots, and the chooser in which a slot is filled or
 * changed. updateHeader() runs the same drawing for both slots, with only the second able to be
 * locked. refreshChooser() picks the terms for a paid change or a free first choice, then draws
 * the cards and the footer. No state is kept here: a click on a card only reports its key through
 * onSelect, and the new selection shows once the caller refreshes with an updated Choice.
 */
#include "game_profissoes/career_view.h"

#include "game_profissoes/looks.h"
#include "gamelib/formatting.h"

namespace velmo::profissoes {
namespace {

void fillProfessionSlot(const Widget& half, const ProfessionSlot& slot, qint64 maxLevel, bool locked)
{
    const ProfessionInfo info = ProfessionInfo::of(slot.key);
    half.set("active", slot.isHeld()).set("accent", slot.isHeld() ? info.color : palette::idle);
    // A held key that is not in the table gets the vacant picture, though its upper-cased key
    // still shows as the name.
    half.setImage(imagePath(info.isKnown() ? info.icon : "vacant.png")).set("locked", locked);
    if (!slot.isHeld()) {
        // Level, experience and bar are blanked explicitly, so that a slot drawn as held before
        // leaves nothing behind.
        half.set("name", locked ? "BLOQUEADA" : "SEM PROFISSAO").set("level", "").set("exp", "").setRatio(0);
        half.set("desc", locked ? "Use um Cartao de Profissao para liberar esta vaga."
                                : "Escolha uma profissao para acessar as receitas.");
        return;
    }
    // The level is held within 0 and maxLevel, so 300 of 250 counts as 250 and takes the maximum
    // branch below. For 120 of 250 the career reads 120 * 100 / 250 = 48%. The experience needed
    // is at least 1, which keeps the bar's divisor from being zero.
    const qint64 level = std::clamp<qint64>(slot.level, 0, maxLevel);
    const qint64 exp = std::max<qint64>(slot.exp, 0);
    const qint64 needed = std::max<qint64>(slot.expNeeded, 1);
    half.set("name", info.name).set("level", format("NIVEL %d / %d", level, maxLevel));
    half.set("desc", format("%s  -  CARREIRA %d%%", info.desc, level * 100 / maxLevel));
    if (level == maxLevel)
        half.set("exp", "NIVEL MAXIMO").setRatio(1);
    else
        half.set("exp", format("%d / %d EXP", exp, needed)).setRatio(double(exp), double(needed));
}

void drawChoiceCard(const Widget& card, const ProfessionInfo& info, const Career& career, const Choice& choice)
{
    // `current` means the slot being chosen for and `other` the remaining one. Either disables the
    // card, so one profession cannot be picked here for both slots; the two differ only in their
    // tag.
    const bool current = info.key == (choice.secondary ? career.secondary : career.primary).key;
    const bool other = info.key == (choice.secondary ? career.primary : career.secondary).key;
    const bool selected = info.key == choice.selected;
    card.setId("choice_" + info.key).set("accent", info.color).setOn(selected).setEnabled(!current && !other);
    card["cardIcon"].setImage(imagePath(info.icon));
    card["cardName"].setText(info.name);
    card["cardDesc"].setText(info.desc);
    card["cardLines"].setText(info.lines);

    const Widget tag = card["cardTag"];
    if (current)
        tag.setText(choice.secondary ? "SUA SECUNDARIA ATUAL" : "SUA PROFISSAO ATUAL").setColor(palette::highlight);
    else if (other)
        tag.setText(choice.secondary ? "JA E SUA PRINCIPAL" : "JA E SUA SECUNDARIA").setColor(palette::muted);
    else
        tag.setText(selected ? "SELECIONADA" : "CLIQUE PARA SELECIONAR")
            .setColor(selected ? palette::ready : palette::dim);
}

void drawChangeTerms(const Widget& panel, const Career& career, const Choice& choice)
{
    const QString price = amountText(career.changeCost);
    const QString balance = amountText(career.ruderevuv);
    // A balance equal to the cost is enough: 500 pays for 500. Confirming also needs a picked
    // card, while the colour of the cost line depends on the balance alone.
    const bool canPay = career.ruderevuv >= career.changeCost;
    panel["chooserTitle"].setText(choice.secondary ? "TROCAR PROFISSAO SECUNDARIA" : "TROCAR PROFISSAO PRINCIPAL");
    panel["chooserSubtitle"].setText(
        format("A troca custa %s Ruderevuv e zera o nivel e a EXP desta vaga. Voce tem %s.", price, balance));
    panel["chooserCost"]
        .setText(format("CUSTO: %s RUDEREVUV  -  SALDO: %s", price, balance))
        .setColor(canPay ? palette::highlight : palette::warning);
    panel["chooserConfirm"].setText(format("TROCAR (%s)", price)).setEnabled(canPay && !choice.selected.isEmpty());
}

void drawFirstTerms(const Widget& panel, const Choice& choice)
{
    panel["chooserTitle"].setText(choice.secondary ? "ESCOLHA SUA PROFISSAO SECUNDARIA" : "ESCOLHA SUA PROFISSAO");
    panel["chooserSubtitle"].setText(
        choice.secondary
            ? "Sua vaga secundaria foi liberada. A primeira escolha e gratuita."
            : "Cada profissao tem receitas proprias. A primeira escolha e gratuita; trocar depois custa Ruderevuv.");
    panel["chooserCost"].setText("GRATUITO").setColor(palette::ready);
    // The first choice is free, so the balance plays no part and a picked card is enough.
    panel["chooserConfirm"].setText("CONFIRMAR").setEnabled(!choice.selected.isEmpty());
}

} // namespace

void updateHeader(const Widget& window, const Career& career)
{
    fillProfessionSlot(window["primaryHalf"], career.primary, career.maxLevel, false);
    fillProfessionSlot(window["secondaryHalf"], career.secondary, career.maxLevel, !career.secUnlocked);
    const auto caption = [](const ProfessionSlot& slot) { return slot.isHeld() ? "TROCAR" : "ESCOLHER"; };
    window["primaryChangeButton"].setText(caption(career.primary));
    // The lock takes precedence over the slot's contents: while it is on, the button reads as
    // locked and cannot be pressed.
    window["secondaryButton"]
        .setText(career.secUnlocked ? caption(career.secondary) : "BLOQUEADA")
        .setEnabled(career.secUnlocked);
}

void refreshChooser(const Widget& panel, const Career& career, const Choice& choice,
                    const std::function<void(const QString&)>& onSelect)
{
    // Only the slot in question decides. A player with a primary profession who fills an empty
    // secondary slot still gets the free terms.
    const bool isChange = (choice.secondary ? career.secondary : career.primary).isHeld();
    if (isChange)
        drawChangeTerms(panel, career, choice);
    else
        drawFirstTerms(panel, choice);
    panel["chooserCards"].fill("ProfessionChoiceCard", ProfessionInfo::all(),
                               [&](const Widget& card, const ProfessionInfo& info) {
                                   drawChoiceCard(card, info, career, choice);
                                   // Clicks come after this call has ended, so the handler holds
                                   // its own copies of the callback and the key.
                                   card.onClick([onSelect, key = info.key] { onSelect(key); });
                               });

    // With nothing selected the lookup gets an empty key and returns an unknown entry, which leads
    // to the prompt in the muted colour and the idle accent.
    const ProfessionInfo picked = ProfessionInfo::of(choice.selected);
    const QString verb = isChange ? "TROCAR PARA " : "ESCOLHER ";
    panel["chooserSelection"]
        .setText(picked.isKnown() ? verb + picked.name : QString("SELECIONE UMA PROFISSAO"))
        .setColor(picked.color);
    panel["chooserFooterAccent"].setColor(picked.isKnown() ? picked.color : palette::idle);
    // Cancelling is offered only once a primary profession is held, so the very first choice has
    // no cancel button.
    panel["chooserCancel"].setVisible(career.primary.isHeld());
}

} // namespace velmo::profissoes
