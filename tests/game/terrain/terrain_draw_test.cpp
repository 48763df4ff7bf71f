// The three terrain layers on the frame buffer: parallax of the backgrounds, ladders and bars with
// their knobs, blocks by code and variant, glints that wait and then play, and the screen shake.
#include "engine/core/settings.h"
#include "engine/core/timer.h"
#include "engine/drawable/drawable.h"
#include "engine/renderer/renderer.h"
#include "game/holes/hole.h"
#include "game/terrain/level.h"
#include "game/world/game_globals.h"
#include "grid_fixture.h"
#include "platform/gfx/font.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using terrain_test::SetGrid;

constexpr uint32_t kBlack = 0xFF000000u;

class TerrainDraw : public ::testing::Test {
protected:
    void SetUp() override {
        FullScreen = 0;
        BrightnessPercent = 100.0;
        platform::gfx::testing::SetSystemFontsEnabled(false);
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
        CameraX = CameraY = 0.0;
        GameFrameTime = 1.0;
        level = std::make_unique<Level>();
        // Every picture a solid colour of its own: brick variants 0x10+k, brick 2 0x30+k, concrete 0x50+k.
        for (int k = 0; k < kTileVariants; ++k) {
            level->brick[size_t(k)] = Solid(40, 40, 0xFF100000u + uint32_t(k));
            level->brick2[size_t(k)] = Solid(40, 40, 0xFF300000u + uint32_t(k));
            level->concrete[size_t(k)] = Solid(40, 40, 0xFF500000u + uint32_t(k));
        }
        level->ladder = Solid(40, 40, 0xFF00A000u);
        level->ladderKnob = Solid(40, 6, 0xFF00A0A0u);
        level->bar = Solid(40, 40, 0xFF0000A0u);
        level->barKnob = Solid(10, 10, 0xFFA000A0u);
        Clear();
    }
    void TearDown() override {
        level->ReleaseTextures();
        level.reset();
        MainRenderer.Cleanup();
        FrameDrawable.StopShake();
        FrameDrawable.ClearShake();
    }
    TextureRecord Solid(int w, int h, uint32_t colour) {
        TextureRecord r;
        uint32_t side = 2;
        while (side < uint32_t(std::max(w, h))) side *= 2;
        r.texture = platform::gfx::CreateTextureFor(pd3dDevice, side, platform::gfx::Format::A8R8G8B8);
        platform::gfx::Surface* s = r.texture->GetSurfaceLevel(0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) s->Pixels()[y * side + x] = colour;
        r.width = w;
        r.height = h;
        r.uMax = float(w) / float(side);
        r.vMax = float(h) / float(side);
        r.rectangle = {0, 0, w, h};
        owned.push_back(std::make_unique<TextureRecord>(r));
        level->group.Add(owned.back().get());
        return r;
    }
    FrameStrip SolidStrip(int side, uint32_t colour) {
        FrameStrip strip;
        strip.pages.push_back(Solid(side, side, colour).texture);
        strip.pageWidth = strip.pageHeight = side;
        owned.back()->texture = nullptr;  // the strip owns the page now
        strips.push_back(std::make_unique<FrameStrip>(strip));
        level->group.Add(strips.back().get());
        return strip;
    }
    void Clear() { FrameDrawable.Clear(kBlack); }
    uint32_t Px(int x, int y) const { return pd3dDevice->BackBufferPixel(x, y); }

    std::unique_ptr<Level> level;
    std::vector<std::unique_ptr<TextureRecord>> owned;
    std::vector<std::unique_ptr<FrameStrip>> strips;
};

