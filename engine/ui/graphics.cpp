#include "engine/ui/graphics.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace velmo {

Graphics::Graphics(QQuickWindow& window)
{
    const auto readNames = [this] {
        const QOpenGLContext* context = QOpenGLContext::currentContext();
        if (!context)
            return;
        const auto name = [&](GLenum which) {
            return QString::fromUtf8(reinterpret_cast<const char*>(context->functions()->glGetString(which)));
        };
        vendor = name(GL_VENDOR);
        renderer = name(GL_RENDERER);
        version = name(GL_VERSION);
    };
    QObject::connect(&window, &QQuickWindow::afterRendering, &window, readNames, Qt::SingleShotConnection);
}

} // namespace velmo
