// The scene's three drawing layers: which lists each draws, in which order, and the fade over play.
#include "scene_fixture.h"

namespace {

using scenetest::Events;
using scenetest::Probe;
using scenetest::ProbeHero;
using scenetest::SceneTest;

// Puts one named probe into each object list but the message letters, adds a probe hero, and
// compares the names each DrawOnly call records with the order expected of that layer. Layer()
// empties the log and zeroes FreezeAnimations first, so a ".render" event shows that the scene
// raised the flag itself before drawing. The fade test needs no scene, since PlayFadeAlpha works
// from its argument alone.
class DrawLayers : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The probes are matched to the lists by index alone, so these names have to stay in the
        // numbering order of the list constants.
        const char* names[kObjectListCount] = {"rip",  "monster", "corpse", "gem",   "pointer",
                                               "exit", "tpin",    "tpout",  "bonus", "item",
                                               "fake", "trap",    "bomb",   "ladder", "letter"};
        for (int i = 0; i < kObjectListCount; ++i)
            if (i != kMessageLetterList) scene.lists[i].push_back(new Probe(names[i]));
        scene.hero = new ProbeHero;
        scene.hero->fade = 1.0;
    }
    std::vector<std::string> Layer(int layer) {
        Events.clear();
        FreezeAnimations = 0;
        scene.DrawOnly(layer);
        EXPECT_EQ(FreezeAnimations, 1);
        return Events;
    }
};

TEST_F(DrawLayers, PickupsThenActorsInTheirOrder) {
    const std::vector<std::string> pickups = {"pointer.render", "bonus.render", "gem.render",
                                              "item.render",    "fake.render",  "bomb.render"};
    EXPECT_EQ(Layer(1), pickups);
    const std::vector<std::string> actors = {"ladder.render",  "exit.render", "tpin.render",
                                             "tpout.render",   "monster.render", "corpse.render",
                                             "hero.render",    "trap.render", "rip.render"};
    EXPECT_EQ(Layer(0), actors);
    EXPECT_TRUE(Layer(2).empty());
    EXPECT_TRUE(Layer(3).empty());
    EXPECT_TRUE(Layer(-1).empty());
}

TEST_F(DrawLayers, ADeadHeroIsDrawnUntilHeHasFadedOut) {
    struct Case {
        int finished;
        double fade;
        bool drawn;
    };
    // Neither condition hides him by itself: unfinished at fade 0 is drawn, and so is finished at
    // 0.3. Only both together drop him.
    const Case cases[] = {{0, 1.0, true}, {0, 0.0, true}, {1, 0.3, true}, {1, 0.0, false}};
    for (const Case& c : cases) {
        scene.hero->finished = c.finished;
        scene.hero->fade = c.fade;
        const std::vector<std::string> drawn = Layer(0);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "hero.render"), c.drawn ? 1 : 0)
            << c.finished << " " << c.fade;
    }
}

TEST(PlayFade, AlphaOfTheBlackFill) {
    struct Case {
        double percent;
        int alpha;
    };
    // The share of black is scaled to 255 and cut to a whole number: 50 percent gives 127.5, so
    // 127, and 99 gives 2.55, so 2. Inputs beyond 0 to 100 are held at the ends.
    const Case cases[] = {{100.0, 0}, {0.0, 255}, {50.0, 127}, {99.0, 2}, {120.0, 0}, {-10.0, 255}};
    for (const Case& c : cases) EXPECT_EQ(PlayFadeAlpha(c.percent), c.alpha) << c.percent;
}

}  // namespace
