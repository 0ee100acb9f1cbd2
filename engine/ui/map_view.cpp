#include "engine/ui/map_view.h"

#include "engine/render/attached_effects.h"
#include "engine/render/map_renderer.h"
#include "engine/render/shaders.h"
#include "engine/ui/cover.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui.h"
#include "engine/world/game.h"
#include "engine/world/things.h"

#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QScreen>

namespace velmo {
namespace {

/// The pace of the frame event where the map cannot be drawn, and of the map where the screen does not say.
constexpr int UnpaintedFrameRate = 60;

class MapNode : public QSGRenderNode {
public:
    MapNode(std::weak_ptr<MapView::State> view, const QQuickItem& item) : m_view(std::move(view)), m_item(&item) {}

    StateFlags changedStates() const override
    {
        return BlendState | ScissorState | StencilState | DepthState | ViewportState;
    }
    void releaseResources() override { m_renderer.reset(); }

    void render(const RenderState* state) override
    {
        const auto view = m_view.lock();
        if (!view)
            return;
        if (!m_renderer)
            m_renderer.emplace(view->ui.graphics().shaders());
        const QWindow& window = view->ui.window();
        const QSize pixels = window.size() * window.devicePixelRatio();
        QOpenGLContext::currentContext()->functions()->glViewport(0, 0, pixels.width(), pixels.height());
        QMatrix4x4 toClipSpace = *state->projectionMatrix() * placement;
        toClipSpace.scale(float(1 / window.devicePixelRatio()));
        // A map shader may read the pixels next to those it writes, and so sees under the windows too; and it
        // draws the world into a texture of its own, after the whole scene is made.
        const bool shaded = view->ui.graphics().shaders().find(view->options.shader) != nullptr;
        const std::vector<QRect> hidden = shaded || !m_item ? std::vector<QRect>() : opaqueCover(*m_item);
        const auto drawPart = [&](std::span<const Quad> part, QRect viewport) {
            m_renderer->renderPart(part, viewport, shaderSeconds(view->frameTime), toClipSpace, hidden);
        };
        const Scene scene = shaded ? view->scene() : view->scene(drawPart);
        view->nextChange = scene.nextChange.count();
        m_renderer->render(scene, toClipSpace, hidden);
        // Sent now, the map is filled while the window's panels are still being sent: a software rasteriser would
        // otherwise start on the whole frame only at the swap.
        QOpenGLContext::currentContext()->functions()->glFlush();
    }

    QMatrix4x4 placement;

private:
    std::weak_ptr<MapView::State> m_view;
    /// Read while drawing, which happens on the thread that owns the items.
    QPointer<const QQuickItem> m_item;
    std::optional<MapRenderer> m_renderer;
};

} // namespace

MapView::State::State(Ui& ui)
    : ui(ui), geometry(ui.services().game.map(), ui.scheduler()),
      pictures(ui.services().things, ui.services().resources)
{}

Scene MapView::State::scene(WorldMade worldMade)
{
    Scene scene =
        buildScene({ui.services().game.map(), pictures, ui.graphics().shaders(), ui.graphics().attachedEffects(),
                    options, geometry.at(frameTime).projection(), frameTime, std::move(worldMade)});
    Quads over;
    for (const auto& [layer, shown] : stickers) {
        for (const auto& [picture, rect] : shown)
            over.push_back({.picture = &picture, .rect = rect});
    }
    scene.overlay.insert(scene.overlay.begin(), over.begin(), over.end());
    return scene;
}

MapView::MapView(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void MapView::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (Ui* ui = Ui::of(this); ui && !m_state) {
        m_state = std::make_shared<State>(*ui);
        ui->graphics().shaders().addStock();
        const auto redraw = [this](auto&&...) { requestFrame(); };
        m_started = ui->services().game.started.subscribe(redraw);
        m_ended = ui->services().game.ended.subscribe(redraw);
        m_changed = ui->services().game.map().changed.subscribe(redraw);
        m_effectAttached = ui->graphics().attachedEffects().attached.subscribe(redraw);
        m_effectDetached = ui->graphics().attachedEffects().detached.subscribe(redraw);
        m_thingsReloaded = ui->services().things.reloaded.subscribe(redraw);
        m_state->geometry.onChange(redraw);
    }
    if (change == ItemSceneChange) {
        disconnect(m_swapped);
        if (window())
            m_swapped = connect(window(), &QQuickWindow::frameSwapped, this, [this] { scheduleFrame(); });
    }
    if (change == ItemSceneChange || change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged)
        resizeMap();
}

void MapView::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    resizeMap();
}

