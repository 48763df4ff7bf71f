// Menu pictures: placement by corner or centre at the panel offset, the tint, the source
// rectangle, and a picture that cannot be loaded.
#include "frontend/widgets/menu_surface.h"

#include "widget_fixture.h"

namespace {

using namespace widgets_test;

// Four quarters of an 8 by 8 picture, each its own colour.
constexpr uint32_t kQuarter[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};

// The quarters run left to right, then down: pixel (5, 2) gives 0 * 2 + 1 and takes colour 1. The
// path is relative and lands in the test's own directory, which is the current one.
void WriteQuarters() {
    std::vector<uint32_t> px(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) px[size_t(y) * 8 + x] = kQuarter[(y / 4) * 2 + x / 4];
    ASSERT_TRUE(platform::SavePngFile("quarters.png", px, 8, 8));
}

TEST_F(WidgetTest, APictureIsPlacedByItsCornerOrItsCentre) {
    WriteQuarters();
    MenuSurface corner(100, 50, "quarters.png", nullptr, false);
    MenuSurface centred(100, 50, "quarters.png", nullptr, true);
    EXPECT_EQ(corner.path, "quarters.png");
    EXPECT_EQ(corner.colour, 0xFFFFFFFFu);
    Floor();
    // The corner lands at (100 + 10, 50 + 20), so the 8 pixels reach from (110, 70) to (117, 77).
    corner.Draw(10, 20);
    EXPECT_EQ(Px(110, 70), kQuarter[0]);
    EXPECT_EQ(Px(117, 77), kQuarter[3]);
    EXPECT_EQ(Px(118, 70), kFloor);
    EXPECT_EQ(Px(109, 70), kFloor);
    Floor();
    // The centre lands at (110, 70), and half the size is taken off: the picture starts at (106,
    // 66).
    centred.Draw(10, 20);
    EXPECT_EQ(Px(106, 66), kQuarter[0]);
    EXPECT_EQ(Px(113, 73), kQuarter[3]);
    EXPECT_EQ(Px(105, 66), kFloor);
}

TEST_F(WidgetTest, TheSourceRectangleCutsThePicture) {
    WriteQuarters();
    // The right and bottom edges are exclusive, so 4 to 8 is 4 pixels wide.
    const platform::gfx::Rect lowerRight{4, 4, 8, 8};
    MenuSurface s(0, 0, "quarters.png", &lowerRight, false);
    ASSERT_TRUE(s.source.has_value());
    EXPECT_EQ(s.picture.width, 4);
    Floor();
    s.Draw(200, 200);
    EXPECT_EQ(Px(200, 200), kQuarter[3]);
    EXPECT_EQ(Px(203, 203), kQuarter[3]);
    EXPECT_EQ(Px(204, 200), kFloor);
}

TEST_F(WidgetTest, TheTintIsRebuiltFromItsParts) {
    WriteQuarters();
    MenuSurface s(0, 0, "quarters.png", nullptr, false);
    s.red = 0x80;
    s.green = 0;
    s.alpha = 300.0;  // held to 255
    s.RebuildColour();
    // Blue was not touched and keeps 0xFF from the white default.
    EXPECT_EQ(s.colour, 0xFF8000FFu);
    Floor();
    s.Draw(0, 0);
    EXPECT_EQ(Px(6, 6), 0xFF8000FFu);  // white through the tint
    // The first quarter is pure red, so its 0xFF scaled by the tint's 0x80 leaves 0x80; the mask
    // looks at red alone.
    EXPECT_EQ(Px(1, 1) & 0x00FF0000u, 0x00800000u);
    s.alpha = 127.9;
    // A fractional alpha is cut off, not rounded.
    s.RebuildColour();
    EXPECT_EQ(s.colour >> 24, 127u);
}

TEST_F(WidgetTest, AMissingPictureShowsTheLoadersMessageAndDrawsNothing) {
    MenuSurface s(0, 0, "data\\menu\\surfaces\\missing.dds", nullptr, true);
    EXPECT_EQ(s.picture.texture, nullptr);
    // This must be fatal, as back() on an empty list is undefined.
    ASSERT_FALSE(platform::RecordedMessageBoxes().empty());
    EXPECT_NE(platform::RecordedMessageBoxes().back().text.find("missing.dds"), std::string::npos);
    Floor();
    s.Draw(400, 300);
    EXPECT_EQ(Px(400, 300), kFloor);
}

}  // namespace
