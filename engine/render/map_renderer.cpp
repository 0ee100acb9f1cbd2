/*
 * Draws a frame as the world, the light multiplied over it, and the overlay. begin stores the
 * matrix, viewport and hidden rectangles in members and prepares the GL state, and end releases
 * the vertex layout and the buffer. In between, the batcher takes quads and calls back through
 * writeSheet and draw. Its triangles and the whole-texture rectangles meet in drawTriangles, which
 * reads those members. Under a map shader, the world and its light go to an offscreen texture
 * first, which is then drawn through the shader.
 */
#include "engine/render/map_renderer.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

namespace velmo {
namespace {

// A count of textures, not of bytes: 256 are kept, and with the 257th all are dropped after the
// frame.
constexpr size_t MaxOwnTextures = 256;

} // namespace

MapRenderer::MapRenderer(const Shaders& shaders)
    : m_gl(*QOpenGLContext::currentContext()->functions()),
      m_programs(shaders), m_sheets{Texture(Batcher::SheetSizes[0], GL_NEAREST),
                                    Texture(Batcher::SheetSizes[1], GL_NEAREST)}
{
    m_buffer.create();
    m_buffer.setUsagePattern(QOpenGLBuffer::StreamDraw);
}

MapRenderer::~MapRenderer() = default;

void MapRenderer::begin(QRect viewport, const QMatrix4x4& matrix, std::span<const QRect> hidden)
{
    m_matrix = matrix;
    m_viewport = viewport;
    // Only a view of the caller's rectangles is kept, so they have to live until the batcher has
    // drawn.
    m_hidden = hidden;
    for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE})
        m_gl.glDisable(test);
    m_gl.glColorMask(true, true, true, true);
    m_gl.glActiveTexture(GL_TEXTURE0);
    // The buffer is bound before the layout is set, because attribute pointers refer to the buffer
    // bound at that moment.
    m_buffer.bind();
    Programs::setVertexLayout(m_gl);
}

void MapRenderer::end()
{
    Programs::clearVertexLayout(m_gl);
    m_buffer.release();
}

void MapRenderer::renderPart(std::span<const Quad> part, QRect viewport, float seconds, const QMatrix4x4& matrix,
                             std::span<const QRect> hidden)
{
    if (viewport.isEmpty())
        return;
    m_seconds = seconds;
    begin(viewport, matrix, hidden);
    m_batcher.place(part, m_viewport, m_hidden);
    m_batcher.draw(part, m_viewport, m_hidden);
    end();
    m_gl.glFlush();
}

void MapRenderer::render(const Scene& scene, const QMatrix4x4& matrix, std::span<const QRect> hidden)
{
    if (scene.viewport.isEmpty())
        return;
    m_seconds = scene.seconds;
    begin(scene.viewport, matrix, hidden);

    // Every texture is written before the first draw: writing one that a draw of this frame reads makes the renderer
    // finish the frame so far, while this thread waits. The parts drawn early read the world's sheet too, so a
    // picture that first shows in this frame can still cost that wait, once.
    const std::span<const Quad> world = std::span(scene.world).subspan(scene.drawnEarly);
    m_batcher.place(world, m_viewport, m_hidden);
    m_batcher.place(scene.overlay, m_viewport, m_hidden, Batcher::Sheet::Overlay);
    if (!scene.light.isNull()) {
        if (!m_light || m_light->size() != scene.light.size())
            m_light.emplace(scene.light.size(), GL_LINEAR);
        m_light->write({}, scene.light);
    }
    if (scene.shader) {
        drawShadedWorld(scene);
    } else {
        m_offscreen.reset();
        drawWorld(scene);
    }
    // The overlay comes after the light and the shader, so neither changes its names and bars.
    m_batcher.draw(scene.overlay, m_viewport, m_hidden, Batcher::Sheet::Overlay);
    end();
    // Once the frame is drawn, so that none of its parts loses a texture between them.
    if (m_ownTextures.size() > MaxOwnTextures)
        m_ownTextures.clear();
}

