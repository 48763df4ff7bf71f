// The camera: its target kept inside the level's used area, its easing speed, no overshoot, the
// hero's offset from the view's centre, and the snap when a level is built.
#include "scene_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

using scenetest::SceneTest;

class Camera : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene.hero = new Hero;
        StepTime = 1.0;
    }
    void Follow(double x, double y) {
        scene.hero->posx = x;
        scene.hero->y = y;
        scene.UpdateCamera();
    }
};

TEST_F(Camera, TargetIsClampedToTheUsedArea) {
    struct Case {
        LevelArea bounds;
        double heroX, heroY;
        int targetX, targetY;
        double overshootX, overshootY;
    };
    const Case cases[] = {
        {{0, 39, 0, 29}, 1000.0, 500.0, 600, 200, 0.0, 0.0},
        {{0, 39, 0, 29}, 100.0, 50.0, 0, 0, -300.0, -250.0},
        {{0, 39, 0, 29}, 1590.0, 1190.0, 800, 600, 390.0, 290.0},
        // A used area of columns 5 to 30 and rows 3 to 20.
        {{5, 30, 3, 20}, 100.0, 100.0, 200, 120, -500.0, -320.0},
        {{5, 30, 3, 20}, 1500.0, 1100.0, 440, 240, 660.0, 560.0},
        {{5, 30, 3, 20}, 700.5, 450.7, 300, 150, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heroX << "," << c.heroY);
        LevelBounds = c.bounds;
        // A camera already on its target shows only the overshoot.
        CameraX = c.targetX;
        CameraY = c.targetY;
        Follow(c.heroX, c.heroY);
        EXPECT_EQ(CameraTargetX, c.targetX);
        EXPECT_EQ(CameraTargetY, c.targetY);
        EXPECT_NEAR(HeroViewOffsetX, c.overshootX, 1e-9);
        EXPECT_NEAR(HeroViewOffsetY, c.overshootY, 1e-9);
    }
}

TEST_F(Camera, EasesAtAQuarterOfTheRootOfTheDistanceUpTo69) {
    struct Case {
        double from;
        double heroX;
        double step;
        double expected;
    };
    const Case cases[] = {
        {0.0, 1400.0, 1.0, 6.9},                                // far: the speed limit
        {0.0, 500.0, 1.0, 0.25 * std::sqrt(100.0)},              // 100 away: 2.5
        {600.0, 500.0, 1.0, 600.0 - 0.25 * std::sqrt(500.0)},    // moving left
        {96.0, 500.0, 0.5, 96.0 + 0.5 * 0.25 * 2.0},             // 4 away, half a step
        {99.99, 500.0, 1.0, 100.0},                              // never past the target
        {100.01, 500.0, 1.0, 100.0},
        {100.0, 500.0, 1.0, 100.0},
    };
    for (const Case& c : cases) {
        CameraX = c.from;
        CameraY = 0.0;
        StepTime = c.step;
        Follow(c.heroX, 300.0);
        EXPECT_NEAR(CameraX, c.expected, 1e-9) << c.from << " toward " << c.heroX - 400;
        // The offset is the overshoot past the bound plus what the camera still lags behind.
        const double overshoot = std::max(0.0, c.heroX - 400.0 - 800.0);
        EXPECT_NEAR(HeroViewOffsetX, overshoot + CameraTargetX - CameraX, 1e-9);
    }
}

TEST_F(Camera, ALevelBuildStartsTheViewOnTheHero) {
    LevelBounds = {0, 39, 0, 29};
    CameraX = CameraY = 0.0;
    Put(20, 20, tile::HeroStart);
    scene.PopulateFromGrid();
    EXPECT_EQ(CameraTargetX, 20 * 40 + 20 - 400);
    EXPECT_EQ(CameraX, CameraTargetX);
    EXPECT_EQ(CameraY, CameraTargetY);
    EXPECT_EQ(CameraTargetY, static_cast<int>(scene.hero->y - 300));
}

}  // namespace
