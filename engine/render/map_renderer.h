#pragma once

#include "engine/render/batcher.h"
#include "engine/render/programs.h"

#include <QMatrix4x4>
#include <QOpenGLBuffer>

class QOpenGLFramebufferObject;

namespace velmo {

/// Draws scenes with OpenGL. It lives and dies with its context current.
class MapRenderer final : private Batcher::Target {
public:
    explicit MapRenderer(const Shaders& shaders);
    ~MapRenderer();

    /// Draws straight into the bound framebuffer, within the current viewport; only a map shader takes a
    /// detour through a texture. `matrix` takes the scene's pixels to clip space. What lies wholly within `hidden`,
    /// in the scene's pixels, is left out: something opaque is drawn over it.
    void render(const Scene& scene, const QMatrix4x4& matrix, std::span<const QRect> hidden = {});
    /// Draws a part of a scene's world before the rest of the scene is made, and sends it to be filled at once;
    /// `render` then draws the world from where the parts end. Not for a scene with a map shader.
    void renderPart(std::span<const Quad> part, QRect viewport, float seconds, const QMatrix4x4& matrix,
                    std::span<const QRect> hidden = {});

private:
    enum class Blend { Replace, Over, Multiply };

    void begin(QRect viewport, const QMatrix4x4& matrix, std::span<const QRect> hidden);
    void end();
    void drawWorld(const Scene& scene);
    void drawShadedWorld(const Scene& scene);
    void writeSheet(Batcher::Sheet sheet, QPoint place, const QImage& image) override;
    void draw(const Batcher::Material& material, std::span<const Vertex> vertices) override;
    void drawTexture(GLuint texture, const Shader* shader, Blend blend, QRect rect);
    void drawTriangles(GLuint texture, const Shader* shader, Blend blend, std::span<const Vertex> vertices,
                       bool tinted = false);

    QOpenGLFunctions& m_gl;
    Programs m_programs;
    std::array<Texture, 2> m_sheets;
    Batcher m_batcher{*this};
    std::unordered_map<qint64, Texture> m_ownTextures;
    std::optional<Texture> m_light;
    std::unique_ptr<QOpenGLFramebufferObject> m_offscreen;
    QOpenGLBuffer m_buffer;

    QMatrix4x4 m_matrix;
    QRect m_viewport;
    std::span<const QRect> m_hidden;
    float m_seconds = 0;
};

} // namespace velmo
