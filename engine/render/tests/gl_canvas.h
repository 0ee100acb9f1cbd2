#pragma once

#include "engine/render/map_renderer.h"
#include "engine/render/scene_builder.h"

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
        return drawInParts(scene.viewport, [&](const auto&) { return scene; });
    }

    /// `make` builds a scene in `area`, and may hand its world over in parts, which are drawn as they come.
    QImage drawInParts(QRect area, const std::function<Scene(const WorldMade&)>& make)
    {
        QOpenGLFramebufferObject target(area.size());
        target.bind();
        m_context.functions()->glViewport(0, 0, area.width(), area.height());
        QMatrix4x4 matrix;
        matrix.ortho(area);
        const Scene scene = make(
            [&](std::span<const Quad> part, QRect viewport) { m_renderer->renderPart(part, viewport, 0, matrix); });
        m_renderer->render(scene, matrix);
        return target.toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    std::optional<MapRenderer> m_renderer;
};

} // namespace velmo
