#pragma once

#include "gamelib/module.h"

#include <memory>

namespace velmo::phone {

class Chats;
class Contacts;
class Houses;
class Market;

/// One of the phone's options on its options card.
struct Option {
    QString caption;
    Action action;
    bool danger = false;
};

/// The player's phone, which the server may make a notebook. It keeps only what the server's last records said;
/// an app asks the server, and its view is drawn when the answer comes. Nothing is sent from a timer.
class Phone : public Module {
    Q_OBJECT

public:
    Phone(Client& client, const ModuleDescriptor& descriptor);
    ~Phone() override;

    void init() override;

    /// Asks the server to open it; the window shows when the answer comes.
    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void applyDevice(const QString& kind);
    /// The contact sheet: of a book contact's phone ID, or empty for 0.
    Q_INVOKABLE void openContactEdit(qint64 id, bool isNew);

    // What the apps share.
    const Channel& channel() const { return m_channel; }
    /// It makes the window, so that a record that comes first is drawn into it.
    Widget window() const { return m_window.widget(); }
    /// These do not make it.
    bool windowMade() const { return m_window.exists(); }
    bool windowShown() const { return m_window.isVisible(); }
    /// Makes that view the only one, titles it, and sets the title bar's action; it closes the cards.
    void setView(const QString& name, const QString& title = {}, const QString& action = {}, Action onAction = {});
    const QString& view() const { return m_view; }
    /// Shows, raises and focuses the window.
    void present();
    /// The phone's own two-click: no time limit, one key pending.
    void confirmClick(const Widget& button, const QString& key, const QString& caption, const Action& action);
    /// The same for a list row's button, drawn from its key: it reads `confirmation` while that key is pending, so
    /// the pending confirmation follows its record when the list gives the row to another.
    void confirmable(const Widget& button, const QString& key, const QString& caption, const QString& confirmation,
                     Action action);
    void cancelConfirm();
    void showOptions(const QString& title, const std::vector<Option>& options);
    void hideCards();
    void setChatBadge(qint64 count);
    qint64 myId() const { return m_myId; }
    void takeMyId(const Record& record, int field);

private:
    void wire(const Widget& window);
    void wireHome(const Widget& window);
    void applyTheme(const std::optional<QString>& color);
    void drawDevice();
    void showHome(const Message& message);
    void goBack();
    void startClock();
    void tickClock();

    Channel m_channel;
    FeatureWindow m_window;
    std::unique_ptr<Chats> m_chats;
    std::unique_ptr<Market> m_market;
    std::unique_ptr<Houses> m_houses;
    std::unique_ptr<Contacts> m_contacts;
    QString m_view = "home";
    Color m_theme = Color::rgb(0x3478dc);
    QString m_device = "phone";
    qint64 m_myId = 0;
    struct Pending {
        QString key;
        Widget button;
        QString caption;
    };
    std::optional<Pending> m_confirm;
    Timer m_clock;
    bool m_ticking = false;
};

} // namespace velmo::phone
