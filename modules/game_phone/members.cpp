/*
 * Draws a group's member list from a server message and sends the requests made from it.
 * showMembers keeps the group's ID and owner flag from the head record, and onMemberId and
 * leaveMembers later send that kept ID, so a members message has to come first. A removal changes
 * nothing here: the list is redrawn when showMembers runs again.
 */
#include "game_phone/chats.h"

#include "engine/core/text.h"
#include "game_phone/chat_colours.h"
#include "game_phone/phone.h"
#include "gamelib/digits.h"

// A group's members: the list, removing one, and adding one by ID.

namespace velmo::phone {

void Chats::showMembers(const Message& message)
{
    const Record header = message.head();
    m_membersGroup = header.number(2);
    const QString name = header.text(3);
    m_membersOwner = header.flag(4);
    phoneWindow()["membersInfo"].setText(format("%s de %s membros%s", header.text(5, "0"), header.text(6, "100"),
                                                m_membersOwner ? "  |  voce e o dono" : ""));
    m_members.clear();
    readLines(message, {{"U", [this](const Record& record) {
                             m_members.push_back({.id = record.number(2),
                                                  .name = record.text(3, "?"),
                                                  .online = record.flag(4),
                                                  .owner = record.flag(5)});
                         }}});
    // The row callbacks hold copies, so a button acts on the group its row was drawn for, even
    // after m_membersGroup changes.
    const qint64 group = m_membersGroup;
    const bool owner = m_membersOwner;
    phoneWindow()["membersList"].setRows(m_members, [this, group, owner](const Widget& row, const Member& member) {
        row.setId(format("member%d", member.id));
        row["dot"].setBackgroundColor(member.online ? Online : Offline);
        row["name"].setText(format("%s%s  #%d", member.name, member.owner ? "  (dono)" : "", member.id));
        row["name"].setColor(member.owner ? palette::gold : palette::white);
        const Widget kick = row["kickButton"].setVisible(owner && member.id != m_phone.myId());
        // The key carries the member's ID, 42 giving K42, so a first click on one member cannot
        // confirm the removal of another.
        m_phone.confirmable(kick, format("K%d", member.id), "Remover", "Certeza?",
                            [this, group, id = member.id] { m_phone.channel().send("GKICK", group, id); });
    });
    phoneWindow()["memberHint"].setText(owner ? "Adicionar membro pelo ID:" : "So o dono adiciona membros.");
    for (const char* id : {"memberIdEdit", "memberIdButton", "deleteGroupButton"})
        phoneWindow()[id].setVisible(owner);
    phoneWindow()["memberIdEdit"].setText({});
    phoneWindow()["leaveGroupButton"].setText("Sair do grupo");
    phoneWindow()["deleteGroupButton"].setText("Apagar grupo");
    // setView also cancels a pending confirmation, so a removal half confirmed before this redraw
    // needs both clicks again.
    m_phone.setView("members", name);
    m_phone.present();
}

void Chats::onMemberId()
{
    // Text without digits sends nothing.
    if (const std::optional<qint64> id = firstNumber(phoneWindow()["memberIdEdit"].text()))
        m_phone.channel().send("LOOKUP", *id, "G", m_membersGroup);
}

void Chats::leaveMembers()
{
    // This sends the request and leaves the members view standing.
    m_phone.channel().send("GCONV", m_membersGroup);
}

} // namespace velmo::phone
