/*
 * Dialogs that the server opens and the answers that the client sends, paired by code: 90, 91 and
 * 92 each stand for a dialog in one direction and for its answer in the other. Each answer has an
 * `id` as wide as its dialog's.
 */
#pragma once

#include "engine/world/protocol/codec.h"

namespace velmo::protocol {

struct DialogOption {
    quint8 id = 0;
    QString text;
};

namespace server {

struct ModalDialog {
    static constexpr Code code = 90;
    quint32 id = 0;
    QString title;
    QString message;
    std::vector<DialogOption> buttons;
    // Of the same type as the next field: swapping the two on one side only would still decode,
    // but with their values exchanged.
    quint8 enterButton = 0;
    quint8 escapeButton = 0;
    std::vector<DialogOption> choices;
    bool priority = false;
};

struct EditText {
    static constexpr Code code = 91;
    quint32 id = 0;
    quint16 itemId = 0;
    quint16 maxLength = 0;
    QString text;
    QString writer;
    QString time;
};

struct EditList {
    static constexpr Code code = 92;
    quint32 id = 0;
    quint8 doorId = 0;
    QString text;
};

} // namespace server

namespace client {

struct AnswerModalDialog {
    static constexpr Code code = 90;
    quint32 id = 0;
    quint8 button = 0;
    /// 255 is none.
    quint8 choice = 255;
};

struct AnswerText {
    static constexpr Code code = 91;
    quint32 id = 0;
    QString text;
};

struct AnswerList {
    static constexpr Code code = 92;
    quint32 id = 0;
    quint8 doorId = 0;
    QString text;
};

} // namespace client

} // namespace velmo::protocol
