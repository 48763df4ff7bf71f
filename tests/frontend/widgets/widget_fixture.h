// A game directory of its own with small fonts, a glow picture and button settings, a renderer
// of 800 by 600 and the memory sound output, for the menu widget tests.
#pragma once

#include "engine/core/settings.h"
#include "engine/core/timer.h"
#include "engine/renderer/renderer.h"
#include "engine/sound/sound.h"
#include "engine/font/ufpt_writer.h"
#include "platform/audio/audio.h"
#include "platform/gfx/font.h"
#include "platform/image/png_writer.h"
#include "platform/os/message_box.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace widgets_test {

// The colours of the four looks; each glyph fills only the top half of its cell, so the row of
// the caption's centre line shows what is drawn there besides the text.
inline constexpr uint32_t kNormal = 0xFFC00000u;
inline constexpr uint32_t kDisabled = 0xFF606060u;
inline constexpr uint32_t kHover = 0xFF00C000u;
inline constexpr uint32_t kPressed = 0xFF0000C0u;
// The grey's blue part, 0x40, is also the threshold that BrightRuns compares against.
inline constexpr uint32_t kFloor = 0xFF404040u;

struct WidgetTest : ::testing::Test {
    // The directory is declared before the working directory guard because members are built in
    // order and destroyed in reverse: the guard needs the path, and goes before the directory
    // does.
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd{dir.path()};

    void SetUp() override {
        FullScreen = 0;
        BrightnessPercent = 100.0;
        // At a frame time of 1 each draw advances fades and glow by their plain speed, so the
        // tests can expect exact levels.
        UiFrameTime = 1.0;
        platform::gfx::testing::SetSystemFontsEnabled(false);
        // Clear old messages, so that a test finds only those raised during its own run.
        platform::ClearRecordedMessageBoxes();
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
        ASSERT_TRUE(platform::OpenMemoryAudio());
        WritePage("data/menu/fonts/button_font.dds", kNormal);
        WritePage("data/menu/fonts/button_font_dis.dds", kDisabled);
        WritePage("data/menu/fonts/button_font_hover.dds", kHover);
        WritePage("data/menu/fonts/button_font_pressed.dds", kPressed);
        // 'A' is 10 pixels wide, 'i' 4; cells of 10 by 20.
        testsupport::WriteBytes(dir.path() / "data/menu/fonts/button_font.ufpt",
                                testsupport::Ufpt(10, 20, 4, {{0, u'A', 10}, {1, u'i', 4}}));
        WriteGlow(true);
        testsupport::WriteText(dir.path() / "Data/Config/MenuButtons.ini",
                               "[Wide]\r\nXpos=400\r\nYpos=300\r\n[Narrow]\r\nXpos=100\r\nYpos=100\r\n"
                               "[SpeedApDis]\r\nSpeedApear=3\r\n[Glow]\r\nSpeed=10\r\n");
        // Ten glyphs of 10 pixels make "Wide" 100 pixels across, and one makes "Narrow" 10.
        WriteCaptions(u"[Buttons]\r\nWide=AAAAAAAAAA\r\nNarrow=A\r\n");
        // copy_file does not create missing directories.
        std::filesystem::create_directories(dir.path() / "data/sounds/menu");
        std::filesystem::copy_file(testsupport::GameFile("data\\sounds\\menu\\activatebutton.ogg"),
                                   dir.path() / "data/sounds/menu/activatebutton.ogg");
        // The global owns this sound until TearDown deletes it.
        sounds::activatebutton = new Sound("data\\sounds\\menu\\activatebutton.ogg", 10, false);
        ASSERT_TRUE(sounds::activatebutton->IsLoaded());
    }
    // Buttons local to a test are already destroyed here, so they give up their textures before
    // the renderer is cleaned up. The sound is deleted while the audio output is still open, and
    // its pointer is cleared so that nothing keeps a dangling one.
    void TearDown() override {
        delete sounds::activatebutton;
        sounds::activatebutton = nullptr;
        PlayingChannels.clear();
        platform::CloseAudio();
        MainRenderer.Cleanup();
    }

    // The page holds four cells of 10 by 20 side by side. Rows 0 to 9 get the colour and the rest
    // stays fully transparent.
    void WritePage(const std::string& path, uint32_t colour) {
        std::vector<uint32_t> page(40 * 20, 0);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 40; ++x) page[size_t(y) * 40 + x] = colour;
        std::filesystem::create_directories((dir.path() / path).parent_path());
        ASSERT_TRUE(platform::SavePngFile(path, page, 40, 20));
    }
    // Relies on WritePage having created the fonts directory. Passing false removes the picture
    // that SetUp wrote.
    void WriteGlow(bool present) {
        const std::string path = "data/menu/fonts/button_font_glow.dds";
        if (!present) {
            std::filesystem::remove(dir.path() / path);
            return;
        }
        std::vector<uint32_t> glow(4, 0xFFFFFFFFu);
        ASSERT_TRUE(platform::SavePngFile(path, glow, 2, 2));
    }
    void WriteCaptions(const std::u16string& text) {
        // The file starts with the byte order mark of little-endian UTF-16, and each unit follows
        // low byte first: 'A' becomes 41 00.
        std::vector<uint8_t> bytes = {0xFF, 0xFE};
        for (char16_t c : text) bytes.push_back(uint8_t(c)), bytes.push_back(uint8_t(c >> 8));
        testsupport::WriteBytes(dir.path() / "data/config/unistring.uini", bytes);
    }

    // Alpha is forced to opaque so that a pixel can be compared directly with the opaque colour
    // constants.
    static uint32_t Px(int x, int y) { return pd3dDevice->BackBufferPixel(x, y) | 0xFF000000u; }
    static void Floor() { FrameDrawable.Clear(kFloor); }
    // Runs of pixels brighter than the floor along one row.
    static std::vector<std::pair<int, int>> BrightRuns(int y) {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < 800; ++x) {
            // Only blue is compared. The normal and hover texts have none and never count, but the
            // disabled (0x60) and pressed (0xC0) ones would on a row that crosses the glyphs.
            const bool bright = (Px(x, y) & 0xFF) > (kFloor & 0xFF);
            if (!bright) continue;
            // A pixel next to the last run extends it; after 349 and 350, pixel 364 opens a new
            // one.
            if (!runs.empty() && runs.back().second == x - 1)
                runs.back().second = x;
            else
                runs.push_back({x, x});
        }
        return runs;
    }
};

}  // namespace widgets_test
