#pragma once

#include "engine/core/record.h"
#include "engine/ui/widget.h"
#include "game_phone/app.h"

namespace velmo::phone {

/// In Loc mode a click on a chat sends the player's location to it instead of opening it.
enum class ChatMode { Chat, Loc };

/// The chat app and the Loc app: the chat list, conversations, group members and the lookup card.
class Chats : PhoneApp {
public:
    explicit Chats(Phone& phone);

    void wire(const Widget& window);
    /// Asks for the chat list.
    void open(ChatMode mode);
    void showLookup(const Record& info);
    /// What the back button does in a conversation and on the members view.
    void leaveConversation();
    void leaveMembers();
    /// At game end: the next character starts with no conversation open and nothing typed.
    void forgetConversation();

private:
    struct Chat {
        bool group = false;
        qint64 id = 0;
        QString name;
        QString last;
        qint64 time = 0;
        qint64 unread = 0;
        QString presence;
        bool inBook = false;
    };
    struct Conversation {
        QString kind = "P";
        qint64 id = 0;
        qint64 lastId = 0;
        bool owner = false;
        bool contact = true;
        QString name;
    };
    struct Bubble {
        qint64 id = 0;
        bool mine = false;
        QString text;
        qint64 time = 0;
        qint64 x = 0, y = 0, z = 0;
        QString author;
    };
    struct Member {
        qint64 id = 0;
        QString name;
        bool online = false;
        bool owner = false;
    };

    void showChats(const Message& message);
    void showConversation(const Message& message);
    void showMembers(const Message& message);
    void onPush(const Record& push);
    void addBubble(const Bubble& bubble);
    void scrollToEnd();
    void setIdMode(bool group);
    void onIdButton();
    void onSend();
    void onMemberId();
    void sendLocation(bool group, qint64 id);
    void contactOptions(qint64 id, const QString& name, bool inBook);
    void groupOptions(qint64 id, const QString& name, bool owner);
    bool isGroup() const { return m_conv.kind == u"G"; }

    ChatMode m_mode = ChatMode::Chat;
    bool m_groupMode = false;
    Conversation m_conv;
    qint64 m_membersGroup = 0;
    std::vector<Chat> m_chats;
    std::vector<Member> m_members;
    bool m_membersOwner = false;
};

} // namespace velmo::phone
