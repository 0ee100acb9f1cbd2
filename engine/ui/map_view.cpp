#include "engine/ui/map_view.h"

#include "engine/render/map_renderer.h"
#include "engine/render/shaders.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui.h"
#include "engine/world/game.h"

#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace velmo {
namespace {

/// The pace of the frame event where the map cannot be drawn.
constexpr int UnpaintedFrameRate = 60;

class MapNode : public QSGRenderNode {
public:
    explicit MapNode(std::weak_ptr<MapView::State> view) : m_view(std::move(view)) {}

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
        m_renderer->render(view->scene(), toClipSpace);
    }

    QMatrix4x4 placement;

private:
    std::weak_ptr<MapView::State> m_view;
    std::optional<MapRenderer> m_renderer;
};

} // namespace

MapView::State::State(Ui& ui)
    : ui(ui), geometry(ui.services().game.map(), ui.scheduler()),
      pictures(ui.services().things, ui.services().resources)
{}

Scene MapView::State::scene()
{
    return buildScene({ui.services().game.map(), pictures, ui.graphics().shaders(), ui.graphics().attachedEffects(),
                       options, geometry.at(frameTime).projection(), frameTime});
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
        m_started = ui->services().game.started.subscribe([this] { requestFrame(); });
        m_ended = ui->services().game.ended.subscribe([this] { requestFrame(); });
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
    polish();
    if (m_state->ui.graphics().isAccelerated())
        update();
}

void MapView::updatePolish()
{
    if (!isLive())
        return;
    m_state->frameTime = m_state->ui.scheduler().now();
    scheduleFrame();
    m_state->frame.raise(m_state->geometry.at(m_state->frameTime));
}

void MapView::scheduleFrame()
{
    const Graphics& graphics = m_state->ui.graphics();
    const int limit = graphics.isAccelerated() ? graphics.frameRateLimit() : UnpaintedFrameRate;
    // Counting from when the frame was due keeps the time that drawing takes out of the rate.
    const auto period = limit > 0 ? 1000.0ms / limit : 0.0ms;
    const Millis now = m_state->frameTime;
    m_nextFrame = std::clamp<decltype(m_nextFrame)>(m_nextFrame + period, now, now + period);
    m_timer = m_state->ui.scheduler().after(std::max(std::chrono::round<Millis>(m_nextFrame) - now, 1ms),
                                            [this] { requestFrame(); });
}

QSGNode* MapView::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // A map that is only hidden keeps its node, and with it the atlas.
    if (!m_state || !m_state->ui.services().game.isOnline() || !m_state->ui.graphics().isAccelerated()) {
        delete node;
        return nullptr;
    }
    auto* map = node ? static_cast<MapNode*>(node) : new MapNode(m_state);
    map->placement = itemTransform(nullptr, nullptr);
    map->markDirty(QSGNode::DirtyMaterial);
    return map;
}

} // namespace velmo
