#include "gamelib/floater.h"

#include "engine/core/format.h"
#include "engine/core/settings.h"
#include "engine/ui/widget_state.h"
#include "gamelib/game_screen.h"

#include <QRegularExpression>

namespace velmo {
namespace {

/// A stored place counts while this much of the widget would be on the screen.
constexpr int LeastVisible = 20;

struct ParentWatch {
    Subscription width;
    Subscription height;
    /// The bottom panel's, for a place that depends on how high the chat reaches.
    Subscription reach;
};

void keepPlace(Settings& settings, const Widget& floater, const QString& key, std::function<QPoint(QSize)> defaultPlace,
               const Widget& alsoOn)
{
    const Action place = [&settings, floater, key, defaultPlace = std::move(defaultPlace)] {
        const QSize room = floater.parent().size();
        const QRect allowed(QPoint(0, 0), QPoint(room.width() - LeastVisible, room.height() - LeastVisible));
        const auto stored = parsePlace(settings.text(key));
        floater.placeInsideParent(stored && allowed.contains(*stored) ? *stored : defaultPlace(room));
    };
    place();

    const Widget parent = floater.parent();
    floater.attach(std::make_shared<ParentWatch>(parent.watch("width", place), parent.watch("height", place),
                                                 alsoOn ? alsoOn.watch("height", place) : Subscription()));
    floater.onMoved([&settings, floater, key] { settings.set(key, placeText(floater.position())); });
}

} // namespace

std::optional<QPoint> parsePlace(const QString& text)
{
    static const QRegularExpression form("\\A(-?[0-9]{1,9}),(-?[0-9]{1,9})\\z");
    const auto match = form.match(text);
    return match.hasMatch() ? std::optional(QPoint(match.captured(1).toInt(), match.captured(2).toInt()))
                            : std::nullopt;
}

QString placeText(QPoint position)
{
    return format("%d,%d", position.x(), position.y());
}

std::optional<QPoint> readPlace(const QJsonObject& node)
{
    if (!node["x"].isDouble() || !node["y"].isDouble())
        return std::nullopt;
    return QPoint(node["x"].toInt(), node["y"].toInt());
}

void writePlace(QJsonObject& node, std::optional<QPoint> place)
{
    if (!place) {
        node.remove("x");
        node.remove("y");
        return;
    }
    node["x"] = place->x();
    node["y"] = place->y();
}

QPoint keptWithin(QPoint position, QSize room, QMargins margins)
{
    return {std::max(margins.left(), std::min(position.x(), room.width() - margins.right())),
            std::max(margins.top(), std::min(position.y(), room.height() - margins.bottom()))};
}

void keepPlace(Settings& settings, const Widget& floater, const QString& key, std::function<QPoint(QSize)> defaultPlace)
{
    keepPlace(settings, floater, key, std::move(defaultPlace), Widget());
}

void keepClearOfRightColumn(Settings& settings, const GameScreen& screen, const Widget& floater, const QString& key,
                            std::function<QPoint(QSize)> widePlace)
{
    keepPlace(
        settings, floater, key,
        [&screen, floater, widePlace = std::move(widePlace)](QSize room) {
            return clearOfRightColumn(screen, widePlace(room), floater.size());
        },
        screen.getBottomPanel());
}

QPoint clearOfRightColumn(const GameScreen& screen, QPoint place, QSize size)
{
    constexpr int Gap = 4;
    // Such places stand the panels beside the chat, the lowest 140 px above the bottom and 46 px high. Above the
    // chat they rise by what it reaches higher than that lowest one, so they keep their order and spacing.
    constexpr int LowestReach = 140 - 46 - Gap;
    const Widget root = screen.getRootPanel();
    const int columnLeft = root.width() - root.get("rightInset").toInt();
    if (place.x() + size.width() <= columnLeft)
        return place;
    const int left = std::max(root.get("leftInset").toInt() + Gap, columnLeft - Gap - size.width());
    const int lift = std::max(0, screen.getBottomPanel().height() - LowestReach);
    return {left, std::max(root.get("topInset").toInt() + Gap, place.y() - lift)};
}

void standOverFloaters(const Widget& overlay, const GameScreen& screen)
{
    const Widget root = screen.getRootPanel();
    if (!overlay || !root)
        return;
    std::vector<Widget> layers = root.children();
    std::erase(layers, overlay);
    // Just over the last layer that is no window: a window that lies under a panel lies under the overlay too.
    const auto last = std::ranges::find_if(layers.rbegin(), layers.rend(), [](const Widget& layer) {
        const WidgetState* state = WidgetState::of(layer);
        return !state || !state->isWindow;
    });
    overlay.setParent(root, int(layers.rend() - last));
}

} // namespace velmo
