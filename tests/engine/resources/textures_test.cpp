// Texture and frame-strip loading: sizes and used fractions, cleared margins, pages of a sheet,
// the archive before the disk, the error box, the loading log and the loader without a device.
#include "engine/resources/archive.h"
#include "engine/resources/archive_writer.h"
#include "engine/resources/resource_base.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/renderer/renderer.h"
#include "platform/gfx/font.h"
#include "platform/image/png_writer.h"
#include "platform/os/message_box.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform::gfx;

namespace {

// These tests write small PNG images, load them through LoadTexture or LoadFrameStrip on a real
// MainRenderer device, and read the texels back. The default image gives each pixel a colour made
// from its own x and y, so a texel shows which source pixel it came from, and cleared margins show
// as 0. The fixture sets up the device and the global settings before each test. The caller must
// release the textures it is given, so the tests collect them in a list that is emptied before the
// device goes.
uint32_t Texel(int x, int y) { return 0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8 | 0x33u; }

// Pixels go in row by row from the top, as 0xAARRGGBB. The encoder's result is used unchecked, so
// the sizes must be ones that it accepts.
std::vector<uint8_t> Png(int w, int h, const std::function<uint32_t(int, int)>& texel = Texel) {
    std::vector<uint32_t> pixels(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[size_t(y) * w + x] = texel(x, y);
    return *platform::EncodePng(pixels, w, h);
}

struct TextureLoading : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd{dir.path()};
    ResourceBase resources;
    std::vector<Texture*> made;

    // The settings, archives and box record are globals that outlive a test, so they are put back
    // to a known state before the device is made.
    void SetUp() override {
        FullScreen = 0;
        LoadingLog = 0;
        ResetArchives();
        platform::ClearRecordedMessageBoxes();
        // The frame-rate font is never drawn here: the built-in one keeps the tests off the installed fonts.
        platform::gfx::testing::SetSystemFontsEnabled(false);
        ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    }
    void TearDown() override {
        // Textures go before the device that made them. Each may be in the list only once, or it
        // would be released twice.
        for (Texture* t : made) t->Release();
        MainRenderer.Cleanup();
        ResetArchives();
    }
    void Image(const std::string& path, int w, int h) { testsupport::WriteBytes(dir.path() / path, Png(w, h)); }
    // Reads the full-size level. Both coordinates must lie inside the texture, which is why
    // callers check for a margin before they probe it.
    uint32_t At(Texture* t, int x, int y) { return t->GetSurfaceLevel(0)->Pixel(uint32_t(x), uint32_t(y)); }
    std::vector<std::string> Boxes() {
        std::vector<std::string> out;
        for (const auto& b : platform::RecordedMessageBoxes()) out.push_back(b.text);
        return out;
    }
};

TEST_F(TextureLoading, ImageSitsInTheCornerOfAPowerOfTwoSquare) {
    struct Case {
        int w, h;
        uint32_t side;
        float uMax, vMax;
    };
    // For 100 by 40 the larger side, 100, is rounded up to 128, so uMax is 100 / 128 = 0.78125 and
    // vMax is 40 / 128 = 0.3125. A single pixel gets a side of 2, not 1. 64 is already a power of
    // two and stays, and for 3 by 65 the height decides.
    for (const Case& c : {Case{100, 40, 128, 0.78125f, 0.3125f}, Case{1, 1, 2, 0.5f, 0.5f}, Case{64, 64, 64, 1.0f, 1.0f},
                          Case{3, 65, 128, 3.0f / 128, 65.0f / 128}}) {
        Image("pic.png", c.w, c.h);
        TextureRecord r;
        ASSERT_EQ(resources.LoadTexture(&r, "pic.png", nullptr), 0) << c.w;
        made.push_back(r.texture);
        ASSERT_NE(r.texture, nullptr);
        EXPECT_EQ(r.texture->Size(), c.side) << c.w;
        EXPECT_EQ(r.texture->GetFormat(), Format::A8R8G8B8);
        EXPECT_EQ(r.width, c.w);
        EXPECT_EQ(r.height, c.h);
        EXPECT_FLOAT_EQ(r.uMax, c.uMax);
        EXPECT_FLOAT_EQ(r.vMax, c.vMax);
        EXPECT_EQ(r.rectangle.right, c.w);
        EXPECT_EQ(r.rectangle.bottom, c.h);
        EXPECT_EQ(At(r.texture, 0, 0), Texel(0, 0));
        EXPECT_EQ(At(r.texture, c.w - 1, c.h - 1), Texel(c.w - 1, c.h - 1));
        // An image that fills the side has no margin, and column c.w would then lie outside the
        // texture.
        if (uint32_t(c.w) < c.side) {
            EXPECT_EQ(At(r.texture, c.w, 0), 0u) << c.w;
        }
        if (uint32_t(c.h) < c.side) {
            EXPECT_EQ(At(r.texture, 0, c.h), 0u) << c.w;
        }
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TextureLoading, SourceRectangleBecomesTheWholeRecord) {
    Image("sheet.png", 50, 30);
    TextureRecord r;
    // Right and bottom are exclusive: the record is 30 - 10 = 20 wide and 25 - 5 = 20 high, the
    // side is 32 and uMax is 20 / 32 = 0.625. The last texel, (19, 19), comes from (29, 24) in the
    // sheet.
    const Rect source{10, 5, 30, 25};
    ASSERT_EQ(resources.LoadTexture(&r, "sheet.png", &source), 0);
    made.push_back(r.texture);
    EXPECT_EQ(r.texture->Size(), 32u);
    EXPECT_EQ(r.width, 20);
    EXPECT_EQ(r.height, 20);
    EXPECT_FLOAT_EQ(r.uMax, 0.625f);
    EXPECT_EQ(At(r.texture, 0, 0), Texel(10, 5));
    EXPECT_EQ(At(r.texture, 19, 19), Texel(29, 24));
    EXPECT_EQ(At(r.texture, 20, 0), 0u);
}

TEST_F(TextureLoading, RectangleReachingPastTheImageKeepsItsSizeAndClearsTheRest) {
    Image("sheet.png", 8, 8);
    TextureRecord r;
    // The rectangle asks for 8 by 8 texels from (4, 4) of an 8 by 8 image, so only the first 4 by
    // 4 have a source. Texel (3, 3) comes from (7, 7), and those beyond it are cleared.
    const Rect source{4, 4, 12, 12};
    ASSERT_EQ(resources.LoadTexture(&r, "sheet.png", &source), 0);
    made.push_back(r.texture);
    EXPECT_EQ(r.width, 8);
    EXPECT_EQ(At(r.texture, 3, 3), Texel(7, 7));
    EXPECT_EQ(At(r.texture, 4, 3), 0u);
    EXPECT_EQ(At(r.texture, 3, 4), 0u);
}

TEST_F(TextureLoading, UnreadableImageOrEmptyRectangleShowsTheBoxAndKeepsTheRecord) {
    // Starts with the DDS signature but ends long before a full header, so knowing the type is not
    // enough to load it.
    testsupport::WriteBytes(dir.path() / "junk.dds", {'D', 'D', 'S', ' ', 1, 2, 3});
    Image("ok.png", 4, 4);
    const Rect inverted{3, 0, 1, 4};
    // The width, INT32_MAX - INT32_MIN, does not fit in 32 signed bits, so the size has to be
    // checked without overflowing.
    const Rect huge{INT32_MIN, 0, INT32_MAX, 4};
    struct Case {
        const char* path;
        const Rect* source;
    };
    for (const Case& c : {Case{"Data\\Missing.dds", nullptr}, Case{"junk.dds", nullptr}, Case{"ok.png", &inverted},
                        Case{"ok.png", &huge}}) {
        platform::ClearRecordedMessageBoxes();
        TextureRecord r;
        // A marker: a failed load must leave the caller's record as it was.
        r.width = 77;
        EXPECT_EQ(resources.LoadTexture(&r, c.path, c.source), E_FAIL) << c.path;
        EXPECT_EQ(r.texture, nullptr);
        EXPECT_EQ(r.width, 77);
        ASSERT_EQ(Boxes().size(), 1u) << c.path;
        EXPECT_EQ(Boxes()[0], std::string("Can't load - ") + c.path);
        EXPECT_EQ(platform::RecordedMessageBoxes()[0].caption, "Dunforge 2");
    }
    FrameStrip strip;
    platform::ClearRecordedMessageBoxes();
    EXPECT_EQ(resources.LoadFrameStrip(&strip, "nothing.tga"), E_FAIL);
    EXPECT_TRUE(strip.pages.empty());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Can't load - nothing.tga"});
}

TEST_F(TextureLoading, SixteenBitDepthGivesFourBitChannels) {
    // The depth is chosen when the device is made, so the fixture's 32-bit device is replaced by a
    // 16-bit one.
    MainRenderer.Cleanup();
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 16, 1), 0);
    testsupport::WriteBytes(dir.path() / "c.png", Png(2, 1, [](int x, int) { return x ? 0x80123456u : 0xFFFFFFFFu; }));
    TextureRecord r;
    ASSERT_EQ(resources.LoadTexture(&r, "c.png", nullptr), 0);
    made.push_back(r.texture);
    EXPECT_EQ(r.texture->GetFormat(), Format::A4R4G4B4);
    EXPECT_EQ(At(r.texture, 0, 0), 0xFFFFFFFFu);
    // Four bits a channel cannot hold this colour exactly, so the expected value goes through the
    // same rounding. White survives unchanged.
    EXPECT_EQ(At(r.texture, 1, 0), QuantisePixel(0x80123456u, Format::A4R4G4B4));
    FrameStrip strip;
    ASSERT_EQ(resources.LoadFrameStrip(&strip, "c.png"), 0);
    made.insert(made.end(), strip.pages.begin(), strip.pages.end());
    EXPECT_EQ(strip.pages[0]->GetFormat(), Format::A4R4G4B4);
}

