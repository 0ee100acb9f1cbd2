/*
 * Keeps one conversation in m_conv and shows it on screen. showConversation fills m_conv from a
 * whole server message, onPush appends to it while it is in view, and onSend and leaveConversation
 * tell the server which conversation they mean by its id. Old and pushed messages both pass
 * through addBubble, which also moves m_conv.lastId forward, so m_conv has to be set before the
 * first bubble is added.
 */
#include "game_phone/chats.h"

#include "engine/core/text.h"
#include "game_phone/phone.h"
#include "game_phone/rules.h"

// A conversation: its bubbles, the messages pushed into it, sending, and marking it read on the way out.

namespace velmo::phone {
namespace {

constexpr Millis ScrollDelay = 60ms;
constexpr Color OwnAuthor = Color::rgb(0x8fe08f);

} // namespace

void Chats::showConversation(const Message& message)
{
    const Record header = message.head();
    const Widget list = phoneWindow()["messagesList"].clear();
    // Set before the records are read, because addBubble raises lastId from the 0 given here.
    // Field 6 has two meanings: the player owns the group, or the other person is in the contact
    // book. A kind other than "G" is taken as "P".
    m_conv = {.kind = header.text(2) == u"G" ? "G" : "P",
              .id = header.number(3),
              .lastId = 0,
              .owner = header.text(2) == u"G" && header.flag(6),
              .contact = header.text(2) != u"G" && header.flag(6),
              .name = header.text(4, "?")};
    m_phone.setChatBadge(header.number(7));
    int count = 0;
    readLines(message, {{"M", [this, &count](const Record& record) {
                             ++count;
                             addBubble({.id = record.number(2),
                                        .mine = record.flag(3),
                                        .text = record.text(4),
                                        .time = record.number(5),
                                        .x = record.number(6),
                                        .y = record.number(7),
                                        .z = record.number(8),
                                        .author = record.text(9)});
                         }}});
    m_mode = ChatMode::Chat;
    // Field 5 also depends on the kind: the figure shown in brackets after a group's name, or the
    // online flag of a person.
    const QString title = isGroup() ? format("%s  (%s)", m_conv.name, header.text(5, "0"))
                                    : m_conv.name + (header.flag(5) ? "  - online" : "");
    m_phone.setView("conv", title, "Opcoes", [this] {
        if (isGroup())
            groupOptions(m_conv.id, m_conv.name, m_conv.owner);
        else
            contactOptions(m_conv.id, m_conv.name, m_conv.contact);
    });
    // Only an empty conversation clears the input as well; otherwise whatever stands in msgEdit is
    // kept.
    phoneWindow()["messagesEmpty"].setVisible(count == 0);
    if (count == 0)
        phoneWindow()["msgEdit"].setText({});
    m_phone.present();
    phoneWindow()["msgEdit"].focus();
    scrollToEnd();
}

void Chats::addBubble(const Bubble& message)
{
    // A positive x alone makes a message a location; y and z are not tested.
    const bool location = message.x > 0;
    const QString author = message.mine ? (message.author.isEmpty() ? QString("Voce") : message.author + " (voce)")
                           : message.author.isEmpty() ? QString("?")
                                                      : message.author;
    const int listWidth = phoneWindow()["messagesList"].width();
    // An own message is measured with its bare author, without the "(voce)" added for display. The
    // type needs its namespace, since plain Bubble means the message struct inside Chats.
    const phone::Bubble size = bubbleFor(message.text, message.mine ? message.author : author, message.mine, location,
                                         format("%d, %d, %d", message.x, message.y, message.z), listWidth);
    const Widget row = phoneWindow()["messagesList"].add("PhoneMsgRow");
    row.set("mine", message.mine).set("location", location).set("bubbleWidth", size.width);
    row.set("textHeight", size.textHeight).set("inset", size.inset);
    const Widget bubble = row["bubble"];
    bubble["time"].setText(timeText(message.time, m_phone.scheduler().wallClock()));
    bubble["author"].setText(author).setColor(message.mine ? OwnAuthor : authorColor(message.author));
    bubble["text"].setText(size.body);
    if (location) {
        bubble.setTooltip("Clique para marcar no seu mapa");
        // The id is copied because message is gone by the time of a click, while the kind is read
        // from m_conv at the click.
        bubble.onClick([this, id = message.id] { m_phone.channel().send("MARK", m_conv.kind, id); });
    }
    // The maximum keeps the mark from going back: id 7 arriving after id 9 leaves 9.
    m_conv.lastId = std::max(m_conv.lastId, message.id);
}

void Chats::scrollToEnd()
{
    // The window may be closed during the delay, so it is checked when the timer fires and not
    // when it is set.
    m_phone.scope().after(ScrollDelay, [this] {
        if (m_phone.windowShown())
            phoneWindow()["messagesList"].call("scrollToEnd");
    });
}

void Chats::onPush(const Record& push)
{
    // The badge comes first, so a message for another conversation, or one that arrives with the
    // window hidden, still updates it.
    m_phone.setChatBadge(push.number(11));
    const QString kind = push.text(2) == u"G" ? "G" : "P";
    // The kind is compared as well as the id, so a message of group 5 does not land in the chat
    // with person 5. An id of 0 means that no conversation is open.
    if (!m_phone.windowShown() || m_phone.view() != u"conv" || kind != m_conv.kind || push.number(3) != m_conv.id
        || m_conv.id == 0)
        return;
    addBubble({.id = push.number(6),
               .mine = false,
               .text = push.text(5),
               .time = push.number(7),
               .x = push.number(8),
               .y = push.number(9),
               .z = push.number(10),
               .author = isGroup() ? push.text(12) : m_conv.name});
    phoneWindow()["messagesEmpty"].hide();
    scrollToEnd();
}

// Text that outgoingMessage reduces to nothing leaves the input as it was. No bubble is added here
// for the message sent.
void Chats::onSend()
{
    const QString text = outgoingMessage(phoneWindow()["msgEdit"].text());
    if (text.isEmpty() || m_conv.id == 0)
        return;
    phoneWindow()["msgEdit"].setText({});
    m_phone.channel().send(isGroup() ? "GSEND" : "SEND", m_conv.id, text);
}

// A group is marked read up to the highest message id shown, a person's chat as a whole.
void Chats::leaveConversation()
{
    if (isGroup())
        m_phone.channel().send("GREAD", m_conv.id, m_conv.lastId);
    else
        m_phone.channel().send("READ", m_conv.id);
}

} // namespace velmo::phone
