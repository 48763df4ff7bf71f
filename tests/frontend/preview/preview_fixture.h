// The level preview with flat-coloured art of its own, so each drawn cell tells what it shows.
#pragma once

#include "engine/core/settings.h"
#include "engine/core/timer.h"
#include "engine/renderer/renderer.h"
#include "frontend/preview/level_preview.h"
#include "platform/gfx/font.h"
#include "platform/image/png_writer.h"
#include "platform/os/message_box.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace preview_test {

// Gives the preview tests a renderer, a temporary game directory with generated art and settings,
// and short helpers to fill the grid and read pixels. Each picture has a colour made from its
// world and kind, written to disk by WriteArt and expected again by the tests, so one pixel
// identifies what was drawn. SetUp leaves Init to the test, which can first place cells or delete
// files.
inline constexpr uint32_t kFloor = 0xFF000000u;

// Block variant v of world w, and the other pictures, each its own colour.
constexpr uint32_t Block(int w, int v) { return 0xFF000000u | uint32_t(0x40 + 0x40 * w) << 16 | uint32_t(v * 16) << 8 | 0x10; }
// Red tells the world, green the variant, and blue separates concrete (0x30) from blocks (0x10).
// Concrete(0, 10) is 0xFF40A030. The world must be 0 to 2, as 3 would carry red into the alpha
// byte.
constexpr uint32_t Concrete(int w, int v) { return 0xFF000000u | uint32_t(0x40 + 0x40 * w) << 16 | uint32_t(v * 16) << 8 | 0x30; }
// Here green holds the kind itself: the first gem of world 2 is 0xFFC006F0.
constexpr uint32_t Single(int w, int k) { return 0xFF000000u | uint32_t(0x40 + 0x40 * w) << 16 | 0x0000F0u | uint32_t(k) << 8; }
// The gems take six values from kGemArt on, so it has to stay last or their colours would collide
// with another kind.
enum SingleKind { kIceArt = 1, kLadderArt, kBarArt, kTeleportArt, kKeyArt, kGemArt };  // gems kGemArt + 0..5
inline constexpr uint32_t kBombArt = 0xFF102030u;
inline constexpr uint32_t kFakeArt = 0xFF203040u;
inline constexpr uint32_t kTrapArt = 0xFF304050u;
inline constexpr uint32_t kHeroFrame[2] = {0xFFA0A000u, 0xFFA0A010u};
inline constexpr uint32_t kExitFrame[2] = {0xFF00A0A0u, 0xFF10A0A0u};

// WriteArt puts these into the settings file, so a test that finds its pixels here also shows that
// the position was read from it.
inline constexpr int kFieldX = 100;  // [LevPos]
inline constexpr int kFieldY = 50;

struct PreviewTest : ::testing::Test {
    testsupport::TempDir dir;
    // Declared after the directory it enters and so destroyed before it: the old working directory
    // is back before the temporary one goes.
    testsupport::ScopedCwd cwd{dir.path()};
    LevelPreview preview;

    void SetUp() override {
        FullScreen = 0;
        BrightnessPercent = 100.0;
        // With a frame time of 1, each drawing moves an animation by exactly its speed.
        UiFrameTime = 1.0;
        platform::gfx::testing::SetSystemFontsEnabled(false);
        // The list outlives a test, and the tests check its size.
        platform::ClearRecordedMessageBoxes();
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
        WriteArt();
        FrameDrawable.Clear(kFloor);
    }
    void TearDown() override {
        // Textures are let go while the renderer still exists. A test may have released them
        // already, which does no harm.
        preview.Release();
        MainRenderer.Cleanup();
    }

