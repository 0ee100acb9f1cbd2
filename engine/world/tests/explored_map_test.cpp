/*
 * Checks that explored tiles survive a save and a load, and that a damaged file is refused whole.
 * The fixture writes one good cache of three tiles before each test, which then loads it into a
 * map of its own.
 */
#include "engine/world/explored_map.h"

#include "engine/core/files.h"
#include "tools/testing/testing.h"

#include <QTemporaryDir>

namespace velmo {
namespace {

// Road and Wall are neighbours on either side of x = 64, where one picture ends and the next
// begins.
constexpr Position Road{63, 64, 7};
constexpr Position Wall{64, 64, 7};
constexpr Position Cave{65534, 0, 15};

struct ExploredMapTest : testing::Test {
    ExploredMapTest()
    {
        ExploredMap map;
        map.record(Road, 0x804020, 150);
        map.record(Wall, 0x101010, std::nullopt);
        map.record(Cave, 0x000000, 100);
        EXPECT_TRUE(map.save(path));
    }

    QTemporaryDir folder;
    QString path = folder.filePath("minimap.vmm");
};

TEST_F(ExploredMapTest, TheCacheFillsInOnlyWhatIsNotKnown)
{
    ExploredMap map;
    // The file holds this tile without a cost; the 100 recorded here must win.
    map.record(Wall, 0x20a020, 100);
    ASSERT_TRUE(map.load(path));

    EXPECT_EQ(map.cost(Road), 150);
    // The picture's corner is (0, 64), so Road at (63, 64) is its pixel (63, 0).
    EXPECT_EQ(map.picture(ExploredMap::cornerOf(Road))->pixel(63, 0), 0xff804020);
    EXPECT_EQ(map.cost(Cave), 100);
    EXPECT_EQ(map.cost(Wall), 100);
    EXPECT_EQ(map.cost(Road.translated(-1, 0)), std::nullopt);
}

TEST_F(ExploredMapTest, ADamagedCacheAddsNothingAndIsSetAside)
{
    const QByteArray sound = *files::read(path);
    // At 0 the cut leaves an empty file.
    for (qsizetype at = 0; at < sound.size(); at += 29) {
        QByteArray flipped = sound;
        flipped[at] = char(~flipped[at]);
        for (const QByteArray& damaged : {flipped, sound.left(at)}) {
            files::writeAtomically(path, damaged);
            ExploredMap map;
            EXPECT_FALSE(map.load(path)) << at;
            EXPECT_EQ(map.cost(Road), std::nullopt);
            // A refused file is gone from its path, so each round writes it anew.
            EXPECT_FALSE(files::read(path));
        }
    }
}

} // namespace
} // namespace velmo
