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
    // On the map, so that every window stays over it.
    m_envelope = scope().create("phonenotify", module<interface::GameInterface>().getMapPanel());
    m_envelope.onClick([this] { call("game_phone", "show"); });
    // Its messages are whole texts, tagged or not.
    scope().channel(OPCODE).otherwise([this](const Message& message) { setUnread(countIn(message.text())); });
    scope().onGameEnd([this] { setUnread(0); });
    // It follows the map at once when the bar or the side panels come and go, not only at the next blink.
    const interface::GameInterface& gameScreen = module<interface::GameInterface>();
    for (const char* property : {"width", "height", "topInset", "rightInset"})
        scope().own(gameScreen.getRootPanel().watch(property, [this] { place(); }));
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
    m_envelope.show();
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
    const interface::GameInterface& gameScreen = module<interface::GameInterface>();
    const Widget map = gameScreen.getMapPanel();
    if (!map || !m_envelope)
        return;
    // Where the map lies under the side panels and the top bar, it keeps to the part that shows.
    const Widget root = gameScreen.getRootPanel();
    const bool overlaid = root.get("overlaid").toBool();
    const int right = overlaid ? root.get("rightInset").toInt() : 0;
    const int top = overlaid ? root.get("topInset").toInt() : 0;
    const QRect area = map.rect();
    // The touch screen's own minimap holds the top right corner: the envelope stands beside it.
    if (const Widget corner = isPhone() ? ui().root().find("miniMapa") : Widget(); corner && corner.isVisible()) {
        const QRect taken = corner.rect().translated(-area.topLeft());
        m_envelope.setPosition({taken.x() - m_envelope.width() - MARGIN, taken.y()});
        return;
    }
    m_envelope.setPosition({area.width() - right - m_envelope.width() - MARGIN, top + MARGIN});
}

} // namespace velmo::phonenotify