void MapView::resizeMap()
{
    if (!m_state || !window())
        return;
    m_state->geometry.resize(size(), window()->devicePixelRatio());
    requestFrame();
}

bool MapView::isLive() const
{
    return m_state && window() && isVisible() && m_state->ui.services().game.isOnline();
}

void MapView::requestFrame()
{
    if (!m_state || m_timer.active())
        return;
    // However often the world changes, the map is drawn no faster than the frame rate.
    const Millis now = m_state->ui.scheduler().now();
    const Millis due = std::chrono::ceil<Millis>(m_nextFrame);
    if (due <= now) {
        drawNow();
    } else {
        m_timer = m_state->ui.scheduler().after(due - now, [this] { drawNow(); });
        m_state->ui.paceFrames(due);
    }
}

void MapView::drawNow()
{
    if (!isLive())
        return;
    const Millis now = m_state->ui.scheduler().now();
    // Counting from when the frame was due keeps the time that drawing takes out of the rate.
    m_nextFrame = std::clamp<decltype(m_nextFrame)>(m_nextFrame + framePeriod(), now, now + framePeriod());
    m_state->frameTime = now;
    // Widgets that follow creatures move before the window's frame begins: moved while it is being prepared, they
    // would cost it a second frame.
    m_state->frame.raise(m_state->geometry.at(now));
    if (!m_state->ui.graphics().isAccelerated()) {
        // Nothing is drawn, so nothing says when the picture changes; those widgets still need a pace.
        m_timer = m_state->ui.scheduler().after(std::chrono::ceil<Millis>(framePeriod()), [this] { drawNow(); });
        return;
    }
    update();
    m_state->ui.drawPacedFrame();
}

void MapView::scheduleFrame()
{
    if (!isLive() || !m_state->ui.graphics().isAccelerated() || m_timer.active())
        return;
    const Millis next{m_state->nextChange.load()};
    if (next == Millis::max())
        return;
    const Millis now = m_state->ui.scheduler().now();
    const Millis due = std::max(next, std::chrono::ceil<Millis>(m_nextFrame));
    m_timer = m_state->ui.scheduler().after(std::max(due - now, 0ms), [this] { drawNow(); });
    m_state->ui.paceFrames(due);
}

std::chrono::duration<double, std::milli> MapView::framePeriod() const
{
    const Graphics& graphics = m_state->ui.graphics();
    const qreal screenRate = window() && window()->screen() ? window()->screen()->refreshRate() : 0;
    const qreal refresh = screenRate > 1 ? screenRate : UnpaintedFrameRate;
    const int limit = graphics.isAccelerated() ? graphics.frameRateLimit() : UnpaintedFrameRate;
    // "Unlimited" lifts the option's cap, but a frame faster than the screen would never be seen.
    return 1000.0ms / (limit > 0 ? std::min<qreal>(limit, refresh) : refresh);
}

QSGNode* MapView::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // A map that is only hidden keeps its node, and with it the atlas.
    if (!m_state || !m_state->ui.services().game.isOnline() || !m_state->ui.graphics().isAccelerated()) {
        delete node;
        return nullptr;
    }
    auto* map = node ? static_cast<MapNode*>(node) : new MapNode(m_state, *this);
    map->placement = itemTransform(nullptr, nullptr);
    map->markDirty(QSGNode::DirtyMaterial);
    return map;
}

} // namespace velmo
