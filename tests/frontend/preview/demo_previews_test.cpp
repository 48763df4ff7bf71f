// The preview of every demo level with the demo art, compared with its golden image.
#include "engine/core/settings.h"
#include "engine/core/timer.h"
#include "engine/renderer/renderer.h"
#include "frontend/gamedata/level_pack.h"
#include "frontend/preview/level_preview.h"
#include "platform/gfx/font.h"
#include "platform/os/message_box.h"
#include "support/golden.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Draws each level of the kids and standard packs with one reused preview and compares the field
// with a stored image. For each level the two layers are copied into the preview's grids, then
// exits, variants and bounds are worked out again before drawing. The working directory must be
// the game's, because the pack paths are relative.
TEST(DemoPreviews, EveryDemoLevelMatchesItsPicture) {
    testsupport::ScopedCwd cwd(testsupport::GameDir());
    FullScreen = 0;
    BrightnessPercent = 100.0;
    UiFrameTime = 0.0;  // every animation shows its first frame
    platform::gfx::testing::SetSystemFontsEnabled(false);
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    {
        // The inner block destroys the preview before Cleanup takes down the renderer it was
        // loaded with.
        LevelPreview preview;
        ASSERT_EQ(preview.Init(), 0);
        EXPECT_TRUE(platform::RecordedMessageBoxes().empty());
        int shown = 0;
        for (const char* set : {"packs\\kids\\", "packs\\standard\\"}) {
            for (const std::string& pack : ListLevelPacks(set)) {
                const LevelPack levels = ReadLevelPack(pack);
                for (size_t i = 0; i < levels.size(); ++i) {
                    const std::vector<uint16_t> tiles = TransposeLayer(levels[i], kTileLayerWord);
                    const std::vector<uint16_t> gems = TransposeLayer(levels[i], kGemLayerWord);
                    // std::copy checks no sizes, so a transposed layer must not be longer than the
                    // preview's grid.
                    std::copy(tiles.begin(), tiles.end(), preview.PreviewTiles.begin());
                    std::copy(gems.begin(), gems.end(), preview.PreviewGems.begin());
                    preview.World = levels[i].World();
                    // Prepare does not rebuild the exit states, so without this call those of the
                    // level before would remain.
                    preview.FindExits();
                    preview.Prepare();
                    // Drawing does not clear the frame, so the last level would show through empty
                    // cells.
                    FrameDrawable.Clear(0xFF000000u);
                    preview.Draw(0, 0, 255);
                    // The 400 by 300 field at its place, with a margin for the centred sprites.
                    const int x0 = preview.LevPosX - 5, y0 = preview.LevPosY - 5, w = 410, h = 310;
                    // The margin is 5 pixels on each side because a 10-pixel sprite centred on a
                    // cell's top edge reaches 5 pixels above the field.
                    std::vector<uint32_t> field(size_t(w * h));
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            field[size_t(y * w + x)] = pd3dDevice->BackBufferPixel(x0 + x, y0 + y) | 0xFF000000u;
                    // Drops the leading "packs\" (6 characters) and later the 4-character
                    // extension: packs\kids\NAME.ext gives kids_NAME_1.png for its first level.
                    std::string name = pack.substr(6);
                    std::replace(name.begin(), name.end(), '\\', '_');
                    name = name.substr(0, name.size() - 4) + "_" + std::to_string(i + 1) + ".png";
                    EXPECT_TRUE(testsupport::MatchesGolden("frontend/preview/" + name, field.data(), w, h)) << name;
                    ++shown;
                }
            }
        }
        // Without this the test would pass when no pack is found.
        EXPECT_GT(shown, 0);
    }
    MainRenderer.Cleanup();
}

}  // namespace
