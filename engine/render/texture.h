#pragma once

#include <QImage>
#include <QOpenGLFunctions>

namespace velmo {

/// GL_BGRA, named GL_BGRA_EXT where GLES has it: the screen's byte order.
inline constexpr GLenum ScreenOrder = 0x80E1;

/// A texture of the current context, which has to be current again when it is destroyed.
class Texture {
public:
    Texture(QSize size, GLint filter, GLint wrap = GL_CLAMP_TO_EDGE);
    Texture(const QImage& image, GLint filter, GLint wrap = GL_CLAMP_TO_EDGE);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    GLuint id() const { return m_id; }
    QSize size() const { return m_size; }
    /// Leaves the texture bound.
    void write(QPoint place, const QImage& image);

private:
    GLenum format() const;

    QOpenGLFunctions& m_gl;
    QSize m_size;
    bool m_screenOrder;
    GLuint m_id = 0;
};

} // namespace velmo
