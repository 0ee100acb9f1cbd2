/*
 * Fills the cards of the team window from a member's data, and empties them for slots without one.
 * A filled card gets its state flags first, then the portrait, labels, health, genes and ball. The
 * portrait comes from the team bar's look where there is one, and otherwise from a picture file.
 */
#include "game_pokemons/cards.h"

#include "engine/ui/creature_widget.h"
#include "engine/ui/item_widget.h"
#include "game_pokemons/team_bar.h"
#include "gamelib/portrait.h"

namespace velmo::pokemons {
namespace {

Color tagColor(const QString& word)
{
    constexpr std::pair<QStringView, quint32> colors[] = {
        {u"Shiny", 0xffd84a}, {u"Mega", 0xc890ff}, {u"Tera", 0x5fe0ff}, {u"Lendario", 0xff9a3c}};
    for (const auto& [tag, color] : colors) {
        if (word == tag)
            return Color::rgb(color);
    }
    // A word outside the table, such as a lone "+2", is drawn in gold.
    return palette::gold;
}

void fillGenes(const Widget& card, const PokemonGenes& genes)
{
    // A card style without a stars box shows no genes, so the other gene widgets are not touched.
    if (!card.find("starsBox"))
        return;
    showGender(card["genderIcon"], genes.gender);
    showStars(card["starsBox"], genes);
    QStringList words = genes.tags;
    if (genes.boost > 0)
        words.prepend(format("+%d", genes.boost));
    // The last word colours the whole label: a boost of 2 with the tag Shiny reads "+2 Shiny" in
    // Shiny's colour. With no words, value(-1) gives an empty string, and so gold.
    card["tagsLabel"].setText(words.join(u' ')).setColor(tagColor(words.value(words.size() - 1)));
}

void drawBall(const ItemWidget& slot, const Member& member, const ItemPtr& ball)
{
    if (ball)
        slot.setItem(ball).setTooltip(format("Ball de %s. Use itens aqui (Usar com).", member.name));
    else
        slot.setItemId(member.ballClientId).setTooltip("Clique no card para carregar a ball.");
    // Without the real ball the slot only pictures the client id, so it is marked virtual and off.
    slot.setVirtual(!ball).setOn(ball != nullptr);
}

} // namespace

void drawPortrait(const Module& module, const Widget& card, const QString& name)
{
    const auto* bar = module.service<TeamBar>();
    const auto look = bar ? bar->getLook(name) : std::nullopt;
    // Both widgets are set each time, so a card drawn again after its look arrives swaps the
    // picture for the creature.
    CreatureWidget(card["creature"]).setOutfit(look.value_or(Outfit())).setVisible(look.has_value());
    card["portrait"].setImage(look ? QString() : portraitPath(module.resources(), name)).setVisible(!look);
}

void drawCard(const Module& module, const Widget& card, const Member& member, const ItemPtr& ball)
{
    card.set("filled", true).set("inUse", member.inUse).set("fainted", member.health <= 0);
    const QString title = format("%s - Nivel %d", member.name, member.level);
    card.setTooltip(member.genes.isRated() ? title + u'\n' + member.genes.ivLine() : title);
    drawPortrait(module, card, member.name);
    card["nameLabel"].setText(member.name);
    card["levelLabel"].setText(format("Nivel %d", member.level));
    card["hpBar"].set("percent", member.healthPercent());
    card["hpBar"].setTooltip(format("HP: %d / %d", member.health, member.maxHealth));
    fillGenes(card, member.genes);
    drawBall(ItemWidget(card["ballSlot"]), member, ball);
}

void drawEmptyCard(const Widget& card)
{
    card.set("filled", false).set("inUse", false).set("fainted", false);
    card.setTooltip("Slot vazio. Arraste uma ball do CP para ca.");
}

} // namespace velmo::pokemons
