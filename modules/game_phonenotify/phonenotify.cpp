#include "game_phonenotify/phonenotify.h"

#include "game_interface/game_interface.h"
#include "gamelib/formatting.h"

#include <QRegularExpression>

VELMO_MODULE(game_phonenotify, velmo::phonenotify::PhoneNotify)

namespace velmo::phonenotify {
namespace {

constexpr int OPCODE = 111;
constexpr int MARGIN = 8;
constexpr Millis BlinkPeriod = 700ms;

/// "N|" and digits; anything else says that nothing is unread.
qint64 countIn(const QString& text)
{
    static const QRegularExpression count("^N\\|(\\d+)");
    const QRegularExpressionMatch match = count.match(text);
    return match.hasMatch() ? parseNumber(match.capturedView(1)).value_or(0) : 0;
}

} // namespace

void PhoneNotify::init()
{
    m_envelope = scope().create("phonenotify", ui().root());
    m_envelope.onClick([this] { call("game_phone", "show"); });
    scope().channel(OPCODE, [this](const Message& message) { setUnread(countIn(message.text())); });
    scope().onGameEnd([this] { setUnread(0); });
}

void PhoneNotify::setUnread(qint64 count)
{
    m_unread = count;
    update();
}

void PhoneNotify::update()
{
    if (m_unread <= 0 || !game().isOnline()) {
        m_envelope.hide();
        m_blink.cancel();
        return;
    }
    m_envelope["badge"].set("text", badgeText(m_unread));
    m_envelope.setTooltip(m_unread == 1 ? QString("1 mensagem nao lida\nClique para abrir o celular")
                                        : format("%d mensagens nao lidas\nClique para abrir o celular", m_unread));
    m_envelope.show().raise();
    place();
    if (!m_blink.active())
        m_blink = scope().after(BlinkPeriod, [this] { blink(); });
}

void PhoneNotify::blink()
{
    if (m_unread <= 0)
        return;
    m_blinkOn = !m_blinkOn;
    m_envelope.setBorderColor(m_blinkOn ? palette::gold : palette::hint);
    m_envelope["icon"].setColor(m_blinkOn ? palette::gold : palette::text);
    place();
    m_blink = scope().after(BlinkPeriod, [this] { blink(); });
}

void PhoneNotify::place()
{
    const Widget map = module<screen::GameInterface>().getMapPanel();
    if (!map)
        return;
    const QRect area = map.rect();
    m_envelope.setPosition({area.x() + area.width() - m_envelope.width() - MARGIN, area.y() + MARGIN});
}

} // namespace velmo::phonenotify
