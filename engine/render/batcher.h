#pragma once

#include "engine/render/atlas.h"
#include "engine/render/scene.h"

#include <array>
#include <span>

namespace velmo {

struct Vertex {
    float x, y, u, v;
    std::array<quint8, 4> color;
};

/// Appends the two triangles of as much of `rect` as lies in `viewport`. `source` is in parts of the texture.
void addTriangles(std::vector<Vertex>& vertices, QRect rect, QRect viewport, QRectF source = {0, 0, 1, 1},
                  QRgb color = 0xffffffff);

/// Turns quads into as few runs of triangles as their order allows. It needs no OpenGL.
class Batcher {
public:
    /// The world and what is written over it keep pictures on sheets of their own, so that a crowd's tags never
    /// push its sprites off the world's sheet.
    enum class Sheet { World, Overlay };
    static constexpr std::array<QSize, 2> SheetSizes{QSize(2048, 2048), QSize(2048, 1024)};

    /// What all the triangles of a run share.
    struct Material {
        /// Null for the sheet. A picture stands alone when it is too large, or a shader reads it from edge to edge.
        const QImage* image = nullptr;
        const Shader* shader = nullptr;
        bool opaque = false;
        /// Without a shader, its colour is not white.
        bool tinted = false;
        Sheet sheet = Sheet::World;

        bool operator==(const Material&) const = default;
    };

    class Target {
    public:
        virtual void writeSheet(Sheet sheet, QPoint place, const QImage& image) = 0;
        virtual void draw(const Material& material, std::span<const Vertex> vertices) = 0;

    protected:
        ~Target() = default;
    };

    explicit Batcher(Target& target) : m_target(target) {}

    /// Writes the pictures that `draw` will take from `sheet`. A renderer that is written to between draws finishes
    /// those first, so a frame places all its pictures before it draws any.
    void place(std::span<const Quad> quads, QRect viewport, std::span<const QRect> hidden = {},
               Sheet sheet = Sheet::World);
    /// Leaves out the quads that lie wholly within one of `hidden`, whatever else covers there.
    void draw(std::span<const Quad> quads, QRect viewport, std::span<const QRect> hidden = {},
              Sheet sheet = Sheet::World);

private:
    /// What a full sheet does: it tells, or it starts again.
    enum class Overflow { Report, Clear };

    /// Where a picture lies on a sheet, written there first if it is new; none for one too large for the sheet, or
    /// for a full sheet that only reports.
    std::optional<QRect> placeOnSheet(const QImage& image, Sheet sheet, Overflow overflow);
    void flush();

    Target& m_target;
    std::array<Atlas, 2> m_atlases{Atlas(SheetSizes[0]), Atlas(SheetSizes[1])};
    Material m_material;
    std::vector<Vertex> m_vertices;
};

} // namespace velmo