TEST_F(TerrainDraw, BlocksShowTheImageOfTheirCodeAndVariant) {
    // row 2: brick, brick, ice, look-alike; row 3: brick 2 under the first, concrete at the end
    SetGrid({"....", "....", "#IF#", "%..C"}, 2, 0);
    level->ComputeAllTileVariants();
    level->Draw(2);
    // brick at (2,2): right neighbour ice, below brick 2, left empty, up empty -> variant 6
    EXPECT_EQ(Px(2 * 40 + 20, 2 * 40 + 20), 0xFF100000u + 6);
    // ice and the look-alike block draw the brick of their variant: left and right solid -> 9
    EXPECT_EQ(Px(3 * 40 + 20, 2 * 40 + 20), 0xFF100000u + 9);
    EXPECT_EQ(Px(4 * 40 + 20, 2 * 40 + 20), 0xFF100000u + 9);
    // the last brick: left solid, concrete below -> 7
    EXPECT_EQ(Px(5 * 40 + 20, 2 * 40 + 20), 0xFF100000u + 7);
    // brick 2 with brick above -> 1; concrete with brick above -> 1
    EXPECT_EQ(Px(2 * 40 + 20, 3 * 40 + 20), 0xFF300000u + 1);
    EXPECT_EQ(Px(5 * 40 + 20, 3 * 40 + 20), 0xFF500000u + 1);
    EXPECT_EQ(Px(3 * 40 + 20, 3 * 40 + 20), kBlack);
    // ladders and bars belong to the other layer
    SetGrid({"H-"}, 0, 0);
    Clear();
    level->Draw(2);
    EXPECT_EQ(Px(20, 20), kBlack);
    EXPECT_EQ(Px(60, 20), kBlack);
}

TEST_F(TerrainDraw, LaddersAndBarsGetKnobsWhereTheyEnd) {
    // a ladder two cells high at column 3, rows 4-5; a bar three cells wide at row 8, columns 2-4
    SetGrid({"H", "H"}, 3, 4);
    LevelGrid[size_t(GridIndex(2, 8))] = LevelGrid[size_t(GridIndex(3, 8))] = LevelGrid[size_t(GridIndex(4, 8))] = 8;
    level->Draw(1);
    const int lx = 3 * 40, top = 4 * 40, bottomCell = 5 * 40;
    EXPECT_EQ(Px(lx + 20, top - 17), 0xFF00A0A0u);         // knob above the top cell
    EXPECT_EQ(Px(lx + 20, top - 21), kBlack);
    EXPECT_EQ(Px(lx + 20, top + 10), 0xFF00A000u);         // the ladder itself
    EXPECT_EQ(Px(lx + 20, bottomCell + 20), 0xFF00A0A0u);  // knob drawn at the bottom cell's y + 18
    EXPECT_EQ(Px(lx + 20, top + 20), 0xFF00A000u);         // no knob between the two cells
    const int by = 8 * 40;
    EXPECT_EQ(Px(2 * 40 - 6 + 2, by + 5), 0xFFA000A0u);  // left knob at x - 6, y + 1
    EXPECT_EQ(Px(4 * 40 + 30 + 8, by + 5), 0xFFA000A0u);  // right knob at x + 30
    EXPECT_EQ(Px(3 * 40 + 38, by + 5), 0xFF0000A0u);      // no knob in the middle
    EXPECT_EQ(Px(4 * 40 + 45, by + 5), kBlack);
}

TEST_F(TerrainDraw, TheCameraMovesCellsByWholePixelsAndTheShakeMovesEverything) {
    SetGrid({"#"}, 5, 5);
    level->ComputeAllTileVariants();
    CameraX = 30.9;
    CameraY = 10.2;
    level->Draw(2);
    // 200 - 30 = 170, 200 - 10 = 190
    EXPECT_EQ(Px(170, 190), 0xFF100000u);
    EXPECT_EQ(Px(169, 190), kBlack);
    EXPECT_EQ(Px(209, 229), 0xFF100000u);
    EXPECT_EQ(Px(210, 229), kBlack);

    Clear();
    CameraX = CameraY = 0.0;
    ShakeTable[0].dx = 7;
    ShakeTable[0].dy = -3;
    level->Draw(2);
    EXPECT_EQ(Px(207, 197), 0xFF100000u);
    EXPECT_EQ(Px(206, 197), kBlack);
    EXPECT_EQ(ShakeActive, 0);  // the shake ends with the layer
}

