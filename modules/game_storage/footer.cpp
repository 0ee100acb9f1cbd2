/*
 * Drives the bar of buttons below the storage pages. Handlers read the selection from the shared
 * context when clicked, so they are wired once and follow whatever is selected later. Each update
 * passes the state to the widgets as flags, then writes the hint and the selection line. Releasing
 * a Pokémon takes two clicks on the same slot.
 */
#include "game_storage/footer.h"

#include "gamelib/digits.h"
#include "gamelib/formatting.h"

namespace velmo::storage {

void Footer::wire(const Widget& footer)
{
    m_footer = footer;
    keepDigits(footer["amountEdit"]);
    footer["withdrawButton"].onClick([this] { withdraw(); });
    // Sends an amount of 0, which withdraw() never does, as it sends at least 1.
    footer["withdrawAllButton"].onClick([this] { m_pc.channel.send("WD", m_pc.selected.value_or(0), 0); });
    footer["depositTabButton"].onClick([this] { m_pc.channel.send("DEPTAB"); });
    footer["summaryButton"].onClick([this] { m_pc.channel.send("PKINFO", m_pc.selectedSlot()); });
    footer["lockButton"].onClick([this] { m_pc.channel.send("PKLOCK", m_pc.selectedSlot()); });
    footer["releaseButton"].onClick([this] { release(); });
}

void Footer::updateFooter(bool searching)
{
    const Section section = m_pc.state.section();
    const StoredPokemon* pokemon = m_pc.selectedPokemon();
    const QString slot = QString::number(m_pc.selectedSlot());
    // The mark belongs to one slot. Arm slot 3, then select slot 5, and the mark is dropped, so
    // returning to slot 3 needs two clicks again.
    if (!pokemon || !m_releaseMark.isArmed(slot))
        m_releaseMark.disarm();

    m_footer.set("pokemonTab", section == Section::Pokemon).set("itemTab", section == Section::Items);
    m_footer.set("othersTab", m_pc.state.tabIsOthers()).set("cartFull", m_pc.cart.isFull());
    m_footer.set("hasSelection", m_pc.selected.has_value()).set("locked", pokemon && pokemon->locked);
    m_footer.set("releasing", pokemon && m_releaseMark.isArmed(slot));
    // A running search takes the place of the tab's own hint.
    m_footer["hintLabel"].setText(
        searching ? "Busca em todas as caixas e abas  |  Clique na linha para ir ate ela  |  Apague o texto para voltar"
                  : hint());
    drawSelection();
}

void Footer::drawSelection()
{
    const Widget label = m_footer["selectedLabel"];
    if (m_pc.state.section() == Section::Market) {
        QStringList amounts;
        // Balances carry no currency of their own; they are matched by index, so both arrays must
        // keep the same order.
        for (size_t index = 0; index < MarketCurrencies.size(); ++index)
            amounts << moneyText(m_pc.balances[index], MarketCurrencies[index]);
        label.setText("Saldo no VivoRuzo:  " + amounts.join("   |   ")).setColor(palette::quiet);
    } else if (const StoredPokemon* pokemon = m_pc.selectedPokemon()) {
        label.setText(format("%s  -  Nv %d", pokemon->name, pokemon->level)).setColor(palette::white);
    } else if (const StoredItem* item = m_pc.selectedItem()) {
        label.setText(format("%s  -  %s no PC", item->name, amountText(item->count))).setColor(palette::white);
    } else {
        label.setText(m_pc.state.tab == PokemonTab ? "Selecione um pokemon" : "Selecione um item")
            .setColor(palette::hint);
    }
}

QString Footer::hint() const
{
    // Tabs with a text of their own come first; the rest are told apart by section in the default
    // case.
    switch (m_pc.state.tab) {
    case OwnOffersTab:
        return "Anuncios expiram em 7 dias  |  Cancelado ou expirado volta para o seu PC";
    case EventTab:
        return "Itens do evento vendidos pela staff  |  Clique 2x em Comprar  |  Vai para o seu PC";
    case PokemonTab:
        // A hint set by the Pokémon search goes before the general one.
        if (!m_pc.pkSearch.hint.isEmpty())
            return m_pc.pkSearch.hint;
        return "Arraste para fora para retirar  |  Entre slots para trocar  |  Nas setas muda de caixa  |  Busque pelo "
               "nome no campo de busca";
    default:
        if (m_pc.state.section() == Section::Market)
            return "Comprar: clique 2x no botao para confirmar  |  O que voce compra vai para o seu PC";
        return "Arraste para a mochila para retirar (usa a quantidade se estiver selecionado)  |  Da mochila para ca "
               "guarda";
    }
}

void Footer::withdraw()
{
    // On the Pokémon tab the selection is a slot, elsewhere an item id, so the two need different
    // requests. With nothing selected, nothing is sent.
    if (m_pc.selectedPokemon())
        m_pc.withdrawPokemon(m_pc.selectedSlot());
    else if (const StoredItem* item = m_pc.selectedItem())
        m_pc.channel.send("WD", item->id, std::max<qint64>(1, m_pc.amount()));
}

void Footer::release()
{
    const StoredPokemon* pokemon = m_pc.selectedPokemon();
    if (!pokemon)
        return;
    const int slot = m_pc.selectedSlot();
    // The slot is the key of the mark, so a first click on one Pokémon cannot confirm the release
    // of another.
    if (m_releaseMark.confirms(QString::number(slot))) {
        // The name is read before vacate() touches the slot that `pokemon` was looked up from.
        m_pc.channel.send("PKDEL", slot, pokemon->name);
        m_pc.vacate(m_pc.state.box, slot);
    } else {
        m_pc.displayFailure(
            format("Clique de novo em Confirmar para liberar %s. Isso nao pode ser desfeito!", pokemon->name));
        // Shows the button in its releasing state; the mark's five-second timer redraws the footer
        // through the callback given in the constructor.
        m_pc.redrawFooter();
    }
}

} // namespace velmo::storage