TEST_F(TextureLoading, TallStripIsCutIntoSquarePagesAndASecondLoadAppends) {
    Image("strip.png", 64, 200);
    FrameStrip strip;
    ASSERT_EQ(resources.LoadFrameStrip(&strip, "strip.png"), 0);
    made.insert(made.end(), strip.pages.begin(), strip.pages.end());
    // Pages are as wide as the strip: 200 rows at 64 a page make three full pages and a fourth
    // that starts at row 192.
    ASSERT_EQ(strip.pages.size(), 4u);
    EXPECT_EQ(strip.pageWidth, 64);
    EXPECT_EQ(strip.pageHeight, 64);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(strip.pages[size_t(i)]->Size(), 64u);
        EXPECT_EQ(At(strip.pages[size_t(i)], 5, 0), Texel(5, i * 64)) << i;
    }
    Texture* last = strip.pages[3];
    // Row 7 of the last page is row 192 + 7 = 199, the last of the image; the 56 rows below it
    // must be cleared.
    EXPECT_EQ(At(last, 63, 7), Texel(63, 199));
    for (int y = 8; y < 64; ++y) EXPECT_EQ(At(last, 0, y), 0u) << y;

    const std::vector<Texture*> first = strip.pages;
    Image("strip.png", 64, 200);
    ASSERT_EQ(resources.LoadFrameStrip(&strip, "strip.png"), 0);
    // Only the new pages are added: the first four are already in the list.
    made.insert(made.end(), strip.pages.begin() + 4, strip.pages.end());
    ASSERT_EQ(strip.pages.size(), 8u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), strip.pages.begin()));
}

