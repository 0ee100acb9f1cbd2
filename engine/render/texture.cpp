#include "engine/render/texture.h"

#include <QOpenGLContext>

namespace velmo {

Texture::Texture(QSize size, GLint filter, GLint wrap)
    : m_gl(*QOpenGLContext::currentContext()->functions()), m_size(size)
{
    m_gl.glGenTextures(1, &m_id);
    m_gl.glBindTexture(GL_TEXTURE_2D, m_id);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    m_gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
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
    const QImage bytes = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    m_gl.glBindTexture(GL_TEXTURE_2D, m_id);
    m_gl.glTexSubImage2D(GL_TEXTURE_2D, 0, place.x(), place.y(), bytes.width(), bytes.height(), GL_RGBA,
                         GL_UNSIGNED_BYTE, bytes.constBits());
}

} // namespace velmo
