#pragma once

#include "engine/core/record.h"
#include "engine/ui/widget.h"
#include "game_phone/app.h"

#include <optional>

namespace velmo::phone {

/// The contact book and its sheet, which adds, edits and deletes a contact and leads into a chat with him.
class Contacts : PhoneApp {
public:
    explicit Contacts(Phone& phone);

    void wire(const Widget& window);
    /// Asks for the book.
    void open();
    /// The answer to a lookup of purpose "K": the player, in the book or not.
    void showLookup(const Record& info);
    /// A contact of the book by its phone ID, or an empty sheet for 0 or an ID not in the book.
    void openSheet(qint64 id, bool isNew);

private:
    struct Contact {
        qint64 id = 0;
        QString name;
        QString alias;
        QString note;
        bool favorite = false;
        bool online = false;
        qint64 level = 0;
        bool saved = false;

        QString displayName() const { return alias.isEmpty() ? name : alias; }
    };

    void showContacts(const Message& message);
    void showRows();
    void showContact(const Widget& row, const Contact& contact);
    void openContactEdit(const std::optional<Contact>& contact, bool isNew, const QString& typedId = {});
    void showFavorite();
    void lookUp();
    void save();

    QString m_total = "0";
    QString m_limit = "0";
    std::vector<Contact> m_book;
    std::optional<Contact> m_editing;
};

} // namespace velmo::phone
