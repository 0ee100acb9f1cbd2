/*
 * Shows a server dialog as a window and sends one answer for it. onModalDialog stores the question
 * and builds the window; the buttons, Enter, a double-click and closing all go through answer,
 * which ends in destroyDialog. The stored question outlives the module, so init can take it out
 * after a reload and pass it to onModalDialog again.
 */
#include "game_modaldialog/modaldialog.h"

VELMO_MODULE(game_modaldialog, velmo::modaldialog::ModalDialogs)

namespace velmo::modaldialog {

void ModalDialogs::init()
{
    scope().on(game().dialogs().modalDialogOpened, [this](const ModalDialog& dialog) { onModalDialog(dialog); });
    scope().onGameEnd([this] { destroyDialog(); });
    // Deferred, so that it opens above what the later modules build.
    if (const auto unanswered = std::exchange(question(), {}); unanswered && game().isOnline())
        gameScope().defer([this, unanswered] { onModalDialog(*unanswered); });
}

std::optional<ModalDialog>& ModalDialogs::question() const
{
    using Question = std::optional<ModalDialog>;
    const Widget root = ui().root();
    if (!root.attached<Question>())
        root.attach(Question());
    return *root.attached<Question>();
}

void ModalDialogs::onModalDialog(const ModalDialog& dialog)
{
    // While a question is open another one is ignored, not queued.
    if (m_window)
        return;
    question() = dialog;
    m_window = scope().create("modaldialog", ui().root()).set("title", dialog.title);
    m_window["messageLabel"].setText(dialog.message);
    m_window["buttonsPanel"].fill("ModalButton", dialog.buttons, [&](const Widget& button, const auto& option) {
        button.setText(option.text).set("primary", option.id == dialog.enterButton);
        button.onClick([this, id = option.id] { answer(id); });
    });

    const Action enter = [this, button = dialog.enterButton] { answer(button); };
    const Widget list = m_window["choiceList"];
    list.setRows(dialog.choices, [](const Widget& row, const auto& choice) { row.setText(choice.text); });
    // The first choice starts selected, so Enter alone answers with it.
    list.setCurrentIndex(0).onDoubleClick(enter);
    m_window.onEnter(enter).onClose([this, button = dialog.escapeButton] { answer(button); });
    m_window.setFocusProxy(list).present();
}

void ModalDialogs::answer(int button)
{
    const ModalDialog& dialog = *question();
    // A negative index, meaning no selection, becomes a huge size_t, fails the bound check below
    // and gives NoChoice, as does an empty list.
    const auto index = size_t(m_window["choiceList"].currentIndex());
    const int choice = index < dialog.choices.size() ? dialog.choices[index].id : ModalDialog::NoChoice;
    // dialog is a reference into question(), so the answer goes out before destroyDialog resets
    // it.
    game().dialogs().answerModalDialog(dialog.id, button, choice);
    destroyDialog();
}

void ModalDialogs::destroyDialog()
{
    m_window.destroy();
    question().reset();
}

} // namespace velmo::modaldialog
