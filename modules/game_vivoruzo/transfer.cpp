/*
 * Takes a transfer from typed recipient to sent record. Each edit of the recipient asks the server
 * who it is, and the answer fills m_lookup with the guid. The first press of the transfer button
 * checks that lookup and the amount, then parks a copy in m_pending and starts the confirm timer;
 * the second press sends that copy. Editing the recipient or amount, changing tab or currency, or
 * running out of time drops it.
 */
#include "game_vivoruzo/vivoruzo.h"

#include "gamelib/currency.h"
#include "gamelib/player_market_offer.h"

// A transfer: the recipient looked up as it is typed, then a confirmation that runs out.

namespace velmo::vivoruzo {
namespace {

constexpr auto ConfirmTime = 10s;
constexpr auto LookupTime = 3s;

/// The recipient as it is looked up: no blanks around it and nothing that could split the record.
QString cleanQuery(QString text)
{
    // " 12|3 " becomes "123". The text sent, the text stored and the text an answer is compared
    // with all go through here, so they can be matched exactly.
    text = text.trimmed();
    text.remove(u'|').remove(u'#').remove(u'\n').remove(u'\r');
    return text;
}

} // namespace

void VivoRuzo::updateTransferInfo()
{
    if (!m_window.exists())
        return;
    const Widget info = m_window["transferInfo"];
    const Widget button = m_window["btnTransfer"];
    m_window["btnTransferCancel"].setVisible(m_pending.has_value());
    // While a transfer waits, the text comes from the stored copy and not from the fields, so the
    // player confirms exactly what will be sent.
    if (m_pending) {
        const PendingTransfer& pending = *m_pending;
        QString text = format("Confirme: enviar %s %s para %s.", formatNumber(pending.amount),
                              currencyLabel(pending.currency), pending.target);
        if (pending.fee > 0)
            text += format(" Taxa: %s gp (total %s).", formatNumber(pending.fee),
                           formatNumber(pending.amount + pending.fee));
        info.setText(text).setColor(palette::gold);
        button.setText("CONFIRMAR ENVIO");
        return;
    }

    const QString& code = m_currency;
    const QString unit = currencyLabel(code);
    const qint64 amount = parseAmount(m_window["transferAmount"].text());
    const qint64 fee = m_account.transferFee(code, amount);
    const qint64 balance = m_account.balanceOf(code);
    QString text;
    if (code == u"GOLD") {
        text = "Em conta: " + formatNumber(balance) + " gp";
        // The fee is in thousandths, so 15 shows as "1.5%". The sum in brackets appears only once
        // the amount typed yields a fee.
        if (m_account.feePermil > 0) {
            text += "  |  Taxa: " + QString::number(double(m_account.feePermil) / 10, 'f', 1) + '%';
            if (fee > 0)
                text += " (" + formatNumber(fee) + " gp)";
        }
        // A limit of zero leaves the line out. If more was sent than the limit allows, the rest
        // shows as 0 and not as a negative number.
        if (m_account.dailyLimit > 0)
            text += "\nLimite diario restante: "
                    + formatNumber(std::max<qint64>(0, m_account.dailyLimit - m_account.sentToday)) + " gp";
    } else {
        text = "Em conta: " + formatNumber(balance) + ' ' + unit + "  |  Sem taxa";
    }
    // The fee counts towards the balance: with 1000 in the account, 990 and a fee of 10 still fit,
    // while 991 with the same fee turns the line red. The colour only warns; doTransfer makes the
    // same comparison and refuses.
    info.setText(text).setColor(amount + fee > balance ? FailureColor : palette::quiet);
    button.setText(amount > 0 ? ("TRANSFERIR " + formatNumber(amount) + ' ' + unit).toUpper() : QString("TRANSFERIR"));
}

void VivoRuzo::doTransfer()
{
    if (m_pending) {
        // A copy, because cancelTransfer empties m_pending. Cancelling before sending also stops
        // the confirm timer, so it can't report a cancelled transfer after this one has gone out.
        const PendingTransfer pending = *m_pending;
        cancelTransfer();
        // The recipient goes out as the guid from the lookup, never as the typed text. When send
        // fails it has already shown its own notice, so no other follows.
        if (send(request("TRANSFER", pending.currency, "#" + QString::number(pending.guid), pending.amount)))
            showNotification("Processando transferencia...", true);
        return;
    }
    const QString query = cleanQuery(m_window["transferTarget"].text());
    const qint64 amount = parseAmount(m_window["transferAmount"].text());
    if (query.isEmpty() || amount == 0)
        return showNotification("Preencha o ID do jogador e o valor.", false);
    // The lookup must be a success and belong to the text in the field now. Otherwise this press
    // only asks again, and the player has to press once more after the answer.
    if (m_lookup.query != query || m_lookup.status != Lookup::Ok) {
        requestLookup();
        return showNotification("Aguarde a confirmacao do destinatario.", false);
    }
    // A lookup of the player's own account also ends as Ok, so it has to be turned away here.
    if (m_lookup.guid == m_account.account)
        return showNotification("Voce nao pode transferir para si mesmo.", false);
    const qint64 fee = m_account.transferFee(m_currency, amount);
    if (amount + fee > m_account.balanceOf(m_currency))
        return showNotification("Saldo insuficiente para essa transferencia.", false);

    // Currency, amount and fee are frozen here, so a balance message that arrives before the
    // confirmation doesn't change what was agreed to.
    m_pending = PendingTransfer{.currency = m_currency,
                                .guid = m_lookup.guid,
                                .target = format("%s (ID %d)", m_lookup.name, m_lookup.guid),
                                .amount = amount,
                                .fee = fee};
    updateTransferInfo();
    // If no second press comes within ConfirmTime, the transfer is dropped and nothing has been
    // sent.
    m_confirmTimer = scope().after(ConfirmTime, [this] {
        cancelTransfer();
        showNotification("Transferencia cancelada.", false);
    });
}

void VivoRuzo::cancelTransfer()
{
    // With nothing pending this leaves the window untouched, so callers that have changed a field
    // refresh the previews themselves.
    m_confirmTimer.cancel();
    if (m_pending.has_value()) {
        m_pending.reset();
        updateTransferInfo();
    }
}

void VivoRuzo::requestLookup()
{
    const QString query = cleanQuery(m_window["transferTarget"].text());
    // Replacing the whole lookup also clears the guid and name, so the former recipient can't be
    // paid while the new one is still being looked up.
    m_lookup = {.query = query, .status = query.isEmpty() ? Lookup::Idle : Lookup::Loading};
    m_lookupTimeout.cancel();
    const Widget line = m_window["targetName"];
    if (query.isEmpty()) {
        line.setText("Digite o ID que aparece em CONTA no VivoRuzo do jogador.").setColor(palette::hint);
        return;
    }
    line.setText("Procurando jogador...").setColor(palette::hint);
    log::info("[VivoRuzo] LOOKUP enviado: %s", query);
    send(request("LOOKUP", query));
    // The timer keeps its own copy of the query and acts only if that lookup is still loading. It
    // changes the status but not the query, so a late answer can still turn it into Ok.
    m_lookupTimeout = scope().after(LookupTime, [this, query] {
        if (m_lookup.status != Lookup::Loading || m_lookup.query != query)
            return;
        m_lookup.status = Lookup::TimedOut;
        m_window["targetName"]
            .setText("Servidor nao respondeu. Reinicie o servidor com a lib nova.")
            .setColor(FailureColor);
    });
}

void VivoRuzo::onLookup(const Record& record)
{
    QStringList fields;
    for (int field = 1; field <= record.size(); ++field)
        fields << record.text(field);
    log::info("[VivoRuzo] LOOKUP recebido: %s", fields.join(u'|'));
    // Only the answer for what the field holds now counts, also after its time ran out.
    if (!m_window.exists() || record.text(2) != cleanQuery(m_window["transferTarget"].text()))
        return;
    // Field 1 is the tag and field 2 repeats the query; then come the guid, name, level and online
    // flag. A guid of zero or less means that nobody was found.
    const qint64 guid = record.number(3);
    const Widget line = m_window["targetName"];
    m_lookupTimeout.cancel();
    if (guid <= 0) {
        m_lookup.status = Lookup::NotFound;
        line.setText("Nenhum jogador com esse ID ou nome.").setColor(FailureColor);
        return;
    }
    m_lookup = {.query = record.text(2), .status = Lookup::Ok, .guid = guid, .name = record.text(4, "?")};
    if (guid == m_account.account)
        line.setText("Esta e a sua propria conta.").setColor(FailureColor);
    else
        line.setText(format("Destinatario: %s  |  Nivel %d  |  %s", m_lookup.name, record.number(5),
                            record.flag(6) ? "online" : "offline"))
            .setColor(palette::success);
}

} // namespace velmo::vivoruzo
