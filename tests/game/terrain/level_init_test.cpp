// Loading the terrain of each world from the demo data, and a missing picture: its box, E_FAIL,
// and a level that is prepared all the same.
#include "../resources/resources_fixture.h"
#include "engine/core/handover.h"
#include "game/terrain/level.h"
#include "game/world/game_globals.h"
#include "grid_fixture.h"

namespace {

using resources_test::Boxes;

class LevelInitDemo : public resources_test::RendererFixture {
protected:
    testsupport::ScopedCwd cwd{testsupport::GameDir()};
};

TEST_F(LevelInitDemo, EveryWorldLoadsItsTerrainWithoutABox) {
    for (int world = 0; world < 3; ++world) {
        WorldIndex = world;
        terrain_test::SetGrid({"#"}, 10, 10);
        Level level;
        EXPECT_EQ(level.Init(), 0) << world;
        EXPECT_EQ(Boxes(), std::vector<std::string>{}) << world;
        // 2 backgrounds, 3 x 16 blocks, ladder, bar and their knobs; ice strips and clouds
        EXPECT_EQ(level.group.textures.size(), 54u) << world;
        EXPECT_EQ(level.group.strips.size(), world < 2 ? 5u : 2u) << world;
        for (const TextureRecord* t : level.group.textures) ASSERT_NE(t->texture, nullptr);
        for (const TextureRecord& block : level.brick) {
            EXPECT_EQ(block.width, 40);
            EXPECT_EQ(block.height, 40);
        }
        EXPECT_EQ(level.ladder.width, 40);
        EXPECT_EQ(level.bar.height, 40);
        EXPECT_GT(level.iceAnimation.FrameWidth, 0);
        // the parallax needs backgrounds larger than the view by what a full-grid level moves them
        EXPECT_GE(level.background1.width, 800 + 800 / 8);
        EXPECT_GE(level.background2.width, 800 + 800 / 4);
        EXPECT_GE(level.background2.height, 600 + 600 / 3);
        if (world < 2) {
            EXPECT_GT(level.cloudAnimation.FrameWidth, 0);
            for (int alpha : level.cloudAlphas) {
                EXPECT_GT(alpha, 3);
                EXPECT_LE(alpha, 255);
            }
            size_t clouds = 0;
            for (const EffectList& list : level.clouds) clouds += list.size();
            EXPECT_GT(clouds, 0u) << world;
        }
        // the 16 block images differ: each variant is its own cut of the strip
        const platform::gfx::Surface* v0 = level.brick[0].texture->Level();
        const platform::gfx::Surface* v15 = level.brick[15].texture->Level();
        int differing = 0;
        for (uint32_t y = 0; y < 40; ++y)
            for (uint32_t x = 0; x < 40; ++x) differing += v0->Pixel(x, y) != v15->Pixel(x, y);
        EXPECT_GT(differing, 0) << world;
        // a second load without a release replaces the art instead of piling it up
        const size_t icePages = level.iceStrip1.pages.size();
        EXPECT_EQ(level.Init(), 0) << world;
        EXPECT_EQ(level.group.textures.size(), 54u) << world;
        EXPECT_EQ(level.iceStrip1.pages.size(), icePages) << world;
        level.ReleaseTextures();
        EXPECT_EQ(level.brick[3].texture, nullptr);
        EXPECT_TRUE(level.iceStrip1.pages.empty());
    }
}

class LevelInitFailures : public resources_test::MirroredGameFixture {};

TEST_F(LevelInitFailures, AMissingPictureFailsButTheLevelIsStillPrepared) {
    struct Case {
        const char* remove;
        int world;
        const char* box;
    };
    const Case cases[] = {
        {"Data\\Game\\Worlds\\Common\\Ice1.dds", 0, "Can't load - Data\\Game\\Worlds\\Common\\Ice1.dds"},
        {"Data\\Game\\Worlds\\2\\Blocks\\Concrete.tga", 1, "Can't load - Data\\Game\\Worlds\\2\\Blocks\\Concrete.tga"},
        {"Data\\Game\\Worlds\\1\\BackGround\\Cloud2.dds", 0, "Can't load - Data\\Game\\Worlds\\1\\BackGround\\Cloud2.dds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remove);
        const std::filesystem::path file = File(c.remove), away = file.string() + ".away";
        std::filesystem::rename(file, away);
        platform::ClearRecordedMessageBoxes();
        WorldIndex = c.world;
        terrain_test::SetGrid({"B..", ".#."}, 10, 10);
        GemsLeft = 5;
        HeldItem = 269;
        Level level;
        EXPECT_EQ(level.Init(), platform::kFail);
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
        // prepared anyway: bounds, spots, counters
        EXPECT_EQ(LevelBounds.maxColumn - LevelBounds.minColumn, 19);
        EXPECT_EQ(BonusSpots, (std::vector<CellPos>{{10, 10}}));
        EXPECT_EQ(terrain_test::At(LevelGrid, 10, 10), 0);
        EXPECT_FALSE(FreeCells.empty());
        EXPECT_EQ(GemsLeft, 0);
        EXPECT_EQ(HeldItem, 0);
        std::filesystem::rename(away, file);
    }
}

TEST_F(LevelInitFailures, AMissingLevelIniNamesTheIceFamilyAndCloudAlphasDefault) {
    RemoveKey("Data\\Config\\Level.ini", "CloudsAlpha2");
    Level level;
    terrain_test::SetGrid({"#"}, 10, 10);
    EXPECT_EQ(level.Init(), 0);
    EXPECT_EQ(level.cloudAlphas[1], 3);
    EXPECT_NE(level.cloudAlphas[0], 3);

    Remove("Data\\Config\\Level.ini");
    platform::ClearRecordedMessageBoxes();
    Level other;
    EXPECT_EQ(other.Init(), platform::kFail);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Ice_NumFrames can't load from - Data\\Config\\Level.ini"});
    EXPECT_EQ(other.group.strips.size(), 1u);  // Ice1 came before its family
}

}  // namespace

namespace {

TEST_F(LevelInitFailures, DamagedNumbersInLevelIniNeverBreakTheSky) {
    // Values a damaged file may hold: a negative last frame, a start frame far beyond the strip,
    // frames wider than their page, a huge speed, alphas outside the byte.
    const std::string ini = "[LEVEL]\r\n"
                            "Ice_NumFrames=-7\r\nIce_FramesInLine=9\r\nIce_Frame=1e9\r\nIce_FrameWidth=5000\r\n"
                            "Ice_FrameHeight=3\r\nIce_AnimSpeed=1e30\r\n"
                            "Cloud_NumFrames=2000000000\r\nCloud_FramesInLine=1\r\nCloud_Frame=-5\r\n"
                            "Cloud_FrameWidth=256\r\nCloud_FrameHeight=100000\r\nCloud_AnimSpeed=-3\r\n"
                            "CloudsAlpha1=99999\r\nCloudsAlpha2=-50\r\nCloudsAlpha3=abc\r\n";
    testsupport::WriteText(File("Data\\Config\\Level.ini"), ini);
    WorldIndex = 1;
    terrain_test::SetGrid({"#IIII#", "......", "######"}, 10, 10);
    Level level;
    EXPECT_EQ(level.Init(), 0);
    EXPECT_EQ(level.iceGlints.size(), 4u);
    for (int frame = 0; frame < 200; ++frame) {
        GameFrameTime = 1.0 + frame % 7;
        level.Update();
        for (int layer = 0; layer < 3; ++layer) level.Draw(layer);
    }
    for (const EffectList& list : level.clouds)
        for (const EffectRecord& c : list) EXPECT_LE(c.x, kCloudGoneX + 8 * 0.7);
}

}  // namespace
