/*
 * Opens a window for a bug report, sends its text as a talk command and carries an unsent text
 * over a reload. The exit handler stores the text in `KeptText`, and the reopening handler takes
 * it back.
 */
#include "game_bugreport/bugreport.h"

#include "game_textmessage/textmessage.h"

VELMO_MODULE(game_bugreport, velmo::bugreport::BugReport)

namespace velmo::bugreport {
namespace {

struct KeptText {
    QString text;
};

} // namespace

void BugReport::init()
{
    m_window = scope().window("bugreport", [this](const Widget& window) {
        window["sendButton"].onClick([this] { doReport(); });
        window["cancelButton"].onClick([this] { m_window.hide(); });
        // The report being written outlasts a reload; made with the window, so that it runs before the window goes.
        scope().onExit([this, window] {
            if (game().isOnline() && window.isShown())
                game().keptForGame<KeptText>()->text = window["bugTextEdit"].text();
        });
    });
    scope().key("Ctrl+R", [this] { show(); });
    scope().reopenAfterReload(m_window, "bugreport", [this] {
        show();
        // `show` empties the field, so the kept text goes in after it; the exchange leaves the
        // store empty, so that a text is restored once.
        m_window["bugTextEdit"].setText(std::exchange(game().keptForGame<KeptText>()->text, {}));
    });
}

void BugReport::show()
{
    if (!game().isOnline())
        return;
    m_window["bugTextEdit"].setText({});
    m_window.show();
}

void BugReport::doReport()
{
    game().talk("/report " + m_window["bugTextEdit"].text());
    m_window.hide();
    module<textmessage::TextMessage>().displayGameMessage(tr("Bug report sent."));
}

} // namespace velmo::bugreport
