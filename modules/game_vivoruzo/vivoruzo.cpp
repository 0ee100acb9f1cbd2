#include "game_vivoruzo/vivoruzo.h"

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "game_textmessage/textmessage.h"
#include "game_vivoruzo/statement.h"
#include "gamelib/currency.h"
#include "gamelib/player_market_offer.h"

#include <QDateTime>
#include <QDir>

VELMO_MODULE(game_vivoruzo, velmo::vivoruzo::VivoRuzo)

namespace velmo::vivoruzo {
namespace {

constexpr int OPCODE = 88;
constexpr auto ConfirmTime = 10s;
constexpr auto LookupTime = 3s;
constexpr auto NotificationTime = 4s;
constexpr auto ExportDirKey = "vivoruzoExportDir";

constexpr Color PlainNote = Color::rgb(0x4a5f7a);
constexpr Color SuccessBorder = Color::rgb(0x2f6b3a);
constexpr Color FailureBorder = Color::rgb(0x7a2f2f);
constexpr Color IdleBorder = Color::rgb(0x1d3557);

constexpr std::array Panels{"panelDeposit", "panelWithdraw", "panelTransfer", "panelHistory"};
constexpr std::array Tabs{"tabDeposit", "tabWithdraw", "tabTransfer", "tabHistory"};

struct Shortcut {
    const char* suffix;
    const char* goldLabel;
    qint64 goldValue;
    const char* label;
    qint64 value;
};

constexpr std::array<Shortcut, 4> Shortcuts{{
    {"1k", "1k", 1'000, "1", 1},
    {"10k", "10k", 10'000, "10", 10},
    {"100k", "100k", 100'000, "100", 100},
    {"1kk", "1kk", 1'000'000, "1k", 1'000},
}};

struct Filter {
    const char* chip;
    const char* code;
};

// Tokens have no chip: their entries show only under "ALL".
constexpr std::array<Filter, 4> Filters{
    {{"filterAll", "ALL"}, {"filterGold", "GOLD"}, {"filterRuderevuv", "RUDEREVUV"}, {"filterDonate", "DONATE"}}};

QString unitOf(const QString& code)
{
    return currencyLabel(code);
}

/// The recipient as it is looked up: no blanks around it and nothing that could split the record.
QString cleanQuery(QString text)
{
    text = text.trimmed();
    text.remove(u'|').remove(u'#').remove(u'\n').remove(u'\r');
    return text;
}

/// The folder as a path: no blanks around it, "/" as the separator and none at its end.
QString cleanFolder(QString folder)
{
    folder = folder.trimmed();
    folder.replace(u'\\', u'/');
    while (folder.endsWith(u'/') && folder.size() > 1)
        folder.chop(1);
    return folder;
}

} // namespace

void VivoRuzo::init()
{
    m_channel = scope().channel(OPCODE);
    m_channel.on("OPEN", [this](const Message&) { show(true); });
    m_channel.on("CLOSE", [this](const Message&) { destroy(); });
    m_channel.on("BALANCE", [this](const Message& message) {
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
    m_channel.on("HISTORY", history);
    m_channel.otherwise(history);
    m_window = scope().window("vivoruzo", [this](const Widget& window) { wire(window); });
    scope().onGameStart([this] { destroy(); });
    scope().onGameEnd([this] { destroy(); });
}

void VivoRuzo::show(bool fromServer)
{
    if (!fromServer)
        return toggle();
    if (!game().isOnline())
        return module<textmessage::TextMessage>().displayFailureMessage("[VivoRuzo] Voce precisa estar online!");
    if (m_window.exists())
        return m_window.show();
    m_window.show();
    const QString saved = settings().text(ExportDirKey);
    const Widget field =
        m_window["exportDir"].setText(!saved.isEmpty() ? saved : client().application().desktopFolder());
    if (Application::isBrowser())
        field.setEnabled(false).setTooltip(
            "Este cliente nao permite escolher a pasta; o PDF vai para a pasta do cliente.");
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
    window["btnClose"].onClick([this] {
        send(request("CLOSE"));
        destroy();
    });
    for (size_t index = 0; index < Tabs.size(); ++index)
        window[Tabs[index]].onClick([this, panel = Panels[index]] { switchTab(panel, true); });
    for (const CurrencyCode& currency : CurrencyCodes) {
        const Widget chip = window[QString("cur") + currency.code];
        chip["label"].setText(currency.label);
        chip["icon"].setImage(currencyIcon(currency.code));
        chip.onClick([this, code = QString(currency.code)] { setCurrency(code); });
    }
    for (const auto& [card, code] :
         {std::pair{"walletRuderevuv", "RUDEREVUV"}, {"walletDonate", "DONATE"}, {"walletTokens", "TOKENS"}}) {
        window[card]["name"].setText(findCurrency(code)->label);
        window[card]["icon"].setImage(currencyIcon(code));
    }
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
    window["btnDepositAll"].onClick([this] {
        m_window["depositAmount"].setText(formatNumber(m_account.pocketOf(m_currency)));
        updatePreviews();
    });
    window["btnWithdrawAll"].onClick([this] {
        m_window["withdrawAmount"].setText(formatNumber(m_account.balanceOf(m_currency)));
        updatePreviews();
    });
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
    m_tab = std::ranges::find(Panels, panel) != Panels.end() ? panel : QString(Panels[0]);
    for (size_t index = 0; index < Panels.size(); ++index) {
        const bool shown = m_tab == Panels[index];
        m_window[Panels[index]].setVisible(shown);
        m_window[Tabs[index]].setOn(shown);
    }
    cancelTransfer();
    if (byClick && m_tab == u"panelHistory")
        send(request("REQUEST"));
}

void VivoRuzo::setCurrency(const QString& code)
{
    m_currency = code;
    cancelTransfer();
    applyCurrency();
}

void VivoRuzo::refreshBalance()
{
    if (!m_window.exists())
        return;
    const Account& account = m_account;
    m_window["balanceLabel"].setText(formatNumber(account.bank) + " gp");
    m_window["moneyLabel"].setText("Na mochila: " + formatNumber(account.money) + " gp");
    m_window["totalLabel"].setText("Patrimonio: " + formatNumber(account.bank + account.money) + " gp");
    if (account.account != 0)
        m_window["accountLabel"].setText("CONTA " + accountNumber(account.account));
    m_window["holderLabel"].setText(holder());
    for (const auto& [card, code] :
         {std::pair{"walletRuderevuv", "RUDEREVUV"}, {"walletDonate", "DONATE"}, {"walletTokens", "TOKENS"}}) {
        const qint64 balance = account.balanceOf(code);
        const qint64 carried = account.pocketOf(code);
        const Widget wallet = m_window[card];
        wallet["value"].setText(formatNumber(balance)
                                + (carried > 0 ? "  (+" + formatNumber(carried) + ")" : QString()));
        wallet.setTooltip(
            format("%s: %s em conta, %s na mochila", unitOf(code), formatNumber(balance), formatNumber(carried)));
    }
    applyCurrency();
}

void VivoRuzo::applyCurrency()
{
    if (!m_window.exists())
        return;
    const QString& code = m_currency;
    const QString unit = unitOf(code);
    for (const CurrencyCode& currency : CurrencyCodes) {
        const bool selected = code == currency.code;
        const Widget chip = m_window[QString("cur") + currency.code].setOn(selected);
        chip["label"].setColor(selected ? palette::white : palette::quiet);
    }
    m_window["depTitle"].setText("DEPOSITAR " + code);
    m_window["witTitle"].setText("SACAR " + code);
    m_window["traTitle"].setText("TRANSFERIR " + code);
    m_window["depAvailable"].setText("Mochila: " + formatNumber(m_account.pocketOf(code)) + ' ' + unit);
    m_window["witAvailable"].setText("Em conta: " + formatNumber(m_account.balanceOf(code)) + ' ' + unit);
    for (const Shortcut& shortcut : Shortcuts) {
        const QString label = code == u"GOLD" ? shortcut.goldLabel : shortcut.label;
        m_window[QString("btnDeposit") + shortcut.suffix].setText(label);
        m_window[QString("btnWithdraw") + shortcut.suffix].setText(label);
    }

    const bool physical = m_account.hasPhysical(code);
    const QString onlyInBank = "Tokens so existem no banco. Use Transferir.";
    if (!physical)
        m_window["depNote"].setText(onlyInBank).setColor(palette::failure);
    else
        m_window["depNote"]
            .setText(code == u"GOLD" ? QString("Moedas gold, platinum e crystal da mochila.")
                                     : "Itens " + unit + " da mochila viram saldo em conta.")
            .setColor(PlainNote);
    if (physical)
        m_window["witNote"].setText("O saque precisa de capacidade e espaco livre na mochila.").setColor(PlainNote);
    else
        m_window["witNote"].setText(onlyInBank).setColor(palette::failure);
    updatePreviews();
}

void VivoRuzo::updatePreviews()
{
    if (!m_window.exists())
        return;
    const QString& code = m_currency;
    const QString unit = unitOf(code);
    const QString hint = code == u"GOLD" ? "Digite um valor (aceita 10k, 1kk)." : "Digite a quantidade.";
    const bool physical = m_account.hasPhysical(code);

    const qint64 deposit = parseAmount(m_window["depositAmount"].text());
    const qint64 carried = m_account.pocketOf(code);
    const Widget depPreview = m_window["depPreview"];
    if (deposit == 0)
        depPreview.setText(hint).setColor(palette::hint);
    else if (deposit > carried)
        depPreview.setText("Voce so tem " + formatNumber(carried) + ' ' + unit + " na mochila.")
            .setColor(palette::failure);
    else
        depPreview.setText("Saldo apos o deposito: " + formatNumber(m_account.balanceOf(code) + deposit) + ' ' + unit)
            .setColor(palette::success);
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
            .setColor(palette::failure);
    else
        witPreview.setText("Saldo apos o saque: " + formatNumber(balance - withdrawal) + ' ' + unit)
            .setColor(palette::success);
    m_window["btnWithdraw"]
        .setEnabled(physical && withdrawal > 0 && withdrawal <= balance)
        .setText(withdrawal > 0 ? ("SACAR " + formatNumber(withdrawal) + ' ' + unit).toUpper() : QString("SACAR"));

    updateTransferInfo();
}

void VivoRuzo::updateTransferInfo()
{
    if (!m_window.exists())
        return;
    const Widget info = m_window["transferInfo"];
    const Widget button = m_window["btnTransfer"];
    m_window["btnTransferCancel"].setVisible(m_pending.has_value());
    if (m_pending) {
        const PendingTransfer& pending = *m_pending;
        QString text = format("Confirme: enviar %s %s para %s.", formatNumber(pending.amount), unitOf(pending.currency),
                              pending.target);
        if (pending.fee > 0)
            text += format(" Taxa: %s gp (total %s).", formatNumber(pending.fee),
                           formatNumber(pending.amount + pending.fee));
        info.setText(text).setColor(palette::gold);
        button.setText("CONFIRMAR ENVIO");
        return;
    }

    const QString& code = m_currency;
    const QString unit = unitOf(code);
    const qint64 amount = parseAmount(m_window["transferAmount"].text());
    const qint64 fee = m_account.transferFee(code, amount);
    const qint64 balance = m_account.balanceOf(code);
    QString text;
    if (code == u"GOLD") {
        text = "Em conta: " + formatNumber(balance) + " gp";
        if (m_account.feePermil > 0) {
            text += "  |  Taxa: " + QString::number(double(m_account.feePermil) / 10, 'f', 1) + '%';
            if (fee > 0)
                text += " (" + formatNumber(fee) + " gp)";
        }
        if (m_account.dailyLimit > 0)
            text += "\nLimite diario restante: "
                    + formatNumber(std::max<qint64>(0, m_account.dailyLimit - m_account.sentToday)) + " gp";
    } else {
        text = "Em conta: " + formatNumber(balance) + ' ' + unit + "  |  Sem taxa";
    }
    info.setText(text).setColor(amount + fee > balance ? palette::failure : palette::quiet);
    button.setText(amount > 0 ? ("TRANSFERIR " + formatNumber(amount) + ' ' + unit).toUpper() : QString("TRANSFERIR"));
}

void VivoRuzo::refreshHistory()
{
    if (!m_window.exists())
        return;
    for (const Filter& filter : Filters)
        m_window[filter.chip].setOn(m_filter == filter.code);
    m_window["historyPanel"].setRows(filtered(m_history, m_filter), [](const Widget& row, const HistoryEntry& entry) {
        const TransactionType type = transactionType(entry.type);
        const QString unit = unitOf(entry.currency);
        row["title"].setText(entry.target.isEmpty() ? type.label : type.label + ' ' + entry.target);
        row["accent"].setBackgroundColor(currencyColor(entry.currency));
        row["amount"].setText(type.sign + formatNumber(entry.amount) + ' ' + unit).setColor(type.color);
        row["detail"].setText(entry.time > 0 ? QDateTime::fromSecsSinceEpoch(entry.time).toString("dd/MM HH:mm")
                                             : QString());
        row["after"].setText(entry.hasBalance() ? "Saldo: " + formatNumber(entry.after) + ' ' + unit : QString());
    });
}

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
    const bool all = amount >= carried && carried > 0;
    if (all ? send(request("DEPOSIT_ALL", m_currency)) : send(request("DEPOSIT", m_currency, amount)))
        showNotification("Processando deposito...", true);
}

void VivoRuzo::doWithdraw()
{
    const qint64 amount = parseAmount(m_window["withdrawAmount"].text());
    if (amount == 0)
        return showNotification("Informe um valor valido.", false);
    if (send(request("WITHDRAW", m_currency, amount)))
        showNotification("Processando saque...", true);
}

void VivoRuzo::doTransfer()
{
    if (m_pending) {
        const PendingTransfer pending = *m_pending;
        cancelTransfer();
        if (send(request("TRANSFER", pending.currency, "#" + QString::number(pending.guid), pending.amount)))
            showNotification("Processando transferencia...", true);
        return;
    }
    const QString query = cleanQuery(m_window["transferTarget"].text());
    const qint64 amount = parseAmount(m_window["transferAmount"].text());
    if (query.isEmpty() || amount == 0)
        return showNotification("Preencha o ID do jogador e o valor.", false);
    if (m_lookup.query != query || m_lookup.status != Lookup::Ok) {
        requestLookup();
        return showNotification("Aguarde a confirmacao do destinatario.", false);
    }
    if (m_lookup.guid == m_account.account)
        return showNotification("Voce nao pode transferir para si mesmo.", false);
    const qint64 fee = m_account.transferFee(m_currency, amount);
    if (amount + fee > m_account.balanceOf(m_currency))
        return showNotification("Saldo insuficiente para essa transferencia.", false);

    m_pending = PendingTransfer{.currency = m_currency,
                                .guid = m_lookup.guid,
                                .target = format("%s (ID %d)", m_lookup.name, m_lookup.guid),
                                .amount = amount,
                                .fee = fee};
    updateTransferInfo();
    m_confirmTimer = scope().after(ConfirmTime, [this] {
        cancelTransfer();
        showNotification("Transferencia cancelada.", false);
    });
}

void VivoRuzo::cancelTransfer()
{
    m_confirmTimer.cancel();
    if (m_pending.has_value()) {
        m_pending.reset();
        updateTransferInfo();
    }
}

void VivoRuzo::requestLookup()
{
    const QString query = cleanQuery(m_window["transferTarget"].text());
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
    m_lookupTimeout = scope().after(LookupTime, [this, query] {
        if (m_lookup.status != Lookup::Loading || m_lookup.query != query)
            return;
        m_lookup.status = Lookup::TimedOut;
        m_window["targetName"]
            .setText("Servidor nao respondeu. Reinicie o servidor com a lib nova.")
            .setColor(palette::failure);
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
    const qint64 guid = record.number(3);
    const Widget line = m_window["targetName"];
    m_lookupTimeout.cancel();
    if (guid <= 0) {
        m_lookup.status = Lookup::NotFound;
        line.setText("Nenhum jogador com esse ID ou nome.").setColor(palette::failure);
        return;
    }
    m_lookup = {.query = record.text(2), .status = Lookup::Ok, .guid = guid, .name = record.text(4, "?")};
    if (guid == m_account.account)
        line.setText("Esta e a sua propria conta.").setColor(palette::failure);
    else
        line.setText(format("Destinatario: %s  |  Nivel %d  |  %s", m_lookup.name, record.number(5),
                            record.flag(6) ? "online" : "offline"))
            .setColor(palette::success);
}

void VivoRuzo::onResult(const Record& record)
{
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
    if (text.isEmpty()) {
        label.setText("VivoRuzo Digital").setColor(palette::hint);
        bar.setBorderColor(IdleBorder);
        return;
    }
    label.setText(text).setColor(success ? palette::success : palette::failure);
    bar.setBorderColor(success ? SuccessBorder : FailureBorder);
    m_notifyReset = scope().after(NotificationTime, [this] { showNotification({}, true); });
}

QString VivoRuzo::holder() const
{
    return (m_account.name.isEmpty() ? game().characterName() : m_account.name).toUpper();
}

// The statement

void VivoRuzo::exportPdf()
{
    if (!m_window.exists())
        return;
    const std::vector<StatementRow> rows = statementRows(m_history, m_filter);
    if (rows.empty())
        return showNotification("Nao ha transacoes para exportar.", false);
    const QDateTime now = scheduler().wallClock();
    const StatementHeader header{.holder = holder(),
                                 .account = accountNumber(m_account.account),
                                 .filter = filterName(m_filter),
                                 .issued = now.isValid() ? now.toString("dd/MM/yyyy HH:mm") : QString(),
                                 .balances = &m_account};
    const QByteArray document = pdf::paint(statementPages(header, rows), "Extrato de conta VivoRuzo");
    const QString stamp = now.isValid() ? now.toString("yyyyMMdd_HHmmss") : QString::number(scheduler().unixTime());
    const QString path = document.isEmpty() ? QString() : savePdf("vivoruzo_extrato_" + stamp + ".pdf", document);
    if (path.isEmpty())
        return showNotification("Nao foi possivel salvar. Confira a pasta escolhida.", false);
    log::info("[VivoRuzo] Extrato salvo em: %s", path);
    showNotification("PDF salvo: " + path, true);
    module<textmessage::TextMessage>().displayGameMessage("[VivoRuzo] Extrato salvo em: " + path);
}

QString VivoRuzo::exportDir() const
{
    return cleanFolder(m_window["exportDir"].text());
}

void VivoRuzo::rememberDir(const QString& folder)
{
    // Only plain text goes into the settings; any other folder still serves this once.
    const bool plain = std::ranges::all_of(folder, [](QChar c) { return c.unicode() >= 32 && c.unicode() <= 126; });
    if (!folder.isEmpty() && plain)
        settings().set(ExportDirKey, folder);
}

QString VivoRuzo::savePdf(const QString& fileName, const QByteArray& data)
{
    // The folder is only ever a path, joined with a name of our own.
    const QString folder = exportDir();
    if (!folder.isEmpty() && !Application::isBrowser()) {
        const QString path = folder + '/' + fileName;
        if (files::writeAtomically(path, data)) {
            rememberDir(folder);
            return path;
        }
    }
    const QString path = resources().writePath(fileName);
    if (!files::writeAtomically(path, data))
        return {};
    return QString(path).replace(u'\\', u'/');
}

void VivoRuzo::chooseExportDir()
{
    if (!m_window.exists() || m_folderAsked)
        return;
    m_folderAsked = std::make_shared<int>();
    const std::weak_ptr<int> asked = m_folderAsked;
    client().application().chooseFolder(
        "Escolha a pasta para salvar o extrato do VivoRuzo", QDir::toNativeSeparators(exportDir()),
        [this, asked](const FolderChoice& choice) {
            // Once the window has closed, or the module has gone, nobody is waiting for it.
            if (asked.expired())
                return;
            m_folderAsked.reset();
            switch (choice.outcome) {
            case FolderChoice::Chosen: {
                QString folder = choice.folder;
                folder.remove(u'\n').remove(u'\r');
                folder = cleanFolder(folder);
                m_window["exportDir"].setText(folder);
                rememberDir(folder);
                return showNotification("Pasta escolhida: " + folder, true);
            }
            case FolderChoice::Cancelled:
                return;
            case FolderChoice::Failed:
                return showNotification("Nao foi possivel abrir a janela de pastas.", false);
            case FolderChoice::Unavailable:
                return showNotification("Seu cliente nao permite abrir a janela de pastas. Digite o caminho.", false);
            }
        });
}

} // namespace velmo::vivoruzo
