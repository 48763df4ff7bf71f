// Text buttons: the box from the caption, clicks, the four looks, the appear fade, the glow strip,
// the hover sound and the shared fonts' life.
#include "frontend/widgets/menu_button.h"

#include "widget_fixture.h"

#include <memory>

namespace {

using namespace widgets_test;
using Button = std::unique_ptr<MenuButton>;

// With no caption given, the button takes its text from the captions file under its own name, so
// Make("Wide") reads AAAAAAAAAA.
Button Make(const char* name, const char16_t* caption = nullptr) { return std::make_unique<MenuButton>(name, caption); }

// The fixture empties the channel list in TearDown, so a test counts from zero.
size_t Plays() { return PlayingChannels.size(); }

TEST_F(WidgetTest, TheBoxSurroundsTheCaptionAndItsEdgesAreOutside) {
    Button b = Make("Wide");  // 100 pixels of caption centred at (400, 300), cells 20 high
    EXPECT_EQ(b->text.substr(0, 10), u"AAAAAAAAAA");
    EXPECT_EQ(b->boxLeft, 350);
    EXPECT_EQ(b->boxRight, 450);
    EXPECT_EQ(b->boxTop, 290);
    EXPECT_EQ(b->boxBottom, 310);
    // Each edge is probed on both sides while the other coordinate stays at the centre: on the
    // left 350 misses and 351 hits, on the right 449 hits and 450 misses.
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {{350, 300, false}, {351, 300, true}, {449, 300, true}, {450, 300, false},
                 {400, 290, false}, {400, 291, true}, {400, 309, true}, {400, 310, false}};
    for (const Case& c : cases) EXPECT_EQ(b->HitTest(c.x, c.y), c.inside) << c.x << "," << c.y;
    platform::gfx::Point centre;
    b->GetCenter(&centre);
    EXPECT_EQ(centre.x, 400);
    EXPECT_EQ(centre.y, 300);
}

TEST_F(WidgetTest, AnOddWidthTruncatesBothSidesTowardZero) {
    Button b = Make("Narrow", u"Ai");  // 14 pixels at x 100: 93 .. 107
    EXPECT_EQ(b->boxLeft, 93);
    EXPECT_EQ(b->boxRight, 107);
    Button c = Make("Narrow", u"i");  // 4 pixels: 98 .. 102
    EXPECT_EQ(c->boxLeft, 98);
    EXPECT_EQ(c->boxRight, 102);
}

TEST_F(WidgetTest, MissingSettingsGiveTheDocumentedDefaults) {
    // Both files must change before Make, because the button takes its settings and caption when
    // it is constructed. The captions file still exists but has no entry for "Wide", so this
    // covers a missing key rather than a missing file.
    std::filesystem::remove(dir.path() / "Data/Config/MenuButtons.ini");
    WriteCaptions(u"[Buttons]\r\nOther=X\r\n");
    Button b = Make("Wide");
    EXPECT_EQ(b->text, u"PLAY");
    EXPECT_EQ(b->centreX, 600);
    EXPECT_EQ(b->centreY, 600);
    EXPECT_DOUBLE_EQ(b->appearSpeed, 1.0);
    EXPECT_DOUBLE_EQ(b->glowSpeed, 1.0);
    // A caption passed in wins even though the file has no entry for the name.
    Button given = Make("Wide", u"AA");
    EXPECT_EQ(given->text, u"AA");
}

TEST_F(WidgetTest, AClickIsADownAndAnUpBothInsideAnEnabledActiveButton) {
    struct Case {
        const char* what;
        bool enabled, active;
        int downX, upX;
        bool pressed, click;
    } cases[] = {
        {"inside, inside", true, true, 400, 410, true, true},
        {"inside, outside", true, true, 400, 460, true, false},
        {"outside, inside", true, true, 460, 400, false, false},
        {"disabled", false, true, 400, 400, false, false},
        {"inactive", true, false, 400, 400, false, false},
    };
    // One button serves all the rows, so a press left over from one row would spoil the next; the
    // last check in the loop rules that out.
    Button b = Make("Wide");
    for (const Case& c : cases) {
        b->enabled = c.enabled;
        b->active = c.active;
        EXPECT_EQ(b->MouseDown(c.downX, 300), c.pressed) << c.what;
        // In the second row the button goes down at 400 and up at 460, past the right edge at 450:
        // no click is reported, yet the press is dropped.
        EXPECT_EQ(b->MouseUp(c.upX, 300), c.click) << c.what;
        EXPECT_FALSE(b->pressed) << c.what;
    }
}

TEST_F(WidgetTest, TheLookFollowsTheFlagsAndThePointer) {
    struct Case {
        const char* what;
        bool enabled, active, press;
        int pointerX;
        uint32_t colour;
    } cases[] = {
        {"idle", true, true, false, 10, kNormal},
        {"hovered", true, true, false, 400, kHover},
        {"pressed over it", true, true, true, 400, kPressed},
        {"pressed, pointer gone", true, true, true, 10, kPressed},
        {"disabled", false, true, false, 400, kDisabled},
        {"inactive under the pointer", true, false, false, 400, kNormal},
    };
    for (const Case& c : cases) {
        // A fresh button for each row keeps the flags and the press of one look out of the next.
        // It has not been Reset, so it draws at full alpha and the exact font colour can be
        // compared.
        Button b = Make("Wide");
        b->enabled = c.enabled;
        b->active = c.active;
        if (c.press) {
            ASSERT_TRUE(b->MouseDown(400, 300));
        }
        Floor();
        b->Draw(c.pointerX, 300, 0, 0, false);
        // The pixel lies in the first glyph, which spans x 350 to 359, and in the filled top half
        // of the cell, y 290 to 299.
        EXPECT_EQ(Px(355, 295), c.colour) << c.what;
    }
}

TEST_F(WidgetTest, TheOffsetMovesTheDrawingButNotTheBox) {
    Button b = Make("Wide");
    Floor();
    b->Draw(400, 300, 30, -100, false);  // the pointer is tested against the box as it stands
    // The sample point (355, 295) moved by (30, -100) is (385, 195). The caption is now drawn
    // around y 200, far from the pointer at y 300, so the hover look can only come from the
    // unmoved box.
    EXPECT_EQ(Px(385, 195), kHover);
    EXPECT_EQ(Px(355, 295), kFloor);
}

TEST_F(WidgetTest, AfterResetTheButtonFadesInAtTwoThirdsOfItsSpeed) {
    Button b = Make("Wide");
    // Spoil the position and both flags first, so that the checks after Reset prove it restores
    // them; 400 is the Xpos from the settings.
    b->centreX = 120;
    b->enabled = false;
    b->active = false;
    b->Reset();
    EXPECT_EQ(b->centreX, 400);
    EXPECT_TRUE(b->enabled);
    EXPECT_TRUE(b->active);
    EXPECT_EQ(b->colour >> 24, 0u);
    // SpeedApear is 3 and UiFrameTime is 1, so two thirds of the speed adds 2 to the alpha in each
    // draw.
    const double expected[] = {2.0, 4.0, 6.0};
    for (double e : expected) {
        b->Draw(0, 0, 0, 0, false);
        EXPECT_DOUBLE_EQ(b->appearAlpha, e);
        EXPECT_EQ(b->colour >> 24, uint32_t(e));
    }
    // 200 more steps of 2 would carry the alpha from 6 to 406, so this checks that it stops at
    // 255.
    for (int i = 0; i < 200; ++i) b->Draw(0, 0, 0, 0, false);
    EXPECT_DOUBLE_EQ(b->appearAlpha, 255.0);
}

TEST_F(WidgetTest, GlowRisesOnlyForAnEnabledActiveUnpressedButtonUnderThePointer) {
    Button b = Make("Wide");
    b->Draw(400, 300, 0, 0, true);
    // The glow speed is 10 at a frame time of 1, so two draws give 20, which is 0x14 in the alpha
    // byte of the glow colour.
    b->Draw(400, 300, 0, 0, true);
    EXPECT_DOUBLE_EQ(b->glowLevel, 20.0);
    EXPECT_EQ(b->glowColour, 0x14FFFFFFu);
    b->Draw(400, 300, 0, 0, false);  // glow off
    EXPECT_DOUBLE_EQ(b->glowLevel, 10.0);
    b->MouseDown(400, 300);
    // While the button is held down the glow falls, although the pointer is inside and the glow is
    // asked for; the draw after this one shows that it stops at zero.
    b->Draw(400, 300, 0, 0, true);
    EXPECT_DOUBLE_EQ(b->glowLevel, 0.0);
    b->Draw(400, 300, 0, 0, true);
    EXPECT_DOUBLE_EQ(b->glowLevel, 0.0);
    // Letting go outside the box ends the press without a click, and the glow may rise again.
    b->MouseUp(0, 0);
    for (int i = 0; i < 40; ++i) b->Draw(400, 300, 0, 0, true);
    EXPECT_DOUBLE_EQ(b->glowLevel, 255.0);
}

TEST_F(WidgetTest, AWideButtonGlowsEveryFifteenPixelsAndAtItsRightEdge) {
    Button b = Make("Wide");  // box 350 .. 450
    // 30 draws at 10 each pass 255, so the glow is at full strength. The floor is painted
    // afterwards to wipe what these draws left behind.
    for (int i = 0; i < 30; ++i) b->Draw(400, 300, 0, 0, true);
    Floor();
    b->Draw(400, 300, 0, 0, true);
    // The 2 by 2 glow centred on x covers the pixels x - 1 and x of the caption's centre line.
    const std::vector<std::pair<int, int>> expected = {{349, 350}, {364, 365}, {379, 380}, {394, 395},
                                                       {409, 410}, {424, 425}, {439, 440}, {449, 450}};
    // Glows are centred at 350, 365 and so on to 440; the next step, 455, would pass the right
    // edge, so the last one sits on 450 itself. Row 300 is free of text because the glyphs end at
    // row 299.
    EXPECT_EQ(BrightRuns(300), expected);
    EXPECT_EQ(BrightRuns(330), (std::vector<std::pair<int, int>>{}));
}

TEST_F(WidgetTest, ANarrowButtonGlowsOnceAtItsCentre) {
    Button b = Make("Narrow");  // 10 pixels at (100, 100)
    for (int i = 0; i < 30; ++i) b->Draw(100, 100, 0, 0, true);
    Floor();
    // The offset (5, 50) moves the centre from (100, 100) to (105, 150), so the glow covers pixels
    // 104 and 105 of row 150. The pointer stays at the unmoved box.
    b->Draw(100, 100, 5, 50, true);
    EXPECT_EQ(BrightRuns(150), (std::vector<std::pair<int, int>>{{104, 105}}));
}

TEST_F(WidgetTest, WithoutTheGlowPictureButtonsDrawAndClickWithoutGlow) {
    // The picture has to go before the first button is made, since that is when the shared glow is
    // loaded.
    WriteGlow(false);
    Button b = Make("Wide");
    EXPECT_EQ(ButtonGlow.texture, nullptr);
    EXPECT_FALSE(platform::RecordedMessageBoxes().empty());
    for (int i = 0; i < 30; ++i) b->Draw(400, 300, 0, 0, true);
    Floor();
    b->Draw(400, 300, 0, 0, true);
    EXPECT_TRUE(BrightRuns(300).empty());
    EXPECT_EQ(Px(355, 295), kHover);
    EXPECT_TRUE(b->MouseDown(400, 300));
    EXPECT_TRUE(b->MouseUp(400, 300));
}

TEST_F(WidgetTest, TheHoverSoundPlaysOncePerEntry) {
    Button b = Make("Wide");
    // The pointer enters at step 1, moves inside at steps 2 and 3, stays out at steps 4 and 5 and
    // enters again at step 6, which alone adds the second sound.
    const int path[] = {10, 400, 410, 420, 10, 10, 400};
    const size_t plays[] = {0, 1, 1, 1, 1, 1, 2};
    for (size_t i = 0; i < std::size(path); ++i) {
        b->Draw(path[i], 300, 0, 0, false);
        EXPECT_EQ(Plays(), plays[i]) << "step " << i;
    }
}

TEST_F(WidgetTest, DisabledOrInactiveButtonsStaySilent) {
    Button off = Make("Wide");
    off->enabled = false;
    Button idle = Make("Narrow");
    idle->active = false;
    for (int i = 0; i < 3; ++i) {
        off->Draw(400, 300, 0, 0, true);
        idle->Draw(100, 100, 0, 0, true);
    }
    EXPECT_EQ(Plays(), 0u);
    EXPECT_FALSE(idle->hovered);
}

TEST_F(WidgetTest, TheFontsLiveFromTheFirstButtonToTheLast) {
    EXPECT_EQ(LivingButtons, 0);
    Button a = Make("Wide");
    Button b = Make("Narrow");
    EXPECT_EQ(LivingButtons, 2);
    ASSERT_NE(ButtonFont.page.texture, nullptr);
    ASSERT_NE(ButtonFontPressed.page.texture, nullptr);
    ASSERT_NE(ButtonGlow.texture, nullptr);
    // One button is still alive, so the shared fonts must stay; only the end of the last one
    // releases them and the glow.
    a.reset();
    EXPECT_NE(ButtonFont.page.texture, nullptr);
    b.reset();
    EXPECT_EQ(LivingButtons, 0);
    EXPECT_EQ(ButtonFont.page.texture, nullptr);
    EXPECT_EQ(ButtonFontDisabled.page.texture, nullptr);
    EXPECT_EQ(ButtonFontHover.page.texture, nullptr);
    EXPECT_EQ(ButtonFontPressed.page.texture, nullptr);
    EXPECT_EQ(ButtonGlow.texture, nullptr);
    Button again = Make("Wide");  // leaving play for the menu loads them afresh
    EXPECT_NE(ButtonFont.page.texture, nullptr);
    // The box depends on the glyph widths, so getting 350 again shows that the font's metrics came
    // back along with its textures.
    EXPECT_EQ(again->boxLeft, 350);
}

}  // namespace
