// The frame's game time cut into update steps, the list pass and the removal rules, and the
// level-complete test after each step.
#include "scene_fixture.h"

namespace {

using scenetest::Deleted;
using scenetest::Events;
using scenetest::Probe;
using scenetest::SceneTest;

// Follows a frame's time from GameFrameTime through CutSteps into the steps that Update runs, each
// with its own length published in StepTime. The list pass, the removal rules and the step cutting
// are static functions and are tested directly; the camera, the pass order and level completion go
// through a whole Update. Objects read StepTime rather than the frame time, which is why several
// tests check it next to the result.
TEST_F(SceneTest, FrameTimeIsCutIntoStepsOfAtMostOne) {
    struct Case {
        double t;
        std::vector<double> steps;
    };
    // A frame of 0 still gives one step, so the passes run while paused. A whole number such as
    // 2.0 leaves no extra step of 0 at the end.
    const Case cases[] = {{0.0, {0.0}},           {0.3, {0.3}},
                          {1.0, {1.0}},           {2.5, {1.0, 1.0, 0.5}},
                          {6.0, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}}, {2.0, {1.0, 1.0}}};
    for (const Case& c : cases) {
        const std::vector<double> steps = GameScene::CutSteps(c.t);
        ASSERT_EQ(steps.size(), c.steps.size()) << c.t;
        for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], c.steps[i], 1e-12) << c.t << " step " << i;
    }
    // A rest of about 1e-7 becomes a step of its own; it is neither dropped nor added to the step
    // before.
    const std::vector<double> tiny = GameScene::CutSteps(1.0000001);
    ASSERT_EQ(tiny.size(), 2u);
    EXPECT_EQ(tiny[0], 1.0);
    EXPECT_GT(tiny[1], 0.0);
    EXPECT_LT(tiny[1], 1e-6);
}

TEST_F(SceneTest, UpdateRunsTheStepsWithTheirOwnStepTime) {
    // The camera pass runs in every step: a camera far from its target moves 6.9 per whole step.
    scene.hero = new Hero;
    scene.hero->posx = 1200.0;  // the target is the right bound, 800
    scene.hero->y = 300.0;
    GameFrameTime = 2.5;
    scene.Update();
    // 6.9 + 6.9 + 3.45 = 17.25, which comes out only if the camera moves by each step's own
    // length.
    EXPECT_NEAR(CameraX, 6.9 * 2.5, 1e-9);
    EXPECT_EQ(StepTime, 0.5);  // the last step's length stays published
    // Paused: one step of 0 moves nothing.
    GameFrameTime = 0.0;
    scene.Update();
    EXPECT_NEAR(CameraX, 6.9 * 2.5, 1e-9);
    EXPECT_EQ(StepTime, 0.0);
}

TEST_F(SceneTest, EveryStepRunsThePassesInTheirOrder) {
    // The observer below captures nothing, so what it records has to live in static storage. Both
    // vectors are cleared because statics keep their contents if the test is repeated.
    static std::vector<std::string> seen;
    static std::vector<double> stepTimes;
    seen.clear();
    stepTimes.clear();
    GameScene::passObserver = [](const char* pass) {
        seen.emplace_back(pass);
        stepTimes.push_back(StepTime);
    };
    const std::vector<std::string> order = {
        "UpdateHeroDeath", "UpdateHero",     "UpdateCamera",   "UpdateMonsters",   "UpdateCorpses",
        "UpdateHoles",     "UpdateGems",     "UpdateExits",    "UpdateTeleports",  "UpdatePointers",
        "UpdateRespawns",  "UpdateBonuses",  "UpdateItems",    "UpdateFakeHeroes", "UpdateTraps",
        "UpdateBombs",     "UpdateEscapeLadders", "UpdateMessages", "Effects"};
    scene.effects = new EffectsManager;
    GameFrameTime = 2.5;
    scene.Update();
    // The hook is static and would go on recording in later tests if it were left set.
    GameScene::passObserver = nullptr;
    // Three steps of 19 passes make 57 entries: the first 38 belong to the two whole steps, the
    // last 19 to the step of 0.5.
    ASSERT_EQ(seen.size(), 3 * order.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], order[i % order.size()]) << i;
        EXPECT_EQ(stepTimes[i], i < 2 * order.size() ? 1.0 : 0.5) << i;
    }
}

TEST_F(SceneTest, ListPassUpdatesThenAdvancesEachObjectInOrder) {
    SceneList list{new Probe("a"), new Probe("b")};
    StepTime = 0.5;
    // Set on purpose before the pass: the expected ".advance" events show that the pass clears the
    // flag before it draws.
    FreezeAnimations = 1;
    GameScene::RunListPass(list);
    // Each object is updated and drawn before the next one is touched, so "b" updates after "a"
    // has already advanced.
    const std::vector<std::string> expected = {"a.update@0.500000", "a.advance", "b.update@0.500000", "b.advance"};
    EXPECT_EQ(Events, expected);
    GameScene::DeleteAll(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Deleted, 2);
}

TEST_F(SceneTest, RemovalKeepsTheOrderOfTheRest) {
    struct ObjectState {
        int finished;
        double fade;
    };
    // Objects 1, 3 and 4 are finished, and only 1 and 4 have also faded to 0. Object 2 has fade 0
    // but is unfinished, so it stays under both rules.
    const ObjectState states[] = {{0, 1.0}, {1, 0.0}, {0, 0.0}, {1, 0.5}, {1, 0.0}, {0, 1.0}};
    // Removal deletes the objects, so each rule needs a fresh list.
    auto make = [&] {
        SceneList list;
        for (int i = 0; i < 6; ++i) {
            auto* p = new Probe(std::to_string(i));
            p->finished = states[i].finished;
            p->fade = states[i].fade;
            list.push_back(p);
        }
        return list;
    };
    auto names = [](const SceneList& list) {
        std::string out;
        for (GameObject* o : list) out += static_cast<Probe*>(o)->name;
        return out;
    };
    SceneList finished = make();
    GameScene::RemoveFinished(finished, false);
    EXPECT_EQ(names(finished), "025");
    EXPECT_EQ(Deleted, 3);
    GameScene::DeleteAll(finished);

    Deleted = 0;
    SceneList faded = make();
    GameScene::RemoveFinished(faded, true);
    // Finished but not yet faded to exactly 0 stays.
    EXPECT_EQ(names(faded), "0235");
    EXPECT_EQ(Deleted, 2);
    GameScene::DeleteAll(faded);
}

TEST_F(SceneTest, LevelIsCompleteWhenTheExitAnimationEndsExactly) {
    struct Case {
        int finished;
        int exiting;
        double frame;
        int complete;
    };
    // The exit animation has 9 frames and must stand at 9.0 exactly; 8.999 is not enough. A
    // finished hero doesn't complete the level even at the last frame.
    const Case cases[] = {{0, 1, 9.0, 1}, {0, 1, 8.999, 0}, {0, 0, 9.0, 0}, {1, 1, 9.0, 0}};
    for (const Case& c : cases) {
        SetUp();
        // SetUp leaves the hero of the row before in place, so he is deleted here before the new
        // one takes over the pointer.
        delete scene.hero;
        scene.hero = new Hero;
        scene.hero->finished = c.finished;
        scene.hero->exiting = static_cast<uint8_t>(c.exiting);
        scene.hero->anims[Hero::ExitAnim].NumFrames = 9;
        scene.hero->anims[Hero::ExitAnim].Frame = c.frame;
        GameFrameTime = 1.0;
        scene.Update();
        EXPECT_EQ(LevelComplete, c.complete) << c.finished << c.exiting << c.frame;
    }
}

}  // namespace
