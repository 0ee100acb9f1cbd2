#pragma once

#include "game_mail/parcel.h"
#include "gamelib/module.h"

namespace velmo::mail {

/// The mail terminal: the player picks a recipient by id, fills a parcel from the pages that the server lists, and
/// sends it. The server checks the order, moves the things and takes the fee from the bank's gold.
class Mail : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Hides the window; unless the server asked, it tells the server.
    Q_INVOKABLE void hide(bool fromServer = false);

private:
    struct Recipient {
        qint64 id = 0;
        QString name;
    };

    void wire(const Widget& window);
    void reopen();
    void open(const Record& record);
    void showList(const Message& message);
    void drawPosition();
    void showRecipient(const Record& record);
    void dropRecipient();
    void drawEmptyRecipient(const Widget& window);
    void requestList(const QString& tab, qint64 page, qint64 category);
    void requestRecipient();

    void drawCards();
    void drawCard(const Widget& widget, const MailCard& card);
    void addToBasket(const MailCard& card, const QString& quantity);
    void renderBasket();
    void doSend();
    void disarm();

    Channel m_channel;
    FeatureWindow m_window;

    qint64 m_ownId = 0;
    qint64 m_fee = 0;
    qint64 m_maxEntries = 30;
    ListPosition m_view;
    std::vector<MailCard> m_cards;
    std::optional<Recipient> m_recipient;
    bool m_sendArmed = false;

    /// What the open window shows, as the server sent it, with the parcel and the typed texts: a reload keeps it.
    struct Kept {
        QString opening;
        std::optional<QString> list;
        std::optional<QString> recipient;
        qint64 balance = 0;
        Parcel basket;
        std::map<QString, QString> typed;
    };
    std::shared_ptr<Kept> m_kept = std::make_shared<Kept>();
    Parcel& basket() const { return m_kept->basket; }
};

} // namespace velmo::mail