    // Writes PNG data whatever the extension says, so the .tga and .dds files of the tests are PNG
    // inside.
    void Png(const std::string& path, const std::vector<uint32_t>& px, int w, int h) {
        std::filesystem::create_directories((dir.path() / path).parent_path());
        ASSERT_TRUE(platform::SavePngFile(path, px, w, h));
    }
    // Colours only the first rows of the picture and leaves the rest fully transparent.
    void Flat(const std::string& path, uint32_t colour, int w = 10, int h = 10, int rows = 10) {
        std::vector<uint32_t> px(size_t(w * h), 0);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < w; ++x) px[size_t(y * w + x)] = colour;
        Png(path, px, w, h);
    }
    // Lays 16 cells of 10 pixels side by side, and x / 10 is the variant: pixels 30 to 39 get
    // variant 3.
    void Strip16(const std::string& path, uint32_t (*colour)(int, int), int w) {
        std::vector<uint32_t> px(160 * 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 160; ++x) px[size_t(y * 160 + x)] = colour(w, x / 10);
        Png(path, px, 160, 10);
    }
    // Two 10 by 10 frames side by side in the upper half, with the lower half transparent. The
    // parameter type accepts only arrays of two colours.
    void Frames(const std::string& path, const uint32_t (&colours)[2]) {
        std::vector<uint32_t> px(20 * 20, 0);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) px[size_t(y * 20 + x)] = colours[x / 10];
        Png(path, px, 20, 20);
    }
    void WriteArt() {
        const std::string common = "data/menu/previewworlds/common/";
        Flat(common + "bomb.dds", kBombArt);
        Flat(common + "fakehero.dds", kFakeArt);
        Flat(common + "trap.dds", kTrapArt);
        Frames(common + "hero.dds", kHeroFrame);
        Frames(common + "exit.dds", kExitFrame);
        for (int w = 0; w < 3; ++w) {
            // Folders count from 1 and worlds from 0, as do the gem files and gem indices below.
            const std::string d = "data/menu/previewworlds/" + std::to_string(w + 1) + "/";
            Strip16(d + "block1.tga", Block, w);
            Strip16(d + "concrete.tga", Concrete, w);
            Flat(d + "ice.tga", Single(w, kIceArt), 10, 10, 5);  // the glaze covers the top half
            Flat(d + "ladder.tga", Single(w, kLadderArt));
            Flat(d + "hbar.tga", Single(w, kBarArt));
            Flat(d + "teleport.tga", Single(w, kTeleportArt));
            Flat(d + "key.dds", Single(w, kKeyArt));
            for (int g = 0; g < 6; ++g) Flat(d + "gem" + std::to_string(g + 1) + ".tga", Single(w, kGemArt + g));
        }
        // Both animations use the same keys, told apart by their prefix, and the frame size
        // matches what Frames draws.
        auto family = [](const std::string& p) {
            return p + "_NumFrames=1\r\n" + p + "_FramesInLine=2\r\n" + p + "_Frame=0\r\n" + p + "_FrameWidth=10\r\n" + p +
                   "_FrameHeight=10\r\n" + p + "_AnimSpeed=0.25\r\n";
        };
        testsupport::WriteText(dir.path() / "data/config/menusurfaces.ini",
                               "[LevPos]\r\nXpos=" + std::to_string(kFieldX) + "\r\nYpos=" + std::to_string(kFieldY) +
                                   "\r\n[HEROAPPEAR]\r\n" + family("Appear") + "[EXITANIM]\r\n" + family("Exit"));
    }

    // Writes the code only. Variants and bounds stay as they were until AutotileAll, ComputeBounds
    // or Prepare runs, unlike with SetCell, which updates the joins itself.
    void Set(int col, int row, uint16_t code) { preview.PreviewTiles[size_t(LevelPreview::Index(col, row))] = code; }
    void Gem(int col, int row, uint16_t code) { preview.PreviewGems[size_t(LevelPreview::Index(col, row))] = code; }
    int Variant(int col, int row) const { return preview.CellVariants[size_t(LevelPreview::Index(col, row))]; }
    // Forces the alpha byte to opaque so the result can be compared with the colour constants
    // directly.
    static uint32_t Px(int x, int y) { return pd3dDevice->BackBufferPixel(x, y) | 0xFF000000u; }
};

}  // namespace preview_test
