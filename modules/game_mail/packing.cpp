/*
 * Draws the listed cards and the parcel, and turns the parcel into a send request. Changes follow
 * one path: addToBasket() or a remove button alters the parcel, disarm() withdraws a pending
 * confirmation, and renderBasket() redraws the lines, the fee, the send button and finally the
 * cards. Sending takes two clicks on the same button, tracked by m_sendArmed.
 */
#include "game_mail/mail.h"

#include "engine/core/resources.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/digits.h"
#include "gamelib/formatting.h"
#include "gamelib/goods.h"
#include "gamelib/player_market_offer.h"

// The cards that the server lists, the parcel they fill, and its sending.

namespace velmo::mail {

void Mail::drawCards()
{
    m_window["grid"].setRows(m_cards, [this](const Widget& widget, const MailCard& card) { drawCard(widget, card); });
}

void Mail::drawCard(const Widget& widget, const MailCard& card)
{
    const MailBasketEntry& entry = card.entry;
    showGoods(widget, resources(), {entry.isPokemon, entry.name, entry.clientId}, PortraitFallback::Shiny);
    widget.setTooltip(entry.name);
    widget["name"].setText(entry.name);
    // The key joins kind and reference, so a card is recognised as packed after its page has been
    // listed again.
    const bool packed = basket().find(entry.key()) != nullptr;
    widget.set("packed", packed);
    const Widget quantity = widget["qty"].setVisible(!entry.isPokemon);
    const Widget button = widget["addButton"];
    // A Pokémon is a single piece: no quantity field, and its button goes dead once it is packed.
    if (entry.isPokemon) {
        widget["sub"].setText("Lv " + entry.level + (card.iv >= 0 ? format("  |  IV %d%%", card.iv) : QString()));
        button.setEnabled(!packed).setText(packed ? "No pacote" : "+ Pacote");
    } else {
        // With 10 held and 4 packed there is room for 6 more; at 10 packed the button is disabled.
        const bool room = basket().left(entry) > 0;
        widget["sub"].setText("Tem: " + amountText(entry.maximum));
        button.setEnabled(room).setText(room ? "+ Pacote" : "No pacote");
        quantity.setText(card.quantity).onEnter([button] { button.click(); });
        // Finds the card by key at each edit, because m_cards is replaced with each new page and a
        // kept pointer or index would go stale.
        quantity.onEdit([this, key = entry.key()](const QString& typed) {
            const auto typedCard =
                std::ranges::find(m_cards, key, [](const MailCard& each) { return each.entry.key(); });
            if (typedCard != m_cards.end())
                typedCard->quantity = typed;
        });
    }
    // The card is captured by value for the same reason.
    button.onClick([this, card, quantity] { addToBasket(card, quantity.text()); });
}

void Mail::addToBasket(const MailCard& card, const QString& quantity)
{
    MailBasketEntry entry = card.entry;
    // Text without a number counts as 1, and so does 0. With 10 held and 4 packed, typing 50 gives
    // 6. The inner max keeps the upper bound at 1 or more, as std::clamp needs a range that is not
    // reversed.
    if (!entry.isPokemon)
        entry.count =
            std::clamp<qint64>(firstNumber(quantity).value_or(1), 1, std::max<qint64>(1, basket().left(entry)));
    if (basket().add(entry, m_maxEntries) == Parcel::Added::Full) {
        module<textmessage::TextMessage>().displayFailureMessage(
            format("A encomenda aceita no maximo %d linhas.", m_maxEntries));
        return;
    }
    disarm();
    renderBasket();
}

void Mail::renderBasket()
{
    m_window["basketList"].setRows(basket().lines(), [this](const Widget& row, const MailBasketEntry& line) {
        showGoods(row, resources(), {line.isPokemon, line.name, line.clientId}, PortraitFallback::Shiny);
        row["name"].setText(line.isPokemon ? format("%s  Lv %s", line.name, line.level)
                                           : format("%sx %s", amountText(line.count), line.name));
        row.setTooltip(line.source);
        // The key is copied into the handler, since remove() destroys the line it came from.
        row["removeButton"].onClick([this, key = line.key()] {
            basket().remove(key);
            disarm();
            renderBasket();
        });
    });
    m_window["basketTitle"].setText(format("ENCOMENDA (%d/%d)", basket().lines().size(), m_maxEntries));
    const bool ready = !basket().isEmpty() && m_recipient;
    const Widget fee = m_window["feeLabel"];
    const Widget send = m_window["sendButton"];
    // Without a fee the bank balance plays no part, and the label names the recipient instead.
    if (m_fee <= 0) {
        send.setEnabled(ready).setTooltip({});
        fee.setText(m_recipient ? format("Para: %s (ID %d)", m_recipient->name, m_recipient->id)
                                : "Escolha o destinatario pelo ID.")
            .setColor(palette::quiet);
    } else {
        // A balance equal to the fee is enough; one gold less disables sending and colours the
        // label as a failure.
        const bool enough = m_kept->balance >= m_fee;
        fee.setText(format("Envio: %s gp  |  Banco: %s gp", amountText(m_fee), amountText(m_kept->balance)))
            .setColor(enough ? palette::gold : palette::failure);
        send.setEnabled(ready && enough).setTooltip(enough ? "" : "Saldo insuficiente no banco para pagar o envio.");
    }
    if (!m_sendArmed)
        send.setText("Enviar encomenda");
    else if (m_fee > 0)
        send.setText(format("Confirmar (%s)", moneyText(m_fee, "GOLD")));
    else
        send.setText("Confirmar envio para " + (m_recipient ? m_recipient->name : QString()));
    // The cards show what is packed and what room is left, so they follow each change of the
    // parcel.
    drawCards();
}

void Mail::doSend()
{
    if (!m_recipient || basket().isEmpty())
        return;
    // The exchange flips the flag and returns its old value. The first click finds false, arms the
    // button and only redraws it with the confirmation text; the second finds true, disarms it and
    // goes on to send.
    if (!std::exchange(m_sendArmed, !m_sendArmed))
        return renderBasket();
    // The first line carries the recipient, the list position, the search and the note; one line
    // for each parcel entry follows. The parcel is not emptied here but when DONE arrives.
    QStringList lines{request("SEND", m_recipient->id, m_view.tab, m_view.page, m_view.category,
                              mailSearch(m_window["searchEdit"].text()), mailNote(m_window["noteEdit"].text()))};
    for (const MailBasketEntry& line : basket().lines())
        lines << line.requestLine();
    m_channel.sendText(lines.join(u'\n'));
    renderBasket();
}

void Mail::disarm()
{
    m_sendArmed = false;
}

} // namespace velmo::mail
