#pragma once

#include <QQuickImageProvider>

namespace velmo {

/// Serves a picture's shape in one colour. Unlike a shader, this works on every backend.
class TintedPictures : public QQuickImageProvider {
public:
    static constexpr auto Name = "tinted";

    TintedPictures() : QQuickImageProvider(Image) {}

    /// Qt caches by address, so another `generation` has the file read anew.
    static QUrl url(const QString& file, const QColor& color, int generation);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace velmo
