/*
 * Owns what the world's views share, reads the OpenGL names from the current context and counts
 * the frames that the window swaps. The constructor ties this to the window's signals, the
 * scheduler and the game's events. Those callbacks capture this, so their connections are held in
 * Parts and end with it.
 */
#include "engine/ui/graphics.h"

#include "engine/render/attached_effects.h"
#include "engine/render/pictures.h"
#include "engine/render/shaders.h"
#include "engine/world/game.h"
#include "engine/world/map.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace velmo {

struct Graphics::Parts {
    explicit Parts(const Ui::Services& services)
        : shaders(services.resources), effects(services.things, services.scheduler),
          pictures(services.things, services.resources), scope(services.scheduler)
    {}

    // Members are destroyed in reverse order: the receiver and the scope go first, so the
    // callbacks end before the effects that they use.
    Shaders shaders;
    AttachedEffects effects;
    Pictures pictures;
    Scope scope;
    /// The window's signals end with it.
    QObject receiver;
};

Graphics::Graphics(QQuickWindow& window, const Ui::Services& services)
    : m_window(window), m_parts(std::make_unique<Parts>(services))
{
    QObject* receiver = &m_parts->receiver;
    // The names are there once the scene graph has its context, so that what starts with the window can ask for them
    // before the first frame; a backend that has no context current then gives them after its first frame.
    QObject::connect(
        &window, &QQuickWindow::sceneGraphInitialized, receiver, [this] { readNames(); },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    QObject::connect(
        &window, &QQuickWindow::afterRendering, receiver,
        [this] {
            if (renderer.isEmpty())
                readNames();
        },
        Qt::SingleShotConnection);
    QObject::connect(&window, &QQuickWindow::frameSwapped, receiver, [this] { ++m_frames; });

    Scope& scope = m_parts->scope;
    scope.every(1s, [this] { countFrames(); });
    scope.on(services.game.map().creatureDisappeared,
             [this](const CreaturePtr& creature) { attachedEffects().detachTransient(creature); });
    scope.on(services.game.ended, [this] { attachedEffects().forgetOwners(); });
}

// Defined here because unique_ptr needs the complete Parts to delete it.
Graphics::~Graphics() = default;

bool Graphics::isAccelerated() const
{
    // Any graphics API other than OpenGL gives false, not just the software one.
    return m_window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
}

Shaders& Graphics::shaders() const
{
    return m_parts->shaders;
}

AttachedEffects& Graphics::attachedEffects() const
{
    return m_parts->effects;
}

Pictures& Graphics::pictures() const
{
    return m_parts->pictures;
}

void Graphics::readNames()
{
    // A context is current only on the thread that made it so, hence the direct connection to
    // sceneGraphInitialized. Without one the fields keep what they had.
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return;
    const auto name = [&](GLenum which) {
        return QString::fromUtf8(reinterpret_cast<const char*>(context->functions()->glGetString(which)));
    };
    vendor = name(GL_VENDOR);
    renderer = name(GL_RENDERER);
    version = name(GL_VERSION);
}

void Graphics::countFrames()
{
    // The counter restarts each time, and an unchanged rate is not announced: counts of 60, 60 and
    // 58 raise 60 and 58.
    const int frames = std::exchange(m_frames, 0);
    if (std::exchange(m_fps, frames) != frames)
        fpsChanged.raise(frames);
}

} // namespace velmo
