/*
 * Passes the server's dialogs, texts and lists on as events and sends the answers back. Nothing is
 * stored between the two, so the caller must keep the id from the event and return it with the
 * answer. Option lists go through `readOptions`, which checks their length first.
 */
#include "engine/world/dialogs.h"

#include "engine/world/protocol/dialogs.h"
#include "engine/world/session.h"

namespace velmo {
namespace {

using namespace protocol;

/// An option's id is one byte.
constexpr size_t MaxOptions = 256;

std::vector<ModalDialog::Option> readOptions(const std::vector<DialogOption>& sent)
{
    // One byte tells 256 options apart; more could not all be answered distinctly. The throw comes
    // before the event is raised, so no handler sees such a dialog.
    if (sent.size() > MaxOptions)
        throw ProtocolError("too many options in a dialog");
    std::vector<ModalDialog::Option> options;
    for (const DialogOption& option : sent)
        options.push_back({option.id, option.text});
    return options;
}

} // namespace

Dialogs::Dialogs(Session& session) : m_session(session)
{
    session.on<server::ModalDialog>([this](const auto& dialog) {
        modalDialogOpened.raise({dialog.id, dialog.title, dialog.message, readOptions(dialog.buttons),
                                 dialog.enterButton, dialog.escapeButton, readOptions(dialog.choices),
                                 dialog.priority});
    });
    session.on<server::EditText>([this](const auto& text) {
        textOpened.raise({text.id, text.itemId, text.maxLength, text.text, text.writer, text.time});
    });
    session.on<server::EditList>([this](const auto& list) { listOpened.raise({list.id, list.doorId, list.text}); });
}

void Dialogs::answerModalDialog(quint32 id, int button, int choice)
{
    // Button and choice go out as one byte each, into which `ModalDialog::NoChoice` just fits.
    m_session.send(client::AnswerModalDialog{id, quint8(button), quint8(choice)});
}

void Dialogs::editText(quint32 id, const QString& text)
{
    m_session.send(client::AnswerText{id, text});
}

void Dialogs::editList(quint32 id, int doorId, const QString& text)
{
    m_session.send(client::AnswerList{id, quint8(doorId), text});
}

} // namespace velmo
