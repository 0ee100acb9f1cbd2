#include "engine/render/map_renderer.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

namespace velmo {
namespace {

constexpr QSize SheetSize{2048, 2048};
constexpr size_t MaxOwnTextures = 256;
constexpr QRectF Whole{0, 0, 1, 1};
constexpr QRgb White = 0xffffffff;

} // namespace

MapRenderer::MapRenderer(const Shaders& shaders)
    : m_gl(*QOpenGLContext::currentContext()->functions()), m_programs(shaders), m_sheet(SheetSize, GL_NEAREST),
      m_atlas(SheetSize)
{
    m_buffer.create();
    m_buffer.setUsagePattern(QOpenGLBuffer::StreamDraw);
}

MapRenderer::~MapRenderer() = default;

void MapRenderer::render(const Scene& scene, const QMatrix4x4& matrix)
{
    if (scene.viewport.isEmpty())
        return;
    m_matrix = matrix;
    m_viewport = scene.viewport;
    m_seconds = scene.seconds;
    if (m_ownTextures.size() > MaxOwnTextures)
        m_ownTextures.clear();

    for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE})
        m_gl.glDisable(test);
    m_gl.glColorMask(true, true, true, true);
    m_gl.glActiveTexture(GL_TEXTURE0);
    m_buffer.bind();
    const auto attribute = [this](GLuint index, GLint size, GLenum type, size_t offset) {
        m_gl.glEnableVertexAttribArray(index);
        m_gl.glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex),
                                   reinterpret_cast<void*>(offset));
    };
    attribute(Programs::PositionAttribute, 2, GL_FLOAT, offsetof(Vertex, x));
    attribute(Programs::TexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, u));
    attribute(Programs::ColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    if (scene.shader) {
        drawShadedWorld(scene);
    } else {
        m_offscreen.reset();
        drawWorld(scene);
    }
    drawQuads(scene.overlay);

    for (const GLuint index : {Programs::PositionAttribute, Programs::TexCoordAttribute, Programs::ColorAttribute})
        m_gl.glDisableVertexAttribArray(index);
    m_buffer.release();
}

void MapRenderer::drawWorld(const Scene& scene)
{
    drawQuads(scene.world);
    if (scene.light.isNull())
        return;
    if (!m_light || m_light->size() != scene.light.size())
        m_light.emplace(scene.light.size(), GL_LINEAR);
    m_light->write({}, scene.light);
    add({m_light->id(), nullptr, Blend::Multiply}, scene.lightRect, Whole, White);
    flush();
}

void MapRenderer::drawShadedWorld(const Scene& scene)
{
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
    toTexture.ortho(float(area.left()), float(area.right()), float(area.top()), float(area.bottom()), -1, 1);
    const QMatrix4x4 toTarget = std::exchange(m_matrix, toTexture);
    drawWorld(scene);

    m_matrix = toTarget;
    m_gl.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    m_gl.glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    add({m_offscreen->texture(), scene.shader, Blend::Replace}, m_viewport, Whole, White);
    flush();
}

void MapRenderer::drawQuads(const Quads& quads)
{
    for (const Quad& quad : quads) {
        const QImage& image = quad.picture->image;
        const Blend blend = quad.opaque ? Blend::Replace : Blend::Over;
        if (const std::optional<QRect> place = quad.shader ? std::nullopt : placeInAtlas(image)) {
            const QRectF source(QPointF(place->topLeft()) / SheetSize.width(),
                                QSizeF(place->size()) / SheetSize.width());
            add({m_sheet.id(), nullptr, blend}, quad.rect, source, quad.color);
        } else {
            add({ownTexture(image), quad.shader, blend}, quad.rect, Whole, quad.color);
        }
    }
    flush();
}

std::optional<QRect> MapRenderer::placeInAtlas(const QImage& image)
{
    if (image.width() > SheetSize.width() / 2 || image.height() > SheetSize.height() / 2)
        return std::nullopt;
    if (const std::optional<QRect> known = m_atlas.find(image))
        return known;
    std::optional<QRect> place = m_atlas.add(image);
    if (!place) {
        flush();
        m_atlas.clear();
        place = m_atlas.add(image);
    }
    m_sheet.write(place->topLeft(), image);
    return place;
}

GLuint MapRenderer::ownTexture(const QImage& image)
{
    return m_ownTextures.try_emplace(image.cacheKey(), image, GL_NEAREST).first->second.id();
}

void MapRenderer::add(const State& state, QRect rect, QRectF source, QRgb color)
{
    const QRectF shown = rect & m_viewport;
    if (shown.isEmpty())
        return;
    if (state != m_state) {
        flush();
        m_state = state;
    }
    const QRgb tint = qPremultiply(color);
    const auto corner = [&](QPointF point) {
        return Vertex{GLfloat(point.x()),
                      GLfloat(point.y()),
                      GLfloat(source.x() + source.width() * (point.x() - rect.x()) / rect.width()),
                      GLfloat(source.y() + source.height() * (point.y() - rect.y()) / rect.height()),
                      {GLubyte(qRed(tint)), GLubyte(qGreen(tint)), GLubyte(qBlue(tint)), GLubyte(qAlpha(tint))}};
    };
    const Vertex topRight = corner(shown.topRight());
    const Vertex bottomLeft = corner(shown.bottomLeft());
    m_vertices.insert(m_vertices.end(), {corner(shown.topLeft()), topRight, bottomLeft, bottomLeft, topRight,
                                         corner(shown.bottomRight())});
}

void MapRenderer::flush()
{
    QOpenGLShaderProgram* program = m_vertices.empty() ? nullptr : m_programs.bind(m_state.shader);
    if (program) {
        program->setUniformValue("u_matrix", m_matrix);
        program->setUniformValue("u_time", m_seconds);
        program->setUniformValue("u_resolution", QSizeF(m_viewport.size()));
        m_gl.glBindTexture(GL_TEXTURE_2D, m_state.texture);
        if (m_state.blend == Blend::Replace)
            m_gl.glDisable(GL_BLEND);
        else
            m_gl.glEnable(GL_BLEND);
        if (m_state.blend == Blend::Multiply)
            m_gl.glBlendFunc(GL_DST_COLOR, GL_ZERO);
        else
            m_gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        m_buffer.allocate(m_vertices.data(), int(m_vertices.size() * sizeof(Vertex)));
        m_gl.glDrawArrays(GL_TRIANGLES, 0, GLsizei(m_vertices.size()));
    }
    m_vertices.clear();
}

} // namespace velmo
