/*
 * Keeps the contact book and the sheet on which a contact is looked up, edited and saved. A
 * CONTACTS message fills m_book, and showRows() filters it into the list. Clicking a row, a lookup
 * result or the new-contact button leads to openContactEdit(), which sets m_editing. The sheet's
 * buttons act on m_editing, which is a copy, so edits do not reach m_book; the next CONTACTS
 * message replaces the book.
 */
#include "game_phone/contacts.h"

#include "game_phone/phone.h"
#include "game_phone/rules.h"
#include "gamelib/digits.h"
#include "gamelib/formatting.h"

#include <algorithm>

namespace velmo::phone {
namespace {

// Online and Offline have the same values as in chat_colours.h, so a change belongs in both
// places. Including that header here would make the bare names ambiguous.
constexpr Color Online = Color::rgb(0x5fd35f);
constexpr Color Offline = Color::rgb(0x6f86a8);
constexpr Color OfflineInfo = Color::rgb(0x8fa7c4);
constexpr Color Favorite = Color::rgb(0xf2c400);
constexpr Color Plain = Color::rgb(0xdce8f5);

/// The sheet's parts that show only with a player on it.
constexpr std::array ContactParts{
    "editHead", "contactActions", "editAvatar", "editRealName",      "editInfo",         "aliasHint",       "aliasEdit",
    "noteHint", "noteEdit",       "favButton",  "saveContactButton", "msgContactButton", "locContactButton"};

} // namespace

Contacts::Contacts(Phone& phone) : PhoneApp(phone)
{
    phone.channel().on("CONTACTS", [this](const Message& message) { showContacts(message); });
}

void Contacts::wire(const Widget& window)
{
    // Filters the book already received; typing sends nothing.
    window["contactSearch"].onEdit([this](const QString&) { showRows(); });
    window["newContactButton"].onClick([this] { openContactEdit(std::nullopt, true); });
    window["newIdButton"].onClick([this] { lookUp(); });
    window["newIdEdit"].onEnter([this] { lookUp(); });
    window["favButton"].onClick([this] {
        // Only a save tells the server.
        if (m_editing) {
            m_editing->favorite = !m_editing->favorite;
            showFavorite();
        }
    });
    window["saveContactButton"].onClick([this] { save(); });
    window["aliasEdit"].onEnter([this] { save(); });
    window["noteEdit"].onEnter([this] { save(); });
    window["msgContactButton"].onClick([this] {
        if (m_editing)
            m_phone.channel().send("CONV", m_editing->id);
    });
    window["locContactButton"].onClick([this] {
        if (m_editing)
            m_phone.channel().send("LOC", m_editing->id);
    });
    window["deleteContactButton"].onClick([this] {
        if (!m_editing)
            return;
        // Copied so that the confirmed callback does not depend on m_editing, which another sheet
        // may have replaced or emptied by then.
        const qint64 id = m_editing->id;
        m_phone.confirmClick(phoneWindow()["deleteContactButton"], format("CD%d", id), "Clique de novo para apagar",
                             [this, id] { m_phone.channel().send("CDEL", id); });
    });
}

void Contacts::open()
{
    m_phone.channel().send("CONTACTS");
}

void Contacts::showContacts(const Message& message)
{
    const Record header = message.head();
    m_total = header.text(2, "0");
    m_limit = header.text(3, "0");
    m_book.clear();
    readLines(message, {{"K", [this](const Record& record) {
                             m_book.push_back({.id = record.number(2),
                                               .name = record.text(3, "?"),
                                               .alias = record.text(4),
                                               .note = record.text(5),
                                               .favorite = record.flag(6),
                                               .online = record.flag(7),
                                               .level = record.number(8),
                                               .saved = true});
                         }}});
    // Favourites come first, then displayed names regardless of case: a favourite "Zed" stands
    // before a plain "anna". The stable sort leaves equal names in the order they arrived.
    std::ranges::stable_sort(m_book, [](const Contact& one, const Contact& other) {
        if (one.favorite != other.favorite)
            return one.favorite;
        return one.displayName().toLower() < other.displayName().toLower();
    });
    phoneWindow()["contactsInfo"].setText(format("%s de %s contatos", m_total, m_limit));
    m_phone.setView("contacts", "Contatos");
    // The search box is not cleared, so a new book is filtered by the text still in it.
    showRows();
    m_phone.present();
}

void Contacts::showRows()
{
    const QString search = phoneWindow()["contactSearch"].text().toLower();
    std::vector<Contact> shown;
    for (const Contact& contact : m_book) {
        // The fields are joined into one text, so a search for 12 finds id 312 as well as a note
        // with 12 in it. Having both names there finds a contact by either.
        const QString haystack = format("%s %s %d %s", contact.displayName(), contact.name, contact.id, contact.note);
        if (search.isEmpty() || haystack.toLower().contains(search))
            shown.push_back(contact);
    }
    const Widget list = phoneWindow()["contactsList"];
    // Testing the whole book, not the filtered rows, tells an empty book from a search without
    // hits.
    list.set("emptyText", m_book.empty() ? "Agenda vazia. Toque em + Novo." : "Nenhum contato encontrado.");
    list.setRows(shown, [this](const Widget& row, const Contact& contact) { showContact(row, contact); });
}

void Contacts::showContact(const Widget& row, const Contact& contact)
{
    row.setId(format("contact%d", contact.id));
    const QString display = contact.displayName();
    row["avatar"].set("text", initialOf(display)).setBackgroundColor(avatarColor(contact.id));
    row["dot"].setBackgroundColor(contact.online ? Online : Offline);
    row["fav"].setVisible(contact.favorite);
    row["name"].setText(display);
    // With alias "healer", name "Mira", id 312 and note "tank" this gives "Mira  #312  |  tank";
    // without alias and note it is just "#312".
    row["sub"].setText((contact.alias.isEmpty() ? QString() : contact.name + "  ") + format("#%d", contact.id)
                       + (contact.note.isEmpty() ? QString() : "  |  " + contact.note));
    row.setTooltip(format("%s  |  Level %d", contact.online ? "Online" : "Offline", contact.level));
    // Captured by value, because the contact refers into a vector local to showRows() that is gone
    // by the time of a click.
    row.onClick([this, contact] { openContactEdit(contact, false); });
}

void Contacts::openSheet(qint64 id, bool isNew)
{
    // Looks in the book last received. Id 0 or an id not in it opens the empty sheet for a new
    // contact, even when isNew is false.
    const auto found = std::ranges::find(m_book, id, &Contact::id);
    if (id == 0 || found == m_book.end())
        return openContactEdit(std::nullopt, true);
    openContactEdit(*found, isNew);
}

void Contacts::showLookup(const Record& info)
{
    // The saved flag decides the title and whether the ID row shows. Field 3 is passed on as text
    // too, so the ID box still holds the number that was looked up.
    const bool saved = info.flag(7);
    openContactEdit(Contact{.id = info.number(3),
                            .name = info.text(4, "?"),
                            .alias = info.text(9),
                            .note = info.text(10),
                            .favorite = info.flag(11),
                            .online = info.flag(6),
                            .level = info.number(5),
                            .saved = saved},
                    !saved, info.text(3));
}

// The sheet has three forms. Without a contact, and with isNew set, it shows just the ID row. A
// player who was looked up but is not saved has the ID row and the contact's fields. A saved
// contact opened for editing has the fields without the ID row, and can be deleted.
void Contacts::openContactEdit(const std::optional<Contact>& contact, bool isNew, const QString& typedId)
{
    m_editing = contact;
    m_phone.setView("contactEdit", isNew ? "Novo contato" : "Editar contato");
    for (const char* id : {"newIdHint", "newIdRow", "newIdEdit", "newIdButton"})
        phoneWindow()[id].setVisible(isNew);
    for (const char* id : ContactParts)
        phoneWindow()[id].setVisible(contact.has_value());
    phoneWindow()["deleteContactButton"].setVisible(contact && contact->saved).setText("Apagar contato");
    // Everything after this block reads the contact, so the empty sheet has to end here.
    if (!contact) {
        phoneWindow()["newIdEdit"].setText({}).focus();
        m_phone.present();
        return;
    }
    phoneWindow()["newIdEdit"].setText(typedId);
    const QString display = contact->displayName();
    phoneWindow()["editAvatar"].set("text", initialOf(display)).setBackgroundColor(avatarColor(contact->id));
    phoneWindow()["editRealName"].setText(contact->name);
    phoneWindow()["editInfo"].setText(
        format("ID %d  |  Level %d  |  %s", contact->id, contact->level, contact->online ? "Online" : "Offline"));
    phoneWindow()["editInfo"].setColor(contact->online ? Online : OfflineInfo);
    // Alias and note typed on an earlier sheet and not saved are overwritten here.
    phoneWindow()["aliasEdit"].setText(contact->alias);
    phoneWindow()["noteEdit"].setText(contact->note);
    phoneWindow()["saveContactButton"].setText(contact->saved ? "Salvar alteracoes" : "Salvar na agenda");
    showFavorite();
    m_phone.present();
}

void Contacts::showFavorite()
{
    const bool favorite = m_editing && m_editing->favorite;
    phoneWindow()["favButton"]
        .setText(favorite ? "Favorito (toque para tirar)" : "Marcar como favorito")
        // The same star as the book's list, in place of the old asterisk.
        .setImage(favorite ? m_phone.scope().folder() + "/images/star" : QString())
        .set("textColor", favorite ? Favorite : Plain);
}

void Contacts::lookUp()
{
    // A box without a number in it sends nothing.
    if (const std::optional<qint64> id = firstNumber(phoneWindow()["newIdEdit"].text()))
        m_phone.channel().send("LOOKUP", *id, "K");
}

void Contacts::save()
{
    if (!m_editing)
        return;
    // Alias and note come from the boxes, because typing does not update m_editing; the favourite
    // comes from m_editing, because its button changes it there.
    m_phone.channel().send("CSAVE", m_editing->id, m_editing->favorite ? "1" : "0",
                           outgoingAlias(phoneWindow()["aliasEdit"].text()),
                           outgoingNote(phoneWindow()["noteEdit"].text()));
}

} // namespace velmo::phone
