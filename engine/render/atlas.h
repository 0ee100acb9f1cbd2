#pragma once

#include <QImage>

#include <optional>
#include <unordered_map>

namespace velmo {

/// Gives images their places on one sheet, on shelves of similar heights.
class Atlas {
public:
    explicit Atlas(QSize size) : m_size(size) {}

    std::optional<QRect> find(const QImage& image) const;
    /// Nothing when the sheet is full.
    std::optional<QRect> add(const QImage& image);
    void clear();

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    QSize m_size;
    std::vector<Shelf> m_shelves;
    std::unordered_map<qint64, QRect> m_places;
};

} // namespace velmo
