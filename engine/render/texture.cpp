#include "engine/render/texture.h"

#include <QOpenGLContext>

namespace velmo {
namespace {

/// A software rasteriser copies and blends pictures in the screen's own byte order far faster than it converts them,
/// so the textures keep that order where the context takes it.
bool takesScreenOrder()
{
    const QOpenGLContext& context = *QOpenGLContext::currentContext();
    return !context.isOpenGLES() || context.hasExtension("GL_EXT_texture_format_BGRA8888");
}

} // namespace

Texture::Texture(QSize size, GLint filter, GLint wrap)
    : m_gl(*QOpenGLContext::currentContext()->functions()), m_size(size), m_screenOrder(takesScreenOrder())
{
    m_gl.glGenTextures(1, &m_id);
    m_gl.glBindTexture(GL_TEXTURE_2D, m_id);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // GLES wants the internal format to name the order too.
    const GLint internal =
        m_screenOrder && QOpenGLContext::currentContext()->isOpenGLES() ? GLint(ScreenOrder) : GL_RGBA;
    m_gl.glTexImage2D(GL_TEXTURE_2D, 0, internal, size.width(), size.height(), 0, format(), GL_UNSIGNED_BYTE, nullptr);
}

Texture::Texture(const QImage& image, GLint filter, GLint wrap) : Texture(image.size(), filter, wrap)
{
    write({}, image);
}

Texture::~Texture()
{
    m_gl.glDeleteTextures(1, &m_id);
}

void Texture::write(QPoint place, const QImage& image)
{
    // In the screen's order, a premultiplied picture is copied as it is.
    const QImage bytes = image.convertToFormat(m_screenOrder ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGBA8888_Premultiplied);
    m_gl.glBindTexture(GL_TEXTURE_2D, m_id);
    m_gl.glTexSubImage2D(GL_TEXTURE_2D, 0, place.x(), place.y(), bytes.width(), bytes.height(), format(),
                         GL_UNSIGNED_BYTE, bytes.constBits());
}

GLenum Texture::format() const
{
    return m_screenOrder ? ScreenOrder : GL_RGBA;
}

} // namespace velmo
