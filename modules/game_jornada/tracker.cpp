#include "game_jornada/jornada.h"

#include "engine/core/scheduler.h"
#include "engine/core/settings.h"
#include "engine/world/game.h"
#include "game_interface/game_interface.h"
#include "gamelib/floater.h"

// The tracker: a small panel over the map with the current mission, which opens the window.

namespace velmo::jornada {
namespace {

constexpr auto TrackerPlaceKey = "velmoJornadaQuadroPos";
constexpr Millis SwallowAfterDrag{300};
constexpr int TrackerMargin = 4;
/// The tracker's distance from the corner of the map, across and down.
constexpr QPoint TrackerCorner{12, 60};
constexpr QPoint PhoneTrackerOffset{28, -20};

} // namespace

void Jornada::createTracker()
{
    const Widget root = module<interface::GameInterface>().getRootPanel();
    if (!root)
        return;
    m_tracker = gameScope().create("JornadaQuadro", root).hide();
    m_tracker.setTooltip("Jornada do Treinador: clique para abrir. Arraste para mudar de lugar.");
    m_tracker.onClick([this] {
        if (m_dragEnded < 0 || scheduler().now().count() - m_dragEnded >= SwallowAfterDrag.count())
            show();
    });
    m_tracker.onDragMove([this](const Drag&) {
        const QSize room = m_tracker.parent().size() - m_tracker.size();
        m_tracker.placeInsideParent(keptWithin(m_tracker.position(), room,
                                               QMargins(TrackerMargin, TrackerMargin, TrackerMargin, TrackerMargin)));
    });
    m_tracker.onMoved([this] {
        m_dragEnded = scheduler().now().count();
        settings().set(TrackerPlaceKey, placeText(m_tracker.position()));
    });
    gameScope().after(300ms, [this] { placeTracker(); });
    // A smaller screen moves the corner, and may leave a stored place off the allowed area.
    for (const char* side : {"width", "height"})
        gameScope().own(root.watch(side, [this] { placeTracker(); }));
    refreshTracker();
}

void Jornada::placeTracker()
{
    const Widget root = m_tracker.parent();
    // On a phone the team bar and the effects take the top-left, and the chat and the buttons the bottom and the
    // right: the tracker stands beside the character in the middle of the screen.
    QPoint fallback = QPoint(root.width() / 2, root.height() / 2) + PhoneTrackerOffset;
    if (!isPhone()) {
        // The map's top-left corner holds the effects panel, so the tracker takes the top-right corner of what shows
        // of the map, under the envelope of the phone's messages.
        const Widget map = module<interface::GameInterface>().getMapPanel();
        const QRect area = map ? map.rect() : QRect(QPoint(), root.size());
        const int right = std::min(area.right() + 1, root.width() - root.get("rightInset").toInt());
        const int top = std::max(area.top(), root.get("topInset").toInt());
        fallback = {std::max(area.left(), right - TrackerCorner.x() - m_tracker.width()), top + TrackerCorner.y()};
    }
    m_tracker.placeInsideParent(trackerPlace(settings().text(TrackerPlaceKey), root.size(), fallback));
}

void Jornada::refreshTracker()
{
    if (!m_tracker)
        return;
    const Status& now = status();
    const Mission* mission = m_texts.mission(now.step);
    const bool shown = game().isOnline() && settings().text(TrackerKey) != u"nao" && now.step > 0 && !now.finished
                       && mission && !m_window.isVisible();
    m_tracker.setVisible(shown);
    if (!shown)
        return;
    // Over the other panels, but under the windows that are open: each status would otherwise lift it over them.
    standOverFloaters(m_tracker, module<interface::GameInterface>());
    m_tracker["cabeca"].setText(trackerHead(now));
    m_tracker["missao"].setText(mission->title);
    m_tracker["barra"]
        .setRatio(now.fraction())
        .setBackgroundColor(now.ready ? Color::rgb(0x4fe07a) : Color::rgb(0x4fa3ff));
    m_tracker.setBorderColor(now.ready ? Color::rgb(0x4fe07a) : Color::rgb(0xb08a14));
}

} // namespace velmo::jornada
