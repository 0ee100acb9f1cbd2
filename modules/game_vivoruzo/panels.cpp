/*
 * Fills the bank window's widgets from m_account, m_currency, m_filter and m_history, and turns
 * the typed deposit and withdrawal amounts into requests. A refresh runs in one direction:
 * refreshBalance writes the balances and calls applyCurrency, which rewrites the texts that hang
 * on the chosen currency and calls updatePreviews, which checks the typed amounts and ends in
 * updateTransferInfo. A change of currency can therefore enter at applyCurrency and a change of an
 * amount at updatePreviews. doDeposit and doWithdraw parse their fields again and leave m_account
 * as it is. refreshHistory stands outside that chain.
 */
#include "game_vivoruzo/vivoruzo.h"

#include "game_vivoruzo/bank_layout.h"
#include "gamelib/currency.h"
#include "gamelib/player_market_offer.h"

#include <QDateTime>

// The balances, the deposit and withdrawal panels with their previews, and the history.

namespace velmo::vivoruzo {
namespace {

// Notes that are not errors must be given this colour each time, or the FailureColor set for an
// earlier currency would stay.
constexpr Color PlainNote = Color::rgb(0x4a5f7a);

} // namespace

void VivoRuzo::refreshBalance()
{
    if (!m_window.exists())
        return;
    const Account& account = m_account;
    m_window["balanceLabel"].setText(formatNumber(account.bank) + " gp");
    m_window["moneyLabel"].setText("Na mochila: " + formatNumber(account.money) + " gp");
    m_window["totalLabel"].setText("Patrimonio: " + formatNumber(account.bank + account.money) + " gp");
    // A zero account number leaves the label as it was instead of showing "CONTA 000000".
    if (account.account != 0)
        m_window["accountLabel"].setText("CONTA " + accountNumber(account.account));
    m_window["holderLabel"].setText(holder());
    // The first pair spells out its type so that the braced ones after it can take the same type.
    for (const auto& [card, code] :
         {std::pair{"walletRuderevuv", "RUDEREVUV"}, {"walletDonate", "DONATE"}, {"walletTokens", "TOKENS"}}) {
        const qint64 balance = account.balanceOf(code);
        const qint64 carried = account.pocketOf(code);
        const Widget wallet = m_window[card];
        // With 1500 in the bank and 20 in the bag the card reads "1.500  (+20)"; an empty bag
        // drops the bracket.
        wallet["value"].setText(formatNumber(balance)
                                + (carried > 0 ? "  (+" + formatNumber(carried) + ")" : QString()));
        wallet.setTooltip(format("%s: %s em conta, %s na mochila", currencyLabel(code), formatNumber(balance),
                                 formatNumber(carried)));
    }
    applyCurrency();
}

void VivoRuzo::applyCurrency()
{
    if (!m_window.exists())
        return;
    const QString& code = m_currency;
    const QString unit = currencyLabel(code);
    for (const CurrencyCode& currency : CurrencyCodes) {
        const bool selected = code == currency.code;
        // The chip's widget name is "cur" plus the code, such as curGOLD, so a code added to
        // CurrencyCodes needs a chip of that name in the window.
        const Widget chip = m_window[QString("cur") + currency.code].setOn(selected);
        chip["label"].setColor(selected ? palette::white : palette::quiet);
    }
    m_window["depTitle"].setText("DEPOSITAR " + code);
    m_window["witTitle"].setText("SACAR " + code);
    m_window["traTitle"].setText("TRANSFERIR " + code);
    m_window["depAvailable"].setText("Mochila: " + formatNumber(m_account.pocketOf(code)) + ' ' + unit);
    m_window["witAvailable"].setText("Em conta: " + formatNumber(m_account.balanceOf(code)) + ' ' + unit);
    // The same buttons serve all currencies and only their captions change here: btnDeposit1kk
    // reads "1kk" for GOLD and "1k" for the others. The amount a click adds has to follow the same
    // choice between goldValue and value.
    for (const Shortcut& shortcut : Shortcuts) {
        const QString label = code == u"GOLD" ? shortcut.goldLabel : shortcut.label;
        m_window[QString("btnDeposit") + shortcut.suffix].setText(label);
        m_window[QString("btnWithdraw") + shortcut.suffix].setText(label);
    }

    // The notes ask hasPhysical and not the code itself, because TOKENS can count as physical when
    // the balance record says so.
    const bool physical = m_account.hasPhysical(code);
    const QString onlyInBank = "Tokens so existem no banco. Use Transferir.";
    if (!physical)
        m_window["depNote"].setText(onlyInBank).setColor(FailureColor);
    else
        m_window["depNote"]
            .setText(code == u"GOLD" ? QString("Moedas gold, platinum e crystal da mochila.")
                                     : "Itens " + unit + " da mochila viram saldo em conta.")
            .setColor(PlainNote);
    if (physical)
        m_window["witNote"].setText("O saque precisa de capacidade e espaco livre na mochila.").setColor(PlainNote);
    else
        m_window["witNote"].setText(onlyInBank).setColor(FailureColor);
    updatePreviews();
}

void VivoRuzo::updatePreviews()
{
    if (!m_window.exists())
        return;
    const QString& code = m_currency;
    const QString unit = currencyLabel(code);
    const QString hint = code == u"GOLD" ? "Digite um valor (aceita 10k, 1kk)." : "Digite a quantidade.";
    const bool physical = m_account.hasPhysical(code);

    const qint64 deposit = parseAmount(m_window["depositAmount"].text());
    const qint64 carried = m_account.pocketOf(code);
    const Widget depPreview = m_window["depPreview"];
    // Zero stands for an empty field and for text that parseAmount cannot read, so "abc" gets the
    // hint too.
    if (deposit == 0)
        depPreview.setText(hint).setColor(palette::hint);
    else if (deposit > carried)
        depPreview.setText("Voce so tem " + formatNumber(carried) + ' ' + unit + " na mochila.").setColor(FailureColor);
    else
        depPreview.setText("Saldo apos o deposito: " + formatNumber(m_account.balanceOf(code) + deposit) + ' ' + unit)
            .setColor(palette::success);
    // Depositing exactly what is carried is allowed: with 500 in the bag, 500 enables the button
    // and 501 does not. toUpper also raises the unit, as in "DEPOSITAR 500 GP".
    m_window["btnDeposit"]
        .setEnabled(physical && deposit > 0 && deposit <= carried)
        .setText(deposit > 0 ? ("DEPOSITAR " + formatNumber(deposit) + ' ' + unit).toUpper() : QString("DEPOSITAR"));

    const qint64 withdrawal = parseAmount(m_window["withdrawAmount"].text());
    const qint64 balance = m_account.balanceOf(code);
    const Widget witPreview = m_window["witPreview"];
    if (withdrawal == 0)
        witPreview.setText(hint).setColor(palette::hint);
    else if (withdrawal > balance)
        witPreview.setText("Saldo insuficiente: " + formatNumber(balance) + ' ' + unit + " em conta.")
            .setColor(FailureColor);
    else
        witPreview.setText("Saldo apos o saque: " + formatNumber(balance - withdrawal) + ' ' + unit)
            .setColor(palette::success);
    m_window["btnWithdraw"]
        .setEnabled(physical && withdrawal > 0 && withdrawal <= balance)
        .setText(withdrawal > 0 ? ("SACAR " + formatNumber(withdrawal) + ' ' + unit).toUpper() : QString("SACAR"));

    updateTransferInfo();
}

// Adds to what the field already holds, so two clicks on 10k give 20.000. Unreadable text counts
// as zero and is overwritten. The dots that formatNumber writes are read back by parseAmount at
// the next click.
void VivoRuzo::addAmount(const QString& field, qint64 value)
{
    const Widget edit = m_window[field];
    edit.setText(formatNumber(std::min(MaxNumber, parseAmount(edit.text()) + value)));
    updatePreviews();
}

void VivoRuzo::doDeposit()
{
    const qint64 amount = parseAmount(m_window["depositAmount"].text());
    if (amount == 0)
        return showNotification("Informe um valor valido.", false);
    const qint64 carried = m_account.pocketOf(m_currency);
    // An amount that reaches or passes the carried sum goes out as DEPOSIT_ALL, without a figure.
    // With 800 carried, 800 and 900 both do so, while 799 is sent as a plain DEPOSIT. With nothing
    // carried the typed amount is sent.
    const bool all = amount >= carried && carried > 0;
    if (all ? send(request("DEPOSIT_ALL", m_currency)) : send(request("DEPOSIT", m_currency, amount)))
        showNotification("Processando deposito...", true);
}

// The amount goes out as typed, with no counterpart to DEPOSIT_ALL; the comparison with the
// balance is made in updatePreviews, which disables the button.
void VivoRuzo::doWithdraw()
{
    const qint64 amount = parseAmount(m_window["withdrawAmount"].text());
    if (amount == 0)
        return showNotification("Informe um valor valido.", false);
    if (send(request("WITHDRAW", m_currency, amount)))
        showNotification("Processando saque...", true);
}

void VivoRuzo::refreshHistory()
{
    if (!m_window.exists())
        return;
    for (const Filter& filter : Filters)
        m_window[filter.chip].setOn(m_filter == filter.code);
    m_window["historyPanel"].setRows(filtered(m_history, m_filter), [](const Widget& row, const HistoryEntry& entry) {
        const TransactionType type = transactionType(entry.type);
        const QString unit = currencyLabel(entry.currency);
        // A label can end in " de" or " para", so the target's name simply reads on from it.
        row["title"].setText(entry.target.isEmpty() ? type.label : type.label + ' ' + entry.target);
        row["accent"].setBackgroundColor(currencyColor(entry.currency));
        row["amount"].setText(type.sign + formatNumber(entry.amount) + ' ' + unit).setColor(type.color);
        row["detail"].setText(entry.time > 0 ? QDateTime::fromSecsSinceEpoch(entry.time).toString("dd/MM HH:mm")
                                             : QString());
        row["after"].setText(entry.hasBalance() ? "Saldo: " + formatNumber(entry.after) + ' ' + unit : QString());
    });
}

} // namespace velmo::vivoruzo
