#pragma once

#include "engine/ui/widget.h"

namespace velmo {

/// A box with a text and buttons. Each button closes the box and then runs its action.
struct MessageBox {
    enum class Kind { Question, Information, Error, Waiting };

    struct Button {
        QString text;
        Action action;
    };

    QString title;
    QString text;
    std::vector<Button> buttons;
    Kind kind = Kind::Question;
    /// The buttons that Enter and Escape press; -1 is the last one.
    int enterButton = 0;
    int escapeButton = -1;
    /// The buttons stand in the middle rather than at the right.
    bool centred = false;

    Widget display(Ui& ui) const;
};

} // namespace velmo
