/*
 * Connects widgets to the clan's channel so that pages need only describe their buttons, rows and
 * forms. A command flows from setRows through fill to bind, which sets the look of the button and
 * sends its request on click. Guarded commands share one two-click confirmation, whose changes
 * redraw the window.
 */
#include "game_clans/controls.h"

#include "engine/ui/creature_widget.h"
#include "engine/ui/item_widget.h"
#include "game_clans/clan_state.h"

namespace velmo::clans {

Controls::Controls(Module& module, Channel channel, Action redraw)
    : m_channel(channel), m_confirmation(module, 3s, std::move(redraw))
{}

void Controls::bind(const Widget& button, const Command& command)
{
    // The confirmation is keyed by the request text and not by the widget, so a button rebuilt by
    // a redraw still shows as armed.
    const bool armed = command.guarded && m_confirmation.isArmed(command.request);
    button.setId(command.id).setText(armed ? "Confirmar?" : command.caption).set("danger", armed);
    button.setEnabled(command.enabled).setTooltip(command.tooltip).onClick([this, command] {
        // A guarded command sends only when the confirmation accepts the click; the first one just
        // arms it.
        if (!command.guarded || m_confirmation.confirms(command.request))
            m_channel.sendText(command.request);
    });
}

void Controls::fill(const Widget& holder, const std::vector<Command>& commands)
{
    holder.fill("ClButton", commands, [this](const Widget& button, const Command& command) { bind(button, command); });
}

void Controls::setRows(const Widget& list, std::vector<PairRow> rows)
{
    list.setRows(std::move(rows), [this](const Widget& widget, const PairRow& row) {
        // Either an item or a creature makes the row pictured. Unused pictures are reset below,
        // with a negative item id raised to 0.
        widget.set("pictured", row.itemId > 0 || row.look > 0).set("golden", row.golden);
        widget["title"].setText(row.title).setColor(row.titleColor);
        widget["detail"].setText(row.detail).setColor(row.detailColor);
        ItemWidget(widget["item"]).setItemId(std::max(row.itemId, 0));
        CreatureWidget(widget["creature"]).setOutfit({.type = row.look}).setVisible(row.look > 0);
        fill(widget["actions"], row.commands);
    });
}

void Controls::bindForm(const Widget& page, const QString& name, const QString& word, Field field)
{
    const Widget edit = page[name + "Edit"];
    const auto send = [this, edit, word, field] {
        const QString text = edit.text();
        // An amount is refused when it comes to 0 and a name when it is empty; the two text kinds
        // are sent even when empty, which lets a text be cleared.
        if (field == Field::Amount ? typedAmount(text) == 0 : field == Field::Name && text.isEmpty())
            return;
        m_channel.send(word, field == Field::Amount ? QString::number(typedAmount(text)) : text);
        if (field != Field::KeptText)
            edit.setText({});
    };
    edit.onEnter(send);
    page[name + "Button"].onClick(send);
}

} // namespace velmo::clans
