#include "game_storage/pc_context.h"

#include "game_textmessage/textmessage.h"
#include "gamelib/portrait.h"

namespace velmo::storage {

const StoredPokemon* PcContext::selectedPokemon() const
{
    return selected && state.section() == Section::Pokemon ? state.pokemonAt(selectedSlot()) : nullptr;
}

const StoredItem* PcContext::selectedItem() const
{
    return selected && state.section() == Section::Items ? state.item(*selected) : nullptr;
}

void PcContext::selectEntry(std::optional<qint64> key)
{
    selected = key;
    redrawFooter();
}

void PcContext::vacate(int box, int slot)
{
    cart.dropSlot(box, slot);
    redrawFooter();
}

void PcContext::withdrawPokemon(int slot)
{
    vacate(state.box, slot);
    channel.send("PKWD", slot);
}

qint64 PcContext::amount() const
{
    return parseNumber(window["amountEdit"].text()).value_or(1);
}

Widget PcContext::showPage(const QString& style) const
{
    const Widget pages = window["pages"];
    Widget shown;
    for (const Widget& page : pages.children()) {
        if (page.id() == style)
            shown = page.show();
        else
            page.hide();
    }
    return shown ? shown : pages.add(style, style);
}

Widget PcContext::overlay(const QString& style, const QString& id) const
{
    const Widget overlays = window["overlays"];
    const Widget panel = overlays.find(id);
    return panel ? panel : overlays.add(style, id);
}

QString PcContext::portrait(const QString& species) const
{
    return portraitPath(module.resources(), species);
}

void PcContext::showGoods(const Widget& row, bool isPokemon, const QString& name, int clientId) const
{
    row["portrait"].setImage(isPokemon ? portrait(name) : QString()).setVisible(isPokemon);
    row["item"].set("itemId", isPokemon ? 0 : clientId).setVisible(!isPokemon);
}

void PcContext::displayFailure(const QString& text) const
{
    module.module<textmessage::TextMessage>().displayFailureMessage(text);
}

void keepDigits(const Widget& field, std::function<void(const QString&)> handler)
{
    field.onEdit([field, handler = std::move(handler)](QString text) {
        text.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
        if (text != field.text())
            field.setText(text);
        if (handler)
            handler(text);
    });
}

} // namespace velmo::storage
