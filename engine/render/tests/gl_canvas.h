#pragma once

#include "engine/render/map_renderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

namespace velmo {

/// Renders scenes with real OpenGL and reads them back. That needs a display: suites that use it are named
/// "...Pixels", and CTest runs them under Xvfb.
class GlCanvas {
public:
    explicit GlCanvas(const Shaders& shaders)
    {
        m_surface.create();
        if (!m_context.create() || !m_context.makeCurrent(&m_surface))
            throw std::runtime_error("no OpenGL: run this test with xvfb-run");
        m_renderer.emplace(shaders);
    }

    QImage draw(const Scene& scene)
    {
        const QRect area = scene.viewport;
        QOpenGLFramebufferObject target(area.size());
        target.bind();
        m_context.functions()->glViewport(0, 0, area.width(), area.height());
        QMatrix4x4 matrix;
        matrix.ortho(area);
        m_renderer->render(scene, matrix);
        return target.toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    std::optional<MapRenderer> m_renderer;
};

} // namespace velmo
