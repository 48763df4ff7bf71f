// The terrain and sky of a small level drawn with each world's demo art, compared with golden
// images: joined blocks, ladders and bars with their knobs, ice glints, parallax sky and clouds.
#include "../resources/resources_fixture.h"
#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "engine/drawable/drawable.h"
#include "game/terrain/level.h"
#include "game/world/game_globals.h"
#include "grid_fixture.h"
#include "platform/os/random.h"
#include "support/golden.h"

namespace {

// 22 by 16 cells: a frame of concrete is added around it by the level start.
const std::vector<std::string> kLevel = {
    "......................",
    "......................",
    "..H.........-------...",
    "..H...................",
    "..H....%%%%....H......",
    "######.%..%....H......",
    "......B........H......",
    ".......---------H.....",
    "...............HIIII..",
    "..H............H......",
    "..H.....CCCC...H......",
    "##H##F##C..C####......",
    "..H.....CCCC.....####.",
    "..H...................",
    "##########IIII########",
    "######################",
};

class TerrainGolden : public resources_test::RendererFixture {
protected:
    testsupport::ScopedCwd cwd{testsupport::GameDir()};
};

TEST_F(TerrainGolden, EachWorldsTerrainAndSky) {
    for (int world = 0; world < 3; ++world) {
        SCOPED_TRACE(world);
        WorldIndex = world;
        terrain_test::SetGrid(kLevel, 9, 7);
        Level level;
        ASSERT_EQ(level.Init(), 0);
        // the same sky and glints on every run
        terrain_test::SetGrid(kLevel, 9, 7);
        platform::SRand(2024);
        level.Start();
        for (IceGlint& g : level.iceGlints) g.wait = 0.0;
        GameFrameTime = 4.0;
        CameraX = (LevelBounds.minColumn - 1) * 40.0 + 13.0;
        CameraY = (LevelBounds.minRow - 1) * 40.0 + 7.0;

        FrameDrawable.BeginScene();
        FrameDrawable.Clear(0xFF000000u);
        for (int layer = 0; layer < 3; ++layer) level.Draw(layer);
        FrameDrawable.EndScene();

        std::vector<uint32_t> frame(pd3dDevice->BackBuffer(), pd3dDevice->BackBuffer() + 800 * 600);
        for (uint32_t& p : frame) p |= 0xFF000000u;
        EXPECT_TRUE(testsupport::MatchesGolden("game/terrain_world" + std::to_string(world + 1) + ".png", frame.data(),
                                               800, 600));
    }
}

}  // namespace