void MapRenderer::drawWorld(const Scene& scene)
{
    m_batcher.draw(std::span(scene.world).subspan(scene.drawnEarly), m_viewport, m_hidden);
    if (scene.light.isNull())
        return;
    drawTexture(m_light->id(), nullptr, Blend::Multiply, scene.lightRect);
}

void MapRenderer::drawShadedWorld(const Scene& scene)
{
    // The caller's target need not be framebuffer 0, so it is read before the offscreen one takes
    // its place.
    GLint target = 0;
    std::array<GLint, 4> viewport{};
    m_gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    m_gl.glGetIntegerv(GL_VIEWPORT, viewport.data());

    if (!m_offscreen || m_offscreen->size() != m_viewport.size())
        m_offscreen = std::make_unique<QOpenGLFramebufferObject>(m_viewport.size());
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, m_offscreen->handle());
    m_gl.glViewport(0, 0, m_viewport.width(), m_viewport.height());
    // The top row goes first, as in every other texture.
    const QRectF area = m_viewport;
    QMatrix4x4 toTexture;
    // ortho expects the bottom before the top, and here they are swapped: with a viewport from y 0
    // to 480, y 0 goes to -1, the texture's first row, and 480 to 1.
    toTexture.ortho(float(area.left()), float(area.right()), float(area.top()), float(area.bottom()), -1, 1);
    const QMatrix4x4 toTarget = std::exchange(m_matrix, toTexture);
    drawWorld(scene);

    // The scene's matrix has to be back before the last rectangle is drawn, since drawTriangles
    // reads m_matrix.
    m_matrix = toTarget;
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    m_gl.glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    drawTexture(m_offscreen->texture(), scene.shader, Blend::Replace, m_viewport);
}

void MapRenderer::writeSheet(Batcher::Sheet sheet, QPoint place, const QImage& image)
{
    m_sheets[size_t(sheet)].write(place, image);
}

void MapRenderer::draw(const Batcher::Material& material, std::span<const Vertex> vertices)
{
    // An image outside the sheets gets a texture of its own, found by its cache key. QImage
    // changes that key when the pixels are altered, so a changed image is uploaded anew.
    const QImage* image = material.image;
    const Texture& texture = image ? m_ownTextures.try_emplace(image->cacheKey(), *image, GL_NEAREST).first->second
                                   : m_sheets[size_t(material.sheet)];
    drawTriangles(texture.id(), material.shader, material.opaque ? Blend::Replace : Blend::Over, vertices,
                  material.tinted);
}

void MapRenderer::drawTexture(GLuint texture, const Shader* shader, Blend blend, QRect rect)
{
    std::vector<Vertex> vertices;
    addTriangles(vertices, rect, m_viewport);
    drawTriangles(texture, shader, blend, vertices);
}

void MapRenderer::drawTriangles(GLuint texture, const Shader* shader, Blend blend, std::span<const Vertex> vertices,
                                bool tinted)
{
    QOpenGLShaderProgram* program = m_programs.bind(shader, tinted);
    if (!program)
        return;
    program->setUniformValue("u_matrix", m_matrix);
    program->setUniformValue("u_time", m_seconds);
    program->setUniformValue("u_resolution", QSizeF(m_viewport.size()));
    m_gl.glBindTexture(GL_TEXTURE_2D, texture);
    // Colours are premultiplied, hence the source factor of one: half-transparent white, 0.5, over
    // 0.2 gives 0.5 + 0.2 * 0.5 = 0.6. Multiply gives source times target: light of 0.5 over 0.8
    // leaves 0.4.
    if (blend == Blend::Replace)
        m_gl.glDisable(GL_BLEND);
    else
        m_gl.glEnable(GL_BLEND);
    if (blend == Blend::Multiply)
        m_gl.glBlendFunc(GL_DST_COLOR, GL_ZERO);
    else
        m_gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // This fills whichever buffer is bound, so it works only between begin and end.
    m_buffer.allocate(vertices.data(), int(vertices.size_bytes()));
    m_gl.glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
}

} // namespace velmo
