#pragma once

#include "game_vivoruzo/account.h"
#include "gamelib/module.h"

namespace velmo::vivoruzo {

/// The bank, which keeps the player's money in four currencies. The server opens it at a terminal, holds every
/// balance and decides every operation; the window shows what it last sent, with previews worked out from that.
class VivoRuzo : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Only the server opens the bank; any other call toggles it.
    Q_INVOKABLE void show(bool fromServer = false);
    /// Closes an open bank without telling the server, or says where one is found.
    Q_INVOKABLE void toggle();
    /// Writes the statement of the history as the filter shows it.
    Q_INVOKABLE void exportPdf();
    /// Asks the desktop for the statement's folder.
    Q_INVOKABLE void chooseExportDir();

private:
    struct PendingTransfer {
        QString currency;
        qint64 guid = 0;
        QString target;
        qint64 amount = 0;
        qint64 fee = 0;
    };

    struct Lookup {
        enum Status { Idle, Loading, Ok, NotFound, TimedOut };
        QString query;
        Status status = Idle;
        qint64 guid = 0;
        QString name;
    };

    void wire(const Widget& window);
    void destroy();
    /// False when the record could not go out.
    bool send(const QString& record);

    void switchTab(const QString& panel, bool byClick);
    void setCurrency(const QString& code);
    void refreshBalance();
    void applyCurrency();
    void updatePreviews();
    void updateTransferInfo();
    void refreshHistory();
    void addAmount(const QString& field, qint64 value);

    void doDeposit();
    void doWithdraw();
    void doTransfer();
    void cancelTransfer();
    void requestLookup();
    void onLookup(const Record& record);
    void onResult(const Record& record);
    void clearInputs();
    void showNotification(const QString& text, bool success);

    QString holder() const;
    QString exportDir() const;
    void rememberDir(const QString& folder);
    QString savePdf(const QString& fileName, const QByteArray& data);

    Channel m_channel;
    FeatureWindow m_window;

    Account m_account;
    std::vector<HistoryEntry> m_history;
    QString m_currency = "GOLD";
    QString m_filter = "ALL";
    QString m_tab = "panelDeposit";

    // These belong to the open window.
    std::optional<PendingTransfer> m_pending;
    Lookup m_lookup;
    Timer m_confirmTimer;
    Timer m_lookupTimeout;
    Timer m_notifyReset;
    /// While a folder dialog is open; its answer counts only while this lives.
    std::shared_ptr<int> m_folderAsked;
};

} // namespace velmo::vivoruzo