TEST_F(TerrainDraw, BackgroundsScrollSlowerThanTheLevel) {
    level->background1 = Solid(200, 200, 0xFF202020u);
    level->background2 = Solid(60, 60, 0xFF404040u);
    CameraX = 160.0;
    CameraY = 120.0;
    level->Draw(0);
    // far: at (-20, -20), so it ends at 180; near: at (-40, -40), ending at 20
    EXPECT_EQ(Px(10, 10), 0xFF404040u);
    EXPECT_EQ(Px(25, 25), 0xFF202020u);
    EXPECT_EQ(Px(179, 179), 0xFF202020u);
    EXPECT_EQ(Px(181, 100), kBlack);
}

TEST_F(TerrainDraw, CloudsLieBetweenTheBackgroundsWithTheirParallax) {
    level->background2 = Solid(40, 40, 0xFF404040u);  // covers (0,0)-(40,40) with the camera at 0
    level->cloudStrips[1] = SolidStrip(32, 0xFFFFFFFFu);
    level->cloudAnimation = {0, 1, 0.0, 32, 32, 0.0};
    EffectFade fade;
    fade.alpha = 255;
    double kind[kEffectKindValues] = {3.0};
    AddEffect(&level->clouds[1], level->cloudAnimation, 300, 200, nullptr, nullptr, nullptr, &fade, 0, 0,
              0xFFFFFFFFu, kind);
    AddEffect(&level->clouds[1], level->cloudAnimation, 20, 20, nullptr, nullptr, nullptr, &fade, 0, 0, 0xFFFFFFFFu,
              kind);
    CameraX = 400.0;
    CameraY = 300.0;
    level->Draw(0);
    // centred at (300 - 100, 200 - 100): the horizontal parallax is a quarter, the vertical the divisor
    EXPECT_EQ(Px(185, 100), 0xFFFFFFFFu);
    EXPECT_EQ(Px(214, 115), 0xFFFFFFFFu);
    EXPECT_EQ(Px(182, 100), kBlack);
    EXPECT_EQ(Px(218, 100), kBlack);
    EXPECT_EQ(Px(200, 82), kBlack);
    // the near background is drawn over the clouds
    Clear();
    CameraX = CameraY = 0.0;
    level->clouds[1].erase(level->clouds[1].begin());
    level->Draw(0);
    EXPECT_EQ(Px(20, 20), 0xFF404040u);
    EXPECT_EQ(Px(20, 38), 0xFF404040u);
    EXPECT_EQ(Px(20, 42), kBlack);
}

TEST_F(TerrainDraw, ACloudAlphaBeyondTheByteIsOpaqueNotWrapped) {
    level->cloudStrips[0] = SolidStrip(32, 0xFFFFFFFFu);
    level->cloudAnimation = {0, 1, 0.0, 32, 32, 0.0};
    struct Case {
        double alpha;
        uint32_t byte;
    };
    for (const Case& c : {Case{300.0, 0xFFu}, Case{256.0, 0xFFu}, Case{128.0, 0x80u}, Case{-4.0, 0x00u}}) {
        level->clouds[0].clear();
        EffectFade fade;
        fade.alpha = c.alpha;
        double kind[kEffectKindValues] = {2.0};
        AddEffect(&level->clouds[0], level->cloudAnimation, 100, 100, nullptr, nullptr, nullptr, &fade, 0, 0,
                  0xFFFFFFFFu, kind);
        level->Draw(0);
        EXPECT_EQ(level->clouds[0][0].colour >> 24, c.byte) << c.alpha;
        EXPECT_EQ(level->clouds[0][0].colour & 0xFFFFFFu, 0xFFFFFFu) << c.alpha;
    }
}

