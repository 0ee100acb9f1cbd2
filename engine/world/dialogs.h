#pragma once

#include "engine/core/event.h"

#include <QString>

namespace velmo {

class Session;

struct ModalDialog {
    static constexpr int NoChoice = 255;

    struct Option {
        int id = 0;
        QString text;
    };

    quint32 id = 0;
    QString title;
    QString message;
    std::vector<Option> buttons;
    int enterButton = 0;
    int escapeButton = 0;
    std::vector<Option> choices;
    bool priority = false;
};

/// The text of a book, a sign or a letter.
struct ItemText {
    quint32 id = 0;
    int itemId = 0;
    /// In bytes.
    int maxLength = 0;
    QString text;
    QString writer;
    QString time;
};

/// The names that a house door lets in, one a line.
struct DoorList {
    quint32 id = 0;
    int doorId = 0;
    QString text;
};

/// The windows that the server opens, and their answers.
class Dialogs {
public:
    explicit Dialogs(Session& session);

    void answerModalDialog(quint32 id, int button, int choice);
    void editText(quint32 id, const QString& text);
    void editList(quint32 id, int doorId, const QString& text);

    Event<ModalDialog> modalDialogOpened;
    Event<ItemText> textOpened;
    Event<DoorList> listOpened;

private:
    Session& m_session;
};

} // namespace velmo
