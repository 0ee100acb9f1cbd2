#pragma once

#include "engine/render/atlas.h"
#include "engine/render/programs.h"
#include "engine/render/scene.h"

#include <QMatrix4x4>
#include <QOpenGLBuffer>

class QOpenGLFramebufferObject;

namespace velmo {

/// Draws scenes with OpenGL, in as few calls as their order allows. It lives and dies with its context current.
class MapRenderer {
public:
    explicit MapRenderer(const Shaders& shaders);
    ~MapRenderer();

    /// Draws straight into the bound framebuffer, within the current viewport; only a map shader takes a
    /// detour through a texture. `matrix` takes the scene's pixels to clip space.
    void render(const Scene& scene, const QMatrix4x4& matrix);

private:
    enum class Blend { Replace, Over, Multiply };
    struct State {
        GLuint texture = 0;
        const Shader* shader = nullptr;
        Blend blend = Blend::Over;

        bool operator==(const State&) const = default;
    };
    struct Vertex {
        GLfloat x, y, u, v;
        std::array<GLubyte, 4> color;
    };

    void drawWorld(const Scene& scene);
    void drawShadedWorld(const Scene& scene);
    void drawQuads(const Quads& quads);
    std::optional<QRect> placeInAtlas(const QImage& image);
    GLuint ownTexture(const QImage& image);
    void add(const State& state, QRect rect, QRectF source, QRgb color);
    void flush();

    QOpenGLFunctions& m_gl;
    Programs m_programs;
    Texture m_sheet;
    Atlas m_atlas;
    /// For the pictures that a shader reads from edge to edge, and those too large for the sheet.
    std::unordered_map<qint64, Texture> m_ownTextures;
    std::optional<Texture> m_light;
    std::unique_ptr<QOpenGLFramebufferObject> m_offscreen;
    QOpenGLBuffer m_buffer;

    QMatrix4x4 m_matrix;
    QRect m_viewport;
    float m_seconds = 0;
    State m_state;
    std::vector<Vertex> m_vertices;
};

} // namespace velmo
