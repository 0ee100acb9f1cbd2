/*
 * Sends what is typed on the chat list, as a new group's name or as an id to look up, depending on
 * m_groupMode. The answer to a lookup reaches showLookup, which fills a single card and ties its
 * buttons to the command that suits the person found.
 */
#include "game_phone/chats.h"

#include "engine/core/text.h"
#include "game_phone/chat_colours.h"
#include "game_phone/phone.h"
#include "game_phone/rules.h"
#include "gamelib/digits.h"

// Adding a contact or a group by what is typed on the chat list, and the card that shows who was found.

namespace velmo::phone {

// Nothing is sent when the group name comes out empty or the text holds no number.
void Chats::onIdButton()
{
    const QString typed = withoutBreaks(phoneWindow()["idEdit"].text());
    if (m_groupMode) {
        const QString name = outgoingGroupName(typed);
        if (!name.isEmpty())
            m_phone.channel().send("GNEW", name);
    } else if (const std::optional<qint64> id = firstNumber(typed)) {
        m_phone.channel().send("LOOKUP", *id, "C");
    }
}

void Chats::showLookup(const Record& info)
{
    // The purpose comes back in field 2. "G" means that the person was looked up for a group,
    // whose id is then in field 8; anything else is treated as a contact lookup.
    const bool forGroup = info.text(2) == u"G";
    const qint64 id = info.number(3);
    const QString name = info.text(4, "?");
    const bool online = info.flag(6);
    const bool inBook = info.flag(7);
    const qint64 group = info.number(8);
    phoneWindow()["cardTitle"].setText(forGroup ? "Adicionar ao grupo?"
                                       : inBook ? "Ja esta nos contatos"
                                                : "Adicionar contato?");
    phoneWindow()["cardAvatar"].set("text", initialOf(name)).setBackgroundColor(avatarColor(id));
    phoneWindow()["cardName"].setText(name);
    phoneWindow()["cardInfo"]
        .setText(format("ID %d  |  Level %s  |  %s", id, info.text(5, "?"), online ? "Online" : "Offline"))
        .setColor(online ? Online : palette::quiet);
    const Widget main = phoneWindow()["cardMain"];
    // The second button is for a person not yet in the book, to chat without adding him. For a
    // known contact the main button already opens the chat.
    const Widget chat = phoneWindow()["cardChat"].setVisible(!forGroup && !inBook);
    const Channel& channel = m_phone.channel();
    if (forGroup) {
        // The card is reused for each lookup, so its handlers are set anew with copies of this
        // answer's ids.
        main.setText("Adicionar ao grupo").onClick([this, &channel, group, id] {
            channel.send("GADD", group, id);
            m_phone.hideCards();
        });
    } else if (inBook) {
        main.setText("Abrir conversa").onClick([this, &channel, id] {
            channel.send("CONV", id);
            m_phone.hideCards();
        });
    } else {
        main.setText("Adicionar e conversar").onClick([this, &channel, id] {
            channel.send("ADD", id);
            m_phone.hideCards();
        });
    }
    chat.onClick([this, &channel, id] {
        channel.send("CONV", id);
        m_phone.hideCards();
    });
    // The options card gives way, so that the two cards are not up together.
    phoneWindow()["optionsCard"].hide();
    phoneWindow()["lookupCard"].show().raise();
    m_phone.present();
}

} // namespace velmo::phone
