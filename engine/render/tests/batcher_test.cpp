/*
 * Checks which quads the batcher leaves out and when it writes pictures to its sheets. A recording
 * target takes the renderer's place: it counts quads and logs each call as a letter, so that a
 * test can compare the order of writes and draws with a string.
 */
#include "engine/render/batcher.h"

#include "tools/testing/testing.h"

#include <deque>

namespace velmo {
namespace {

struct Recorder final : Batcher::Target {
    void writeSheet(Batcher::Sheet sheet, QPoint, const QImage&) override
    {
        events += sheet == Batcher::Sheet::World ? 'w' : 'o';
    }
    void draw(const Batcher::Material&, std::span<const Vertex> vertices) override
    {
        // A quad arrives as two triangles, which is six vertices.
        drawn += vertices.size() / 6;
        events += 'd';
    }

    size_t drawn = 0;
    std::string events;
};

TEST(Batcher, AQuadWhollyUnderAnOpaqueWindowIsLeftOutAndOneThatReachesOutIsDrawn)
{
    Picture picture{transparentImage({10, 10})};
    const QRect viewport(0, 0, 100, 100);
    // Covers x 0 to 59 and y 20 to 59. The second quad ends at 59 and is hidden, the third ends at
    // 64 and is drawn, and the fourth is cut from -5..4 to 0..4 and is hidden.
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

TEST(Batcher, PlacedPicturesAreWrittenOnceBeforeAnyDrawAndEachLayerKeepsItsOwnSheet)
{
    // Quads point at these pictures, and a deque does not move its elements when it grows at the
    // end.
    std::deque<Picture> pictures;
    const auto quadsOf = [&](int count, QSize size) {
        Quads quads;
        for (int index = 0; index < count; ++index)
            quads.push_back({&pictures.emplace_back(Picture{transparentImage(size)}), {index, 0, 10, 10}});
        return quads;
    };
    const QRect viewport(0, 0, 100, 100);
    const Quads world = quadsOf(3, {32, 32});
    // Tags fill the overlay's sheet several times over, yet never push the world off its own.
    const Quads tags = quadsOf(40, {1000, 500});
    Recorder recorder;
    Batcher batcher(recorder);
    batcher.place(world, viewport);
    batcher.place(Quads(tags.begin(), tags.begin() + 2), viewport, {}, Batcher::Sheet::Overlay);
    batcher.draw(world, viewport);
    batcher.draw(Quads(tags.begin(), tags.begin() + 2), viewport, {}, Batcher::Sheet::Overlay);
    // Three world pictures and two tags are written, then each layer takes a single draw.
    EXPECT_EQ(recorder.events, "wwwoodd");

    recorder.events.clear();
    batcher.place(world, viewport);
    batcher.place(tags, viewport, {}, Batcher::Sheet::Overlay);
    batcher.draw(world, viewport);
    batcher.draw(tags, viewport, {}, Batcher::Sheet::Overlay);
    // The world's pictures are still on their sheet from the first round.
    EXPECT_EQ(std::ranges::count(recorder.events, 'w'), 0);
    // The count was not reset, so it starts with the 3 and 2 of the first round.
    EXPECT_EQ(recorder.drawn, 3 + 2 + 3 + 40);
}

} // namespace
} // namespace velmo
