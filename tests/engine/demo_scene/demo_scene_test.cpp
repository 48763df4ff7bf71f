// A small scene from the demo game directory, drawn headless and compared with its golden frame:
// the turning wheel of the test sheet, lines of text in the demo fonts and a burst of sparks.
#include "engine/core/settings.h"
#include "engine/drawable/sprite.h"
#include "engine/effects/effect_list.h"
#include "engine/font/bitmap_font.h"
#include "engine/renderer/renderer.h"
#include "platform/gfx/font.h"
#include "platform/os/message_box.h"
#include "support/golden.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(DemoScene, SpriteTextAndEffectsMatchTheGoldenFrame) {
    testsupport::ScopedCwd cwd(testsupport::GameDir());
    FullScreen = 0;
    BrightnessPercent = 100.0;
    // The frame-rate font is never drawn here: the built-in one keeps the tests off the installed fonts.
    platform::gfx::testing::SetSystemFontsEnabled(false);
    ASSERT_EQ(MainRenderer.InitD3D(800, 600, 32, 1), 0);
    platform::ClearRecordedMessageBoxes();
    Sprite scene;

    FrameStrip wheel, spark;
    AnimDesc wheelAnim, sparkAnim;
    ASSERT_EQ(scene.LoadFrameStrip(&wheel, "data\\test\\sprite.dds"), 0);
    ASSERT_EQ(scene.LoadFrameStrip(&spark, "data\\test\\spark.dds"), 0);
    ASSERT_EQ(scene.LoadAnimDesc(&wheelAnim, "SPRITE", "Wheel", "data\\test\\sprite.ini"), 0);
    ASSERT_EQ(scene.LoadAnimDesc(&sparkAnim, "SPRITE", "Spark", "data\\test\\sprite.ini"), 0);
    ASSERT_EQ(wheel.pages.size(), 2u);

    BitmapFont title, button, number;
    ASSERT_EQ(title.Load("data\\menu\\fonts\\title_font.dds", "data\\menu\\fonts\\title_font.ufpt"), 0);
    ASSERT_EQ(button.Load("data\\menu\\fonts\\button_font_hover.dds", "data\\menu\\fonts\\button_font.ufpt"), 0);
    ASSERT_EQ(number.Load("Data\\Game\\Interface\\Font_Num.dds", "data\\game\\interface\\num.ufpt"), 0);
    EXPECT_TRUE(platform::RecordedMessageBoxes().empty());

    scene.BeginScene();
    scene.Clear(0xFF1C2838u);
    // The wheel through all eight frames, advancing a frame per draw as the animation plays.
    AnimDesc playing = wheelAnim;
    for (int i = 0; i < 8; ++i)
        scene.DrawAnimFrame(wheel, &playing, 120 + 80 * i, 200, 4.0, 1, 1, -1, 0, 1, 1, 0xFFFFFFFFu, nullptr, nullptr,
                            nullptr, 0.0f, 0, nullptr);
    const float big[2] = {2.5f, 2.5f};
    AnimDesc turned = wheelAnim;
    turned.Frame = 3;
    scene.DrawAnimFrame(wheel, &turned, 600, 420, 0.0, 1, 1, -1, 0, 1, 1, 0xFFFFFFFFu, nullptr, big, nullptr, 0.4f, 1,
                        nullptr);

    title.DrawText(u"Dunforge 2", 400, 70, 1.0, 0, 1, 0xFFFFFFFFu);
    button.DrawText(u"Příliš žluťoučký kůň\r\n", 400, 300, 1.0, 0, 1, 0xFFFFFFFFu);
    number.DrawText(u"Score 001250", 20, 570, 1.0, 0, 0, 0xFFFFFFFFu);

    // A burst: sparks flying out on a circle, growing, turning and fading as they go.
    EffectList burst;
    for (int i = 0; i < 16; ++i) {
        const double angle = i * 3.14159265358979 / 8.0;
        EffectMotion motion;
        motion.values[0] = 6.0 * std::cos(angle);
        motion.values[1] = 6.0 * std::sin(angle);
        const EffectScale scale{0.5, 0.1, 2.0, 1};
        const EffectSpin spin{angle, 0.1};
        const EffectFade fade{255.0, 6.0, -1};
        AnimDesc a = sparkAnim;
        a.Frame = i % 4;
        AddEffect(&burst, a, 250, 430, &motion, &scale, &spin, &fade, 1, 0, 0xFFFFFFFFu, nullptr);
    }
    for (int step = 0; step < 10; ++step) UpdateEffects(&burst, 1.0, 1, 1, 1, 1);
    DrawEffects(scene, &burst, spark, 0.0, 1, 1, 50.0, 0.0);
    scene.EndScene();

    std::vector<uint32_t> frame(pd3dDevice->BackBuffer(), pd3dDevice->BackBuffer() + 800 * 600);
    for (uint32_t& p : frame) p |= 0xFF000000u;
    EXPECT_TRUE(testsupport::MatchesGolden("engine/demo_scene.png", frame.data(), 800, 600));

    for (auto* strip : {&wheel, &spark})
        for (auto* page : strip->pages) page->Release();
    for (BitmapFont* f : {&title, &button, &number}) f->page.texture->Release();
    MainRenderer.Cleanup();
}

}  // namespace
