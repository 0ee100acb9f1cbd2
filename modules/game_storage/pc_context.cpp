#include "game_storage/pc_context.h"

#include "game_textmessage/textmessage.h"
#include "gamelib/pages.h"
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
    return showOnlyPage(window["pages"], style);
}

Widget PcContext::overlay(const QString& style, const QString& id) const
{
    return lazyPage(window["overlays"], style, id);
}

QString PcContext::portrait(const QString& species) const
{
    return portraitPath(module.resources(), species);
}

void PcContext::displayFailure(const QString& text) const
{
    module.module<textmessage::TextMessage>().displayFailureMessage(text);
}

} // namespace velmo::storage
