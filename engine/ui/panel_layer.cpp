#include "engine/ui/panel_layer.h"

#include "engine/render/batcher.h"
#include "engine/render/programs.h"
#include "engine/ui/graphics.h"

#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QQuickWindow>
#include <QSGDynamicTexture>
#include <QSGRenderNode>
#include <QSGTextureProvider>

namespace velmo {
namespace {

GLuint textureId(const QSGTexture& texture)
{
    const auto* native = texture.nativeInterface<QNativeInterface::QSGOpenGLTexture>();
    return native ? native->nativeTexture() : 0;
}

/// GLES would need an extension for each step, and is not what a software rasteriser offers.
bool reorders()
{
    return !QOpenGLContext::currentContext()->isOpenGLES();
}

/// What a window's panel layers share: the program, the vertices and a framebuffer to read a layer through. It lives
/// with the window; its parts, with the window's context.
class PanelLayers : public QObject {
    Q_OBJECT

public:
    /// With the window's context current.
    static PanelLayers& of(QQuickWindow& window, const Shaders& shaders)
    {
        auto* layers = window.findChild<PanelLayers*>({}, Qt::FindDirectChildrenOnly);
        return layers ? *layers : *new PanelLayers(window, shaders);
    }

    /// Makes a new texture of a layer ready to be drawn, as soon as Qt has drawn into it and before the window's own
    /// pass draws anything: reading the texture back waits for all that is drawn before, the map above all. Until
    /// then `ready` stays false.
    std::shared_ptr<bool> schedule(GLuint layer, QSize size)
    {
        auto ready = std::make_shared<bool>(false);
        m_pending.push_back({layer, size, ready});
        return ready;
    }

    /// Qt only sets a texture's filters when it draws the texture itself, which it no longer does.
    void makeReady(GLuint layer)
    {
        m_gl.glBindTexture(GL_TEXTURE_2D, layer);
        m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    /// Draws `texture` over `size` from the origin, which `matrix` takes to clip space.
    void draw(GLuint texture, QSizeF size, const QMatrix4x4& matrix, float opacity)
    {
        Parts& parts = this->parts();
        const auto alpha = quint8(std::lround(std::clamp(opacity, 0.0F, 1.0F) * 255));
        QOpenGLShaderProgram* program = parts.programs.bind(nullptr, alpha < 255);
        if (!program)
            return;
        program->setUniformValue("u_matrix", matrix);
        const auto [right, bottom] = std::pair(float(size.width()), float(size.height()));
        const std::array<quint8, 4> color{alpha, alpha, alpha, alpha};
        const std::array<Vertex, 6> vertices{Vertex{0, 0, 0, 0, color},          Vertex{right, 0, 1, 0, color},
                                             Vertex{0, bottom, 0, 1, color},     Vertex{right, 0, 1, 0, color},
                                             Vertex{right, bottom, 1, 1, color}, Vertex{0, bottom, 0, 1, color}};
        parts.buffer.bind();
        parts.buffer.allocate(vertices.data(), int(sizeof(vertices)));
        Programs::setVertexLayout(m_gl);
        m_gl.glActiveTexture(GL_TEXTURE0);
        m_gl.glBindTexture(GL_TEXTURE_2D, texture);
        m_gl.glEnable(GL_BLEND);
        m_gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        m_gl.glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
        Programs::clearVertexLayout(m_gl);
        parts.buffer.release();
    }

private:
    struct Pending {
        GLuint layer;
        QSize size;
        std::weak_ptr<bool> ready;
    };

    /// Stores the texture `layer`, of `size`, again in the screen's byte order, with what it holds. Qt draws the
    /// layer into the same texture from then on.
    void reorder(GLuint layer, QSize size)
    {
        Parts& parts = this->parts();
        GLint target = 0;
        m_gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
        m_gl.glBindFramebuffer(GL_FRAMEBUFFER, parts.framebuffer);
        m_gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer, 0);
        m_pixels.resize(size_t(size.width()) * size_t(size.height()) * 4);
        m_gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
        m_gl.glReadPixels(0, 0, size.width(), size.height(), ScreenOrder, GL_UNSIGNED_BYTE, m_pixels.data());
        m_gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        m_gl.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
        m_gl.glBindTexture(GL_TEXTURE_2D, layer);
        m_gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        m_gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, ScreenOrder, GL_UNSIGNED_BYTE,
                          m_pixels.data());
        m_pixels = {};
    }

    void makePendingReady(QQuickWindow& window)
    {
        if (m_pending.empty())
            return;
        window.beginExternalCommands();
        for (const Pending& pending : std::exchange(m_pending, {})) {
            if (const std::shared_ptr<bool> ready = pending.ready.lock()) {
                if (reorders())
                    reorder(pending.layer, pending.size);
                makeReady(pending.layer);
                *ready = true;
            }
        }
        window.endExternalCommands();
    }

