/*
 * Connects the bank window to the server and to the player's clicks. Messages from the server
 * replace the stored account or history and then refresh the view, while clicks go out as records
 * through send and are answered by a RESULT message. The window exists only between show and
 * destroy, so the methods that messages or timers can reach check for it first. Closing drops the
 * pending transfer, the lookup and the timers, but account, history, currency, filter and tab stay
 * for the next opening.
 */
#include "game_vivoruzo/vivoruzo.h"

#include "engine/core/application.h"
#include "game_textmessage/textmessage.h"
#include "game_vivoruzo/bank_layout.h"
#include "gamelib/currency.h"

VELMO_MODULE(game_vivoruzo, velmo::vivoruzo::VivoRuzo)

namespace velmo::vivoruzo {
namespace {

constexpr int OPCODE = 88;
constexpr auto NotificationTime = 4s;

constexpr Color SuccessBorder = Color::rgb(0x2f6b3a);
constexpr Color FailureBorder = Color::rgb(0x7a2f2f);
constexpr Color IdleBorder = Color::rgb(0x1d3557);

} // namespace

void VivoRuzo::init()
{
    m_channel = scope().channel(OPCODE, SinglePart, OneRecord);
    m_channel.on("OPEN", [this](const Message&) { show(true); });
    m_channel.on("CLOSE", [this](const Message&) { destroy(); });
    m_channel.on("BALANCE", [this](const Message& message) {
        // The account is replaced as a whole before the refresh, which therefore never mixes old
        // and new values.
        m_account = Account::read(message.record());
        refreshBalance();
    });
    m_channel.on("LOOKUP", [this](const Message& message) { onLookup(message.record()); });
    m_channel.on("RESULT", [this](const Message& message) { onResult(message.record()); });
    // Every message that begins with these seven letters is the history, whatever follows them.
    const auto history = [this](const Message& message) {
        if (!message.text().startsWith("HISTORY"))
            return;
        m_history = HistoryEntry::readAll(message);
        refreshHistory();
    };
    // Registered twice because the tag is all the text before the first "|", line feeds included.
    // A plain "HISTORY|..." is found by its tag, but "HISTORY\n1|..." has the tag "HISTORY\n1" and
    // arrives through otherwise, where the prefix test turns away unrelated messages.
    m_channel.on("HISTORY", history);
    m_channel.otherwise(history);
    m_window = scope().window("vivoruzo", [this](const Widget& window) { wire(window); });
    // Closing at both ends of a session keeps a pending transfer or lookup from reaching into the
    // next one.
    scope().onGameStart([this] { destroy(); });
    scope().onGameEnd([this] { destroy(); });
}

void VivoRuzo::show(bool fromServer)
{
    if (!fromServer)
        return toggle();
    if (!game().isOnline())
        return module<textmessage::TextMessage>().displayFailureMessage("[VivoRuzo] Voce precisa estar online!");
    // A second OPEN leaves the window's contents alone, so typed amounts and a pending transfer
    // survive it.
    if (m_window.exists())
        return m_window.show();
    m_window.show();
    const QString saved = settings().text(ExportDirKey);
    const Widget field =
        m_window["exportDir"].setText(!saved.isEmpty() ? saved : client().application().desktopFolder());
    if (Application::isBrowser())
        field.setEnabled(false).setTooltip(
            "Este cliente nao permite escolher a pasta; o PDF vai para a pasta do cliente.");
    // Restores the tab used last. It has to follow m_window.show(), since switchTab does nothing
    // without a window, and it passes false so that reopening on the history tab sends no REQUEST.
    switchTab(m_tab, false);
    refreshBalance();
    refreshHistory();
    showNotification({}, true);
}

void VivoRuzo::toggle()
{
    if (m_window.isVisible())
        return destroy();
    module<textmessage::TextMessage>().displayFailureMessage("[VivoRuzo] Use um terminal VivoRuzo ou o notebook.");
}

void VivoRuzo::wire(const Widget& window)
{
    // The close button tells the server, unlike toggle and the CLOSE message, which only destroy
    // the window.
    window["btnClose"].onClick([this] {
        send(request("CLOSE"));
        destroy();
    });
    // Tabs and Panels are paired by index, so they must keep the same length and order.
    for (size_t index = 0; index < Tabs.size(); ++index)
        window[Tabs[index]].onClick([this, panel = Panels[index]] { switchTab(panel, true); });
    for (const CurrencyCode& currency : CurrencyCodes) {
        const Widget chip = window[QString("cur") + currency.code];
        chip["label"].setText(currency.label);
        chip["icon"].setImage(currencyIcon(currency.code));
        chip.onClick([this, code = QString(currency.code)] { setCurrency(code); });
    }
    // The result of findCurrency is used unchecked, so each code here must be in the currency
    // table.
    for (const auto& [card, code] :
         {std::pair{"walletRuderevuv", "RUDEREVUV"}, {"walletDonate", "DONATE"}, {"walletTokens", "TOKENS"}}) {
        window[card]["name"].setText(findCurrency(code)->label);
        window[card]["icon"].setImage(currencyIcon(code));
    }
    // A filter only changes how the stored history is shown; nothing is asked of the server.
    for (const Filter& filter : Filters) {
        window[filter.chip].onClick([this, code = QString(filter.code)] {
            m_filter = code;
            refreshHistory();
        });
    }

    window["btnDeposit"].onClick([this] { doDeposit(); });
    window["btnWithdraw"].onClick([this] { doWithdraw(); });
    window["btnTransfer"].onClick([this] { doTransfer(); });
    window["btnTransferCancel"].onClick([this] { cancelTransfer(); });
    // Depositing everything takes the amount from the pocket, while withdrawing everything takes
    // it from the bank balance. Both read the currency at the click, not when the window is wired.
    window["btnDepositAll"].onClick([this] {
        m_window["depositAmount"].setText(formatNumber(m_account.pocketOf(m_currency)));
        updatePreviews();
    });
    window["btnWithdrawAll"].onClick([this] {
        m_window["withdrawAmount"].setText(formatNumber(m_account.balanceOf(m_currency)));
        updatePreviews();
    });
    // One button serves all currencies: at the click it adds goldValue for GOLD and value for the
    // others.
    for (const Shortcut& shortcut : Shortcuts) {
        window[QString("btnDeposit") + shortcut.suffix].onClick([this, shortcut] {
            addAmount("depositAmount", m_currency == u"GOLD" ? shortcut.goldValue : shortcut.value);
        });
        window[QString("btnWithdraw") + shortcut.suffix].onClick([this, shortcut] {
            addAmount("withdrawAmount", m_currency == u"GOLD" ? shortcut.goldValue : shortcut.value);
        });
    }

    window["depositAmount"].onEdit([this](const QString&) { updatePreviews(); });
    window["withdrawAmount"].onEdit([this](const QString&) { updatePreviews(); });
    // An edit drops a transfer that awaits confirmation, because its stored amount would no longer
    // match the field. The recipient's field does the same and also starts a new lookup.
    window["transferAmount"].onEdit([this](const QString&) {
        cancelTransfer();
        updatePreviews();
    });
    window["transferTarget"].onEdit([this](const QString&) {
        cancelTransfer();
        requestLookup();
        updatePreviews();
    });

    window["exportBrowse"].onClick([this] { chooseExportDir(); });
    window["exportPdf"].onClick([this] { exportPdf(); });
}

void VivoRuzo::destroy()
{
    // Reset directly and not through cancelTransfer, which would redraw a window that is about to
    // go. Stopping the timers keeps their callbacks from running after it has closed, and dropping
    // m_folderAsked voids the answer of a folder dialog still open.
    m_pending.reset();
    m_lookup = {};
    m_confirmTimer.cancel();
    m_lookupTimeout.cancel();
    m_notifyReset.cancel();
    m_folderAsked.reset();
    m_window.destroy();
}

bool VivoRuzo::send(const QString& record)
{
    // The channel drops text silently while offline, so the check here is what tells the player
    // and the caller. True means only that the record was handed over, not that the server
    // accepted the operation.
    if (!game().isOnline()) {
        showNotification("Voce esta offline.", false);
        return false;
    }
    m_channel.sendText(record);
    return true;
}

void VivoRuzo::switchTab(const QString& panel, bool byClick)
{
    if (!m_window.exists())
        return;
    // An unknown panel name falls back to the first panel, so one tab is always shown.
    m_tab = std::ranges::find(Panels, panel) != Panels.end() ? panel : QString(Panels[0]);
    for (size_t index = 0; index < Panels.size(); ++index) {
        const bool shown = m_tab == Panels[index];
        m_window[Panels[index]].setVisible(shown);
        m_window[Tabs[index]].setOn(shown);
    }
    cancelTransfer();
    // Only a click on the history tab asks for fresh entries.
    if (byClick && m_tab == u"panelHistory")
        send(request("REQUEST"));
}

void VivoRuzo::setCurrency(const QString& code)
{
    // The currency is set before the cancel, because cancelTransfer may redraw the transfer text,
    // which reads m_currency.
    m_currency = code;
    cancelTransfer();
    applyCurrency();
}

void VivoRuzo::onResult(const Record& record)
{
    // Field 2 carries the outcome and field 3 the text to show. After a failure the inputs stay,
    // so the player can correct them.
    const bool ok = record.text(2) == u"OK";
    showNotification(record.text(3), ok);
    if (ok)
        clearInputs();
}

void VivoRuzo::clearInputs()
{
    if (!m_window.exists())
        return;
    for (const char* field : {"depositAmount", "withdrawAmount", "transferAmount", "transferTarget"})
        m_window[field].setText({});
    // With the recipient now empty, requestLookup sends nothing and just puts the hint back.
    cancelTransfer();
    requestLookup();
    updatePreviews();
}

void VivoRuzo::showNotification(const QString& text, bool success)
{
    if (!m_window.exists())
        return;
    const Widget label = m_window["notificationLabel"];
    const Widget bar = m_window["notificationBar"];
    // Empty text means the idle state. It returns before a timer is set, so the reset that each
    // notice schedules doesn't schedule another.
    if (text.isEmpty()) {
        label.setText("VivoRuzo Digital").setColor(palette::hint);
        bar.setBorderColor(IdleBorder);
        return;
    }
    label.setText(text).setColor(success ? palette::success : FailureColor);
    bar.setBorderColor(success ? SuccessBorder : FailureBorder);
    m_notifyReset = scope().after(NotificationTime, [this] { showNotification({}, true); });
}

QString VivoRuzo::holder() const
{
    // The character's name stands in while the account has none.
    return (m_account.name.isEmpty() ? game().characterName() : m_account.name).toUpper();
}

} // namespace velmo::vivoruzo
