#include "game_phone/chats.h"

#include "engine/core/text.h"
#include "game_phone/phone.h"
#include "game_phone/rules.h"
#include "gamelib/digits.h"
#include "gamelib/formatting.h"

namespace velmo::phone {
namespace {

constexpr Millis ScrollDelay = 60ms;
constexpr Color Online = Color::rgb(0x5fd35f);
constexpr Color Offline = Color::rgb(0x6f86a8);
constexpr Color GroupAvatar = Color::rgb(0xb8860b);
constexpr Color OwnAuthor = Color::rgb(0x8fe08f);

} // namespace

Chats::Chats(Phone& phone) : m_phone(phone)
{
    const Channel& channel = phone.channel();
    channel.on("CHATS", [this](const Message& message) { showChats(message); });
    channel.on("CONV", [this](const Message& message) { showConversation(message); });
    channel.on("PUSH", [this](const Message& message) { onPush(message.head()); });
    channel.on("GMEMBERS", [this](const Message& message) { showMembers(message); });
}

void Chats::wire(const Widget& window)
{
    m_window = window;
    window["groupModeButton"].onClick([this] {
        setIdMode(!m_groupMode);
        m_window["idEdit"].focus();
    });
    window["idButton"].onClick([this] { onIdButton(); });
    window["idEdit"].onEnter([this] { onIdButton(); });
    window["sendButton"].onClick([this] { onSend(); });
    window["msgEdit"].onEnter([this] { onSend(); });
    window["locButton"].onClick([this] {
        if (m_conv.id != 0)
            sendLocation(isGroup(), m_conv.id);
    });
    window["memberIdButton"].onClick([this] { onMemberId(); });
    window["memberIdEdit"].onEnter([this] { onMemberId(); });
    window["leaveGroupButton"].onClick([this] {
        m_phone.confirmClick(m_window["leaveGroupButton"], format("GL%d", m_membersGroup), "Confirmar",
                             [this] { m_phone.channel().send("GLEAVE", m_membersGroup); });
    });
    window["deleteGroupButton"].onClick([this] {
        m_phone.confirmClick(m_window["deleteGroupButton"], format("GD%d", m_membersGroup), "Confirmar",
                             [this] { m_phone.channel().send("GDELETE", m_membersGroup); });
    });
    setIdMode(false);
}

void Chats::open(ChatMode mode)
{
    m_mode = mode;
    m_phone.channel().send("CHATS");
}

void Chats::forgetConversation()
{
    m_conv = {};
    // What was typed for one character must not reach the next one's conversation.
    m_window["msgEdit"].setText({});
}

void Chats::showChats(const Message& message)
{
    const Record header = message.head();
    m_phone.setChatBadge(header.number(2));
    m_phone.takeMyId(header, 3);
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
    const bool loc = m_mode == ChatMode::Loc;
    const QDateTime now = m_phone.scheduler().wallClock();
    m_window["chatsList"].setRows(m_chats, [this, loc, now](const Widget& row, const Chat& chat) {
        const Widget avatar = row["avatar"];
        avatar.set("text", chat.group ? QString("#") : initialOf(chat.name));
        avatar.setBackgroundColor(chat.group ? GroupAvatar : avatarColor(chat.id));
        row["name"].setText(chat.name);
        row["last"].setText(chat.last);
        row["time"].setText(timeText(chat.time, now));
        const QString badge = badgeText(chat.unread);
        row["badge"].setVisible(!badge.isEmpty()).set("text", badge);
        row["dot"].setVisible(!chat.group).setBackgroundColor(chat.presence == u"1" ? Online : Offline);
        row.setTooltip(chat.group ? format("%s membros\nBotao direito: opcoes", chat.presence)
                                  : format("%s\nBotao direito: opcoes", chat.presence == u"1" ? "Online" : "Offline"));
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
    m_window["chatsMyId"].setText(format("Seu ID: %d", m_phone.myId()));
    m_phone.setView("chats", loc ? "Loc - enviar local" : "Conversas");
    setIdMode(false);
    // In Loc mode the ID row goes with its widgets, so that the list follows the hint.
    for (const char* id : {"idRow", "groupModeButton", "idEdit", "idButton"})
        m_window[id].setVisible(!loc);
    m_phone.present();
}

void Chats::setIdMode(bool group)
{
    m_groupMode = group;
    const bool loc = m_mode == ChatMode::Loc;
    m_window["chatsHint"].setText(group ? "Nome do novo grupo:"
                                  : loc ? "Toque em quem vai receber seu local:"
                                        : "Adicionar contato pelo ID:");
    m_window["idButton"].setText(group ? "Criar" : "Buscar");
    m_window["groupModeButton"].setText(group ? "Cancelar" : "+ Grupo");
    m_window["idEdit"].setText({}).set("placeholderText", group ? "Nome do grupo" : "ID do jogador");
}

void Chats::onIdButton()
{
    const QString typed = withoutBreaks(m_window["idEdit"].text());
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
    const bool forGroup = info.text(2) == u"G";
    const qint64 id = info.number(3);
    const QString name = info.text(4, "?");
    const bool online = info.flag(6);
    const bool inBook = info.flag(7);
    const qint64 group = info.number(8);
    m_window["cardTitle"].setText(forGroup ? "Adicionar ao grupo?"
                                  : inBook ? "Ja esta nos contatos"
                                           : "Adicionar contato?");
    m_window["cardAvatar"].set("text", initialOf(name)).setBackgroundColor(avatarColor(id));
    m_window["cardName"].setText(name);
    m_window["cardInfo"]
        .setText(format("ID %d  |  Level %s  |  %s", id, info.text(5, "?"), online ? "Online" : "Offline"))
        .setColor(online ? Online : palette::quiet);
    const Widget main = m_window["cardMain"];
    const Widget chat = m_window["cardChat"].setVisible(!forGroup && !inBook);
    const Channel& channel = m_phone.channel();
    if (forGroup) {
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
    m_window["optionsCard"].hide();
    m_window["lookupCard"].show().raise();
    m_phone.present();
}

void Chats::contactOptions(qint64 id, const QString& name, bool inBook)
{
    const Channel& channel = m_phone.channel();
    std::vector<Option> options;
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
    if (owner)
        options.push_back({"Apagar grupo", [&channel, id] { channel.send("GDELETE", id); }, true});
    m_phone.showOptions(name, options);
}

void Chats::showConversation(const Message& message)
{
    const Record header = message.head();
    const Widget list = m_window["messagesList"].clear();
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
    const QString title = isGroup() ? format("%s  (%s)", m_conv.name, header.text(5, "0"))
                                    : m_conv.name + (header.flag(5) ? "  - online" : "");
    m_phone.setView("conv", title, "Opcoes", [this] {
        if (isGroup())
            groupOptions(m_conv.id, m_conv.name, m_conv.owner);
        else
            contactOptions(m_conv.id, m_conv.name, m_conv.contact);
    });
    m_window["messagesEmpty"].setVisible(count == 0);
    if (count == 0)
        m_window["msgEdit"].setText({});
    m_phone.present();
    m_window["msgEdit"].focus();
    scrollToEnd();
}

void Chats::addBubble(const Bubble& message)
{
    const bool location = message.x > 0;
    const QString author = message.mine ? (message.author.isEmpty() ? QString("Voce") : message.author + " (voce)")
                           : message.author.isEmpty() ? QString("?")
                                                      : message.author;
    const int listWidth = m_window["messagesList"].width();
    const phone::Bubble size = bubbleFor(message.text, message.mine ? message.author : author, message.mine, location,
                                         format("%d, %d, %d", message.x, message.y, message.z), listWidth);
    const Widget row = m_window["messagesList"].add("PhoneMsgRow");
    row.set("mine", message.mine).set("location", location).set("bubbleWidth", size.width);
    row.set("textHeight", size.textHeight).set("inset", size.inset);
    const Widget bubble = row["bubble"];
    bubble["time"].setText(timeText(message.time, m_phone.scheduler().wallClock()));
    bubble["author"].setText(author).setColor(message.mine ? OwnAuthor : authorColor(message.author));
    bubble["text"].setText(size.body);
    if (location) {
        bubble.setTooltip("Clique para marcar no seu mapa");
        bubble.onClick([this, id = message.id] { m_phone.channel().send("MARK", m_conv.kind, id); });
    }
    m_conv.lastId = std::max(m_conv.lastId, message.id);
}

void Chats::scrollToEnd()
{
    m_phone.scope().after(ScrollDelay, [this] {
        if (m_window.isVisible())
            m_window["messagesList"].call("scrollToEnd");
    });
}

void Chats::onPush(const Record& push)
{
    m_phone.setChatBadge(push.number(11));
    const QString kind = push.text(2) == u"G" ? "G" : "P";
    if (!m_window.isVisible() || m_phone.view() != u"conv" || kind != m_conv.kind || push.number(3) != m_conv.id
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
    m_window["messagesEmpty"].hide();
    scrollToEnd();
}

void Chats::onSend()
{
    const QString text = outgoingMessage(m_window["msgEdit"].text());
    if (text.isEmpty() || m_conv.id == 0)
        return;
    m_window["msgEdit"].setText({});
    m_phone.channel().send(isGroup() ? "GSEND" : "SEND", m_conv.id, text);
}

void Chats::sendLocation(bool group, qint64 id)
{
    m_phone.channel().send(group ? "GLOC" : "LOC", id);
}

void Chats::leaveConversation()
{
    if (isGroup())
        m_phone.channel().send("GREAD", m_conv.id, m_conv.lastId);
    else
        m_phone.channel().send("READ", m_conv.id);
}

void Chats::leaveMembers()
{
    m_phone.channel().send("GCONV", m_membersGroup);
}

void Chats::showMembers(const Message& message)
{
    const Record header = message.head();
    m_membersGroup = header.number(2);
    const QString name = header.text(3);
    m_membersOwner = header.flag(4);
    m_window["membersInfo"].setText(format("%s de %s membros%s", header.text(5, "0"), header.text(6, "100"),
                                           m_membersOwner ? "  |  voce e o dono" : ""));
    m_members.clear();
    readLines(message, {{"U", [this](const Record& record) {
                             m_members.push_back({.id = record.number(2),
                                                  .name = record.text(3, "?"),
                                                  .online = record.flag(4),
                                                  .owner = record.flag(5)});
                         }}});
    const qint64 group = m_membersGroup;
    const bool owner = m_membersOwner;
    m_window["membersList"].setRows(m_members, [this, group, owner](const Widget& row, const Member& member) {
        row.setId(format("member%d", member.id));
        row["dot"].setBackgroundColor(member.online ? Online : Offline);
        row["name"].setText(format("%s%s  #%d", member.name, member.owner ? "  (dono)" : "", member.id));
        row["name"].setColor(member.owner ? palette::gold : palette::white);
        const Widget kick = row["kickButton"].setVisible(owner && member.id != m_phone.myId()).setText("Remover");
        kick.onClick([this, kick, group, id = member.id] {
            m_phone.confirmClick(kick, format("K%d", id), "Certeza?",
                                 [this, group, id] { m_phone.channel().send("GKICK", group, id); });
        });
    });
    m_window["memberHint"].setText(owner ? "Adicionar membro pelo ID:" : "So o dono adiciona membros.");
    for (const char* id : {"memberIdEdit", "memberIdButton", "deleteGroupButton"})
        m_window[id].setVisible(owner);
    m_window["memberIdEdit"].setText({});
    m_window["leaveGroupButton"].setText("Sair do grupo");
    m_window["deleteGroupButton"].setText("Apagar grupo");
    m_phone.setView("members", name);
    m_phone.present();
}

void Chats::onMemberId()
{
    if (const std::optional<qint64> id = firstNumber(m_window["memberIdEdit"].text()))
        m_phone.channel().send("LOOKUP", *id, "G", m_membersGroup);
}

} // namespace velmo::phone
