#include "game_wartimer/wartimer.h"

#include "game_interface/game_interface.h"
#include "gamelib/floater.h"
#include "gamelib/formatting.h"

#include <QRegularExpression>

VELMO_MODULE(game_wartimer, velmo::wartimer::WarTimer)

namespace velmo::wartimer {
namespace {

constexpr int OPCODE = 128;
// Below the Emperium bar, which takes the top of the map.
constexpr int MARGIN_TOP = 80;
constexpr int MARGIN_LEFT = 6;
constexpr qint64 LastMinute = 60;
const Color Urgent{"#ff6b6b"};

} // namespace

void WarTimer::init()
{
    // The whole text is one form; anything else ends the count.
    scope().channel(OPCODE).otherwise([this](const Message& message) { receive(message.text()); });
    scope().onGameEnd([this] { end(); });
}

void WarTimer::receive(const QString& text)
{
    static const QRegularExpression form("^WT\\|(\\d+)(?:\\|(.*))?\\z", QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = form.match(text);
    const Record record(match.hasMatch() ? match.captured(1) : QString());
    const qint64 seconds = record.number(1);
    if (seconds <= 0)
        return end();
    const interface::GameInterface& screen = module<interface::GameInterface>();
    if (!screen.getMapPanel())
        return;
    if (!m_box) {
        // Over the map's corner, and over the hotbar, which a small screen puts across the top of the map.
        m_box = scope()
                    .create("wartimer", screen.getRootPanel())
                    .set("marginLeft", MARGIN_LEFT)
                    .set("marginTop", MARGIN_TOP);
        standOverFloaters(m_box, screen);
    }
    m_endsAt = scheduler().unixTime() + seconds;
    const QString castles = match.captured(2);
    m_box["castles"].setText(castles.isEmpty() ? "Todos os castelos" : castles).setTooltip(castles);
    m_box.setTooltip("Guerra de castelos: quebre o Emperium para conquistar.\nPainel do cla: Ctrl+Shift+C");
    m_tick = scope().every(1s, [this] { tick(); });
    tick();
}

void WarTimer::tick()
{
    const qint64 left = std::max<qint64>(0, m_endsAt - scheduler().unixTime());
    if (left == 0)
        return end();
    m_box["clock"]
        .setText(left >= 3600 ? clockText(left) : minutesText(left))
        .setColor(left <= LastMinute ? Urgent : palette::white);
}

void WarTimer::end()
{
    m_tick.cancel();
    m_box.destroy();
    m_box = {};
}

} // namespace velmo::wartimer
