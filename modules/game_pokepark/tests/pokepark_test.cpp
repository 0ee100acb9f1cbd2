/*
 * Drives the shop past both level limits by script: 55 clicks each way exceed the 49 steps between
 * 1 and 50, so the surplus ones must change nothing.
 */
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo::pokepark {
namespace {

TEST(PokeParkLevel, StopsAtFiftyAndAtOne)
{
    scenario::Stage stage;
    stage.run("server 64 \"Milotic, \"\n click poke1");
    for (int click = 0; click < 55; ++click)
        stage.run("click plusbutton1");
    stage.run("text text1 \"50\"\n text buyprice2 \"348\"");
    for (int click = 0; click < 55; ++click)
        stage.run("click minusbutton1");
    stage.run("text text1 \"1\"\n text buyprice2 \"250\"");
}

} // namespace
} // namespace velmo::pokepark
