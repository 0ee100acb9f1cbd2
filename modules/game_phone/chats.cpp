/*
 * Shows the phone's chat list, the ID row above it and the options menus, and turns clicks into
 * channel messages. The constructor registers the message handlers, wire() connects the buttons,
 * and open() asks for the list, which comes back as CHATS and is drawn by showChats(). m_mode
 * decides what a click on a row does, while m_conv and m_membersGroup name the conversation and
 * the group that the window's buttons act on.
 */
#include "game_phone/chats.h"

#include "engine/core/text.h"
#include "game_phone/chat_colours.h"
#include "game_phone/phone.h"
#include "game_phone/rules.h"
#include "gamelib/formatting.h"

// The chat list, the ID row above it, and the options of a contact or a group.

namespace velmo::phone {
namespace {

constexpr Color GroupAvatar = Color::rgb(0xb8860b);

} // namespace

Chats::Chats(Phone& phone) : PhoneApp(phone)
{
    const Channel& channel = phone.channel();
    channel.on("CHATS", [this](const Message& message) { showChats(message); });
    channel.on("CONV", [this](const Message& message) { showConversation(message); });
    channel.on("PUSH", [this](const Message& message) { onPush(message.record()); });
    channel.on("GMEMBERS", [this](const Message& message) { showMembers(message); });
}

void Chats::wire(const Widget& window)
{
    window["groupModeButton"].onClick([this] {
        setIdMode(!m_groupMode);
        phoneWindow()["idEdit"].focus();
    });
    window["idButton"].onClick([this] { onIdButton(); });
    window["idEdit"].onEnter([this] { onIdButton(); });
    window["sendButton"].onClick([this] { onSend(); });
    window["msgEdit"].onEnter([this] { onSend(); });
    // Id 0 means that no conversation is open, and then nothing is sent.
    window["locButton"].onClick([this] {
        if (m_conv.id != 0)
            sendLocation(isGroup(), m_conv.id);
    });
    window["memberIdButton"].onClick([this] { onMemberId(); });
    window["memberIdEdit"].onEnter([this] { onMemberId(); });
    // The key names both action and group: leaving group 12 uses GL12 and deleting it GD12, so the
    // two buttons do not share one.
    window["leaveGroupButton"].onClick([this] {
        m_phone.confirmClick(phoneWindow()["leaveGroupButton"], format("GL%d", m_membersGroup), "Confirmar",
                             [this] { m_phone.channel().send("GLEAVE", m_membersGroup); });
    });
    window["deleteGroupButton"].onClick([this] {
        m_phone.confirmClick(phoneWindow()["deleteGroupButton"], format("GD%d", m_membersGroup), "Confirmar",
                             [this] { m_phone.channel().send("GDELETE", m_membersGroup); });
    });
    setIdMode(false);
}

void Chats::open(ChatMode mode)
{
    // Set before the request, because showChats() reads the mode when the answer comes. Any later
    // CHATS message is drawn in this mode too, until the next open().
    m_mode = mode;
    m_phone.channel().send("CHATS");
}

void Chats::forgetConversation()
{
    // Setting the id back to 0 also stops the location button. The window is checked below because
    // phoneWindow() makes one when there is none, which forgetting must not do.
    m_conv = {};
    // What was typed for one character must not reach the next one's conversation.
    if (m_phone.windowMade())
        phoneWindow()["msgEdit"].setText({});
}

void Chats::showChats(const Message& message)
{
    const Record header = message.head();
    m_phone.setChatBadge(header.number(2));
    m_phone.takeMyId(header, 3);
    // The list is rebuilt from this message alone, so a chat it does not name disappears.
    m_chats.clear();
    readLines(message, {{"C", [this](const Record& record) {
                             m_chats.push_back({.group = record.text(2) == u"G",
                                                .id = record.number(3),
                                                .name = record.text(4, "?"),
                                                .last = record.text(5),
                                                .time = record.number(6),
                                                .unread = record.number(7),
                                                .presence = record.text(8, "0"),
                                                .inBook = record.flag(9)});
                         }}});
    // Rows keep the mode they were drawn in, since open() can change m_mode while they are still
    // on the screen.
    const bool loc = m_mode == ChatMode::Loc;
    const QDateTime now = m_phone.scheduler().wallClock();
    phoneWindow()["chatsList"].setRows(m_chats, [this, loc, now](const Widget& row, const Chat& chat) {
        const Widget avatar = row["avatar"];
        avatar.set("text", chat.group ? QString("#") : initialOf(chat.name));
        avatar.setBackgroundColor(chat.group ? GroupAvatar : avatarColor(chat.id));
        row["name"].setText(chat.name);
        row["last"].setText(chat.last);
        row["time"].setText(timeText(chat.time, now));
        const QString badge = badgeText(chat.unread);
        row["badge"].setVisible(!badge.isEmpty()).set("text", badge);
        // For a group, presence holds the member count, so a group of one would pass for online;
        // the dot is therefore hidden for groups.
        row["dot"].setVisible(!chat.group).setBackgroundColor(chat.presence == u"1" ? Online : Offline);
        row.setTooltip(chat.group ? format("%s membros\nBotao direito: opcoes", chat.presence)
                                  : format("%s\nBotao direito: opcoes", chat.presence == u"1" ? "Online" : "Offline"));
        // The chat is captured by value, because the next list clears m_chats and would leave a
        // reference dangling.
        row.onClick([this, loc, chat] {
            if (loc)
                sendLocation(chat.group, chat.id);
            else
                m_phone.channel().send(chat.group ? "GCONV" : "CONV", chat.id);
        });
        row.onMouseRelease([this, loc, chat](const MouseEvent& event) {
            if (loc || event.button != Qt::RightButton)
                return false;
            // The list does not say who owns a group: the owner finds his own options in the conversation.
            if (chat.group)
                groupOptions(chat.id, chat.name, false);
            else
                contactOptions(chat.id, chat.name, chat.inBook);
            return true;
        });
    });
    phoneWindow()["chatsMyId"].setText(format("Seu ID: %d", m_phone.myId()));
    m_phone.setView("chats", loc ? "Loc - enviar local" : "Conversas");
    // This also empties the ID box and ends the naming of a group, so an arriving list discards
    // what was typed there.
    setIdMode(false);
    // In Loc mode the ID row goes with its widgets, so that the list follows the hint.
    for (const char* id : {"idRow", "groupModeButton", "idEdit", "idButton"})
        phoneWindow()[id].setVisible(!loc);
    m_phone.present();
}

// One box and one button serve both to find a player by ID and to name a new group, and
// m_groupMode tells which. The text is cleared on each change, so that a typed ID does not turn
// into a group name.
void Chats::setIdMode(bool group)
{
    m_groupMode = group;
    const bool loc = m_mode == ChatMode::Loc;
    phoneWindow()["chatsHint"].setText(group ? "Nome do novo grupo:"
                                       : loc ? "Toque em quem vai receber seu local:"
                                             : "Adicionar contato pelo ID:");
    phoneWindow()["idButton"].setText(group ? "Criar" : "Buscar");
    phoneWindow()["groupModeButton"].setText(group ? "Cancelar" : "+ Grupo");
    phoneWindow()["idEdit"].setText({}).set("placeholderText", group ? "Nome do grupo" : "ID do jogador");
}

void Chats::contactOptions(qint64 id, const QString& name, bool inBook)
{
    // The callbacks run after this method has returned. Capturing the reference ties them to the
    // channel it refers to, so channel() has to hand out one that outlives the menu.
    const Channel& channel = m_phone.channel();
    std::vector<Option> options;
    // Editing and adding send the same LOOKUP and differ in their label; removal is offered just
    // for a contact in the book.
    if (inBook) {
        options.push_back({"Editar contato", [&channel, id] { channel.send("LOOKUP", id, "K"); }});
        options.push_back({"Remover contato", [&channel, id] { channel.send("DEL", id); }, true});
    } else {
        options.push_back({"Adicionar contato", [&channel, id] { channel.send("LOOKUP", id, "K"); }});
    }
    options.push_back({"Apagar conversa", [&channel, id] { channel.send("HIDE", id); }, true});
    m_phone.showOptions(name, options);
}

void Chats::groupOptions(qint64 id, const QString& name, bool owner)
{
    const Channel& channel = m_phone.channel();
    std::vector<Option> options{
        {owner ? "Membros / adicionar" : "Ver membros", [&channel, id] { channel.send("GMEMBERS", id); }},
        {"Sair do grupo", [&channel, id] { channel.send("GLEAVE", id); }, true},
    };
    // Ownership adds this entry and changes the first label, but the request behind that label
    // stays GMEMBERS.
    if (owner)
        options.push_back({"Apagar grupo", [&channel, id] { channel.send("GDELETE", id); }, true});
    m_phone.showOptions(name, options);
}

void Chats::sendLocation(bool group, qint64 id)
{
    // The message name carries the kind of receiver: GLOC for a group, LOC for a player.
    m_phone.channel().send(group ? "GLOC" : "LOC", id);
}

} // namespace velmo::phone