    struct Parts {
        explicit Parts(const Shaders& shaders, QOpenGLExtraFunctions& gl) : programs(shaders), gl(gl)
        {
            buffer.create();
            buffer.setUsagePattern(QOpenGLBuffer::StreamDraw);
            gl.glGenFramebuffers(1, &framebuffer);
        }
        Parts(const Parts&) = delete;
        Parts& operator=(const Parts&) = delete;
        ~Parts() { gl.glDeleteFramebuffers(1, &framebuffer); }

        Programs programs;
        QOpenGLExtraFunctions& gl;
        QOpenGLBuffer buffer{QOpenGLBuffer::VertexBuffer};
        GLuint framebuffer = 0;
    };

    PanelLayers(QQuickWindow& window, const Shaders& shaders)
        : QObject(&window), m_shaders(shaders), m_gl(*QOpenGLContext::currentContext()->extraFunctions())
    {
        connect(
            &window, &QQuickWindow::sceneGraphInvalidated, this,
            [this] {
                m_parts.reset();
                m_pending.clear();
            },
            Qt::DirectConnection);
        connect(
            &window, &QQuickWindow::beforeRenderPassRecording, this, [this, &window] { makePendingReady(window); },
            Qt::DirectConnection);
    }

    Parts& parts()
    {
        if (!m_parts)
            m_parts.emplace(m_shaders, m_gl);
        return *m_parts;
    }

    const Shaders& m_shaders;
    QOpenGLExtraFunctions& m_gl;
    std::optional<Parts> m_parts;
    std::vector<uchar> m_pixels;
    std::vector<Pending> m_pending;
};

class LayerNode final : public QSGRenderNode {
public:
    LayerNode(QQuickWindow& window, const Shaders& shaders) : m_window(&window), m_shaders(shaders)
    {
        setFlag(UsePreprocess);
    }

    void setProvider(QSGTextureProvider* provider)
    {
        if (provider != m_provider)
            m_texture = {};
        m_provider = provider;
    }
    void setSize(QSizeF size) { m_size = size; }

    /// Qt draws a layer when the first node that shows it asks, before the frame's pass begins.
    void preprocess() override
    {
        auto* layer = qobject_cast<QSGDynamicTexture*>(m_provider ? m_provider->texture() : nullptr);
        if (!layer || !m_window)
            return;
        layer->updateTexture();
        // Qt makes a new texture when the layer's size changes.
        const std::pair texture(textureId(*layer), layer->textureSize());
        if (texture != m_texture && texture.first && !texture.second.isEmpty()) {
            m_texture = texture;
            m_ready = PanelLayers::of(*m_window, m_shaders).schedule(texture.first, texture.second);
        }
    }
    /// The node's matrix and opacity are only kept up to date here, not while it renders.
    void prepare() override
    {
        m_matrix = *matrix();
        m_opacity = float(inheritedOpacity());
    }
    /// Qt has set the viewport to the target it draws into: the window, or the layer of an item around this one.
    StateFlags changedStates() const override { return BlendState | ScissorState; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return {QPointF(), m_size}; }

    void render(const RenderState* state) override
    {
        const QSGTexture* layer = m_provider ? m_provider->texture() : nullptr;
        const GLuint id = layer ? textureId(*layer) : 0;
        if (!id || layer->textureSize().isEmpty() || !m_window)
            return;
        PanelLayers& layers = PanelLayers::of(*m_window, m_shaders);
        QOpenGLFunctions& gl = *QOpenGLContext::currentContext()->functions();
        gl.glDisable(GL_SCISSOR_TEST);
        // Drawn in Qt's byte order, should the window's pass have begun without the signal.
        if (!m_ready || !*m_ready)
            layers.makeReady(id);
        if (state->scissorEnabled()) {
            const QRect clip = state->scissorRect();
            gl.glEnable(GL_SCISSOR_TEST);
            gl.glScissor(clip.x(), clip.y(), clip.width(), clip.height());
        }
        layers.draw(id, m_size, *state->projectionMatrix() * m_matrix, m_opacity);
    }

private:
    QPointer<QQuickWindow> m_window;
    const Shaders& m_shaders;
    QPointer<QSGTextureProvider> m_provider;
    QSizeF m_size;
    QMatrix4x4 m_matrix;
    float m_opacity = 1;
    /// The layer's texture, and whether it is ready to be drawn.
    std::pair<GLuint, QSize> m_texture;
    std::shared_ptr<bool> m_ready;
};

} // namespace

PanelLayer::PanelLayer(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void PanelLayer::setSource(QQuickItem* source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    update();
}

QSGNode* PanelLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    Ui* ui = Ui::of(this);
    if (!ui || !m_source || !m_source->isTextureProvider() || !window()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<LayerNode*>(old);
    if (!node)
        node = new LayerNode(*window(), ui->graphics().shaders());
    node->setProvider(m_source->textureProvider());
    node->setSize(size());
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

} // namespace velmo

#include "panel_layer.moc"