TEST_F(TextureLoading, ArchiveIsReadBeforeTheDisk) {
    std::vector<uint8_t> archived = Png(5, 3, [](int, int) { return 0xFF00FF00u; });
    testsupport::WriteBytes(dir.path() / "Data" / "data.kfa",
                            testsupport::ArchiveWriter().Add("Data\\Game\\Thing.png", archived).Build());
    // The loose file has the same name but measures 7 by 7, so a width of 5 can only come from the
    // archive.
    testsupport::WriteBytes(dir.path() / "Data" / "Game" / "Thing.png", Png(7, 7));
    TextureRecord r;
    ASSERT_EQ(resources.LoadTexture(&r, "data\\game\\thing.png", nullptr), 0);
    made.push_back(r.texture);
    EXPECT_EQ(r.width, 5);
    EXPECT_EQ(At(r.texture, 4, 2), 0xFF00FF00u);
    FrameStrip strip;
    ASSERT_EQ(resources.LoadFrameStrip(&strip, "Data\\Game\\Thing.png"), 0);
    made.insert(made.end(), strip.pages.begin(), strip.pages.end());
    EXPECT_EQ(strip.pageWidth, 5);
    EXPECT_EQ(strip.pages.size(), 1u);
}

TEST_F(TextureLoading, EachLoadedImageWritesOneLiteralLogLine) {
    const std::string logPath = (dir.path() / "log.txt").string();
    AppLog = Log::Open(logPath.c_str());
    // The name holds printf directives, so it comes out unchanged only if it is written as text
    // and not used as a format.
    Image("a%s%n.png", 10, 10);
    Image("strip.png", 16, 64);
    TextureRecord r;
    FrameStrip strip;
    LoadingLog = 1;
    ASSERT_EQ(resources.LoadTexture(&r, "a%s%n.png", nullptr), 0);
    ASSERT_EQ(resources.LoadFrameStrip(&strip, "strip.png"), 0);
    // With logging still on, a failed load must add no line. It also leaves the texture of the
    // first load in r, which is released through the list below.
    EXPECT_EQ(resources.LoadTexture(&r, "missing.png", nullptr), E_FAIL);
    // From here on a successful load must leave the log alone.
    LoadingLog = 0;
    TextureRecord quiet;
    ASSERT_EQ(resources.LoadTexture(&quiet, "strip.png", nullptr), 0);
    made.push_back(r.texture);
    made.push_back(quiet.texture);
    made.insert(made.end(), strip.pages.begin(), strip.pages.end());
    AppLog->Close();
    delete AppLog;
    // The log pointer is global, so it must not point at the deleted object when the next test
    // runs.
    AppLog = nullptr;
    const std::string log = testsupport::ReadText(logPath);
    const size_t start = log.find("a%s%n.png");
    ASSERT_NE(start, std::string::npos) << log;
    // Right after the two lines the log must go on with the closing part that starts at
    // "Finished:", so an extra line for the failed or the quiet load would break the match.
    EXPECT_EQ(log.substr(start), "a%s%n.png Loaded   OK\nstrip.png Loaded   OK\n" + log.substr(log.find("\nFinished:")));
}

TEST_F(TextureLoading, WithoutADeviceNothingLoadsAndNothingIsShown) {
    Image("pic.png", 4, 4);
    // The image is valid, so the missing device is the only reason to fail. That failure shows no
    // box, unlike an unreadable file.
    MainRenderer.Cleanup();
    ASSERT_EQ(pd3dDevice, nullptr);
    TextureRecord r;
    FrameStrip strip;
    EXPECT_EQ(resources.LoadTexture(&r, "pic.png", nullptr), E_FAIL);
    EXPECT_EQ(resources.LoadFrameStrip(&strip, "pic.png"), E_FAIL);
    EXPECT_EQ(r.texture, nullptr);
    EXPECT_TRUE(strip.pages.empty());
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
