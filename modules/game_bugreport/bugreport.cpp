#include "game_bugreport/bugreport.h"

#include "game_textmessage/textmessage.h"

VELMO_MODULE(game_bugreport, velmo::bugreport::BugReport)

namespace velmo::bugreport {

void BugReport::init()
{
    m_window = scope().window("bugreport", [this](const Widget& window) {
        window["sendButton"].onClick([this] { doReport(); });
        window["cancelButton"].onClick([this] { m_window.hide(); });
    });
    scope().key("Ctrl+R", [this] { show(); });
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
