#include "engine/render/batcher.h"

#include "tools/testing/testing.h"

namespace velmo {
namespace {

struct Recorder final : Batcher::Target {
    void writeSheet(QPoint, const QImage&) override {}
    void draw(const Batcher::Material&, std::span<const Vertex> vertices) override { drawn += vertices.size() / 6; }

    size_t drawn = 0;
};

TEST(Batcher, AQuadWhollyUnderAnOpaqueWindowIsLeftOutAndOneThatReachesOutIsDrawn)
{
    Picture picture{transparentImage({10, 10})};
    const QRect viewport(0, 0, 100, 100);
    const QRect hidden[] = {{0, 20, 60, 40}};
    // Inside, at the edge, reaching out, and inside once the viewport has cut it.
    const Quads quads = {{&picture, {20, 20, 10, 10}},
                         {&picture, {50, 50, 10, 10}},
                         {&picture, {55, 55, 10, 10}},
                         {&picture, {-5, 30, 10, 10}}};
    Recorder recorder;
    Batcher(recorder).draw(quads, viewport);
    EXPECT_EQ(recorder.drawn, 4);
    recorder.drawn = 0;
    Batcher(recorder).draw(quads, viewport, hidden);
    EXPECT_EQ(recorder.drawn, 1);
}

} // namespace
} // namespace velmo