TEST_F(TerrainDraw, AGlintWaitsThenPlaysOnceAndWaitsAgain) {
    level->iceStrip2 = SolidStrip(64, 0xFFC0C0FFu);
    IceGlint glint;
    glint.x = 100;
    glint.y = 100;
    glint.wait = 2.5;
    glint.strip = 1;
    glint.animation = {3, 4, 0.0, 16, 16, 1.0};
    level->iceGlints.push_back(glint);
    GameFrameTime = 1.0;
    level->Draw(2);  // wait 1.5: the first frame stands still
    EXPECT_EQ(level->iceGlints[0].animation.Frame, 0.0);
    EXPECT_EQ(Px(105, 105), 0xFFC0C0FFu);
    level->Draw(2);  // wait 0.5
    level->Draw(2);  // wait runs out: plays
    EXPECT_EQ(level->iceGlints[0].wait, 0.0);
    EXPECT_EQ(level->iceGlints[0].animation.Frame, 1.0);
    level->Draw(2);
    level->Draw(2);  // reaches its last frame: back to 0 and a new wait
    EXPECT_EQ(level->iceGlints[0].animation.Frame, 0.0);
    EXPECT_GE(level->iceGlints[0].wait, 180.0);
    EXPECT_LE(level->iceGlints[0].wait, 600.0);
}

TEST_F(TerrainDraw, AHoleShowsItsBrickEatenFromTheTop) {
    // three holes side by side in a floor: brick, brick 2, and one dug right through
    SetGrid({"#######"}, 2, 6);
    for (int col : {3, 5, 7}) LevelGrid[size_t(GridIndex(col, 6))] = tile::HoleOpen;
    level->ComputeAllTileVariants();
    HoleList.clear();
    Hole a;
    a.column = 3;
    a.row = 6;
    a.savedTile = tile::Brick;
    a.depth = 15.7;
    Hole b = a;
    b.column = 5;
    b.savedTile = tile::Brick2;
    b.depth = 39.0;
    Hole c = a;
    c.column = 7;
    c.depth = 40.0;
    HoleList = {a, b, c};
    CameraX = 10.0;
    level->Draw(2);
    const int y = 6 * 40;
    // the hole cell itself is no block; its brick is drawn from depth 15 down, with its variant
    const uint32_t holeBrick = 0xFF100000u + uint32_t(level->VariantAt(3, 6));
    EXPECT_EQ(Px(3 * 40 - 10 + 20, y + 14), kBlack);
    EXPECT_EQ(Px(3 * 40 - 10 + 20, y + 15), holeBrick);
    EXPECT_EQ(Px(3 * 40 - 10 + 20, y + 39), holeBrick);
    EXPECT_EQ(Px(5 * 40 - 10 + 20, y + 38), kBlack);
    EXPECT_EQ(Px(5 * 40 - 10 + 20, y + 39), 0xFF300000u + uint32_t(level->VariantAt(5, 6)));
    for (int dy = 0; dy < 40; ++dy) EXPECT_EQ(Px(7 * 40 - 10 + 20, y + dy), kBlack) << dy;
    EXPECT_EQ(Px(4 * 40 - 10 + 20, y + 5), 0xFF100000u + uint32_t(level->VariantAt(4, 6)));
    HoleList.clear();
}

TEST_F(TerrainDraw, MissingArtDrawsNothingAndNeverCrashes) {
    Level bare;
    SetGrid({"#IF%C", "H-..."}, 0, 0);
    bare.Start();
    IceGlint glint;  // a glint with an empty animation and no strip
    glint.wait = 0.0;
    bare.iceGlints.push_back(glint);
    EffectFade fade;
    AddEffect(&bare.clouds[0], AnimDesc{}, 10, 10, nullptr, nullptr, nullptr, &fade, 0, 0, 0xFFFFFFFFu, nullptr);
    for (int layer = 0; layer < 3; ++layer) bare.Draw(layer);
    for (int i = 0; i < 800 * 600; ++i) ASSERT_EQ(pd3dDevice->BackBuffer()[i], kBlack);
}

}  // namespace
