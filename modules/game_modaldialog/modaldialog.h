#pragma once

#include "engine/world/dialogs.h"
#include "gamelib/module.h"

namespace velmo::modaldialog {

/// Shows the server's questions, one at a time, and sends the answers.
class ModalDialogs : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    void onModalDialog(const ModalDialog& dialog);
    /// Without an answer.
    Q_INVOKABLE void destroyDialog();

private:
    void answer(int button);

    /// The open question. The interface root keeps it, so that a reload asks it again.
    std::optional<ModalDialog>& question() const;

    Widget m_window;
};

} // namespace velmo::modaldialog
