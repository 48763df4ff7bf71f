// The hero's movement on small levels: running, ice, walls and edges, ladders, bars, falling,
// teleport pads and the exit.
#include "game/hero/play_fixture.h"

#include "game/world/game_globals.h"
#include "game/world/tile_grids.h"

namespace {

using namespace playtest;

struct MoveCase {
    const char* name;
    std::vector<std::string> rows;
    // Keys held one after the other, each for its number of steps of 1.0.
    std::vector<std::pair<int, int>> keys;
    double x;
    double groundY;
    int onLadder;
    int onHBar;
};

class HeroMovement : public PlayFixture, public ::testing::WithParamInterface<MoveCase> {};

const std::vector<std::string> kLadderLevel = {
    "........",
    "..H.....",
    "..H.....",
    ".PH.....",
    "########",
};

const std::vector<std::string> kBarLevel = {
    "..........",
    ".P-----...",
    "##........",
    "..........",
    "..........",
    "##########",
};

TEST_P(HeroMovement, EndsWhereExpected) {
    const MoveCase& c = GetParam();
    Build(c.rows);
    SkipAppear();
    for (auto [key, steps] : c.keys) {
        if (key) Hold(key, steps);
        else Steps(steps);
    }
    EXPECT_DOUBLE_EQ(hero().posx, c.x);
    EXPECT_DOUBLE_EQ(hero().posy_ground, c.groundY);
    EXPECT_DOUBLE_EQ(hero().y, c.groundY - 20);
    EXPECT_EQ(hero().OnLadder, c.onLadder);
    EXPECT_EQ(hero().OnHBar, c.onHBar);
    EXPECT_EQ(hero().OnGround, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroMovement,
    ::testing::Values(
        // 2 pixels per time unit on brick, 4 on ice.
        MoveCase{"RunsOnBrick", {"..........", ".P........", "##########"}, {{kKeyRight, 10}}, 80, 80, 0, 0},
        MoveCase{"RunsFasterOnIce", {"..........", ".P........", "~~~~~~~~~~"}, {{kKeyRight, 10}}, 100, 80, 0, 0},
        MoveCase{"StopsAtTheCentreBeforeAWall", {"..........", ".P....#...", "##########"}, {{kKeyRight, 200}}, 220,
                 80, 0, 0},
        MoveCase{"StopsAtTheLeftEdge", {"..........", "..P.......", "##########"}, {{kKeyLeft, 200}}, 20, 80, 0, 0},
        MoveCase{"StopsAtTheRightEdge", {"", "......................................P.", std::string(40, '#')},
                 {{kKeyRight, 200}}, 1580, 80, 0, 0},
        // Up the ladder to its top, where more up does nothing.
        MoveCase{"ClimbsToTheLadderTop", kLadderLevel, {{kKeyRight, 20}, {kKeyUp, 60}}, 100, 40, 0, 0},
        MoveCase{"UpOnTheLadderTopDoesNothing", kLadderLevel, {{kKeyRight, 20}, {kKeyUp, 60}, {kKeyUp, 30}}, 100, 40,
                 0, 0},
        // Down from the top: one pixel into the ladder, then 2 per step.
        MoveCase{"StepsIntoTheLadderFromItsTop", kLadderLevel, {{kKeyRight, 20}, {kKeyUp, 60}, {kKeyDown, 1}}, 100,
                 41, 1, 0},
        MoveCase{"DescendsFromTheLadderTop", kLadderLevel, {{kKeyRight, 20}, {kKeyUp, 60}, {kKeyDown, 11}}, 100, 61,
                 1, 0},
        // Down to the foot: his feet stop on the floor's line, still in the ladder's cell.
        MoveCase{"StopsAtTheLadderFoot", kLadderLevel, {{kKeyRight, 20}, {kKeyUp, 10}, {kKeyDown, 100}}, 100, 160, 1,
                 0},
        MoveCase{"StaysOnTheLadderOnePixelAboveItsFoot", kLadderLevel,
                 {{kKeyRight, 20}, {kKeyUp, 10}, {kKeyDown, 9}, {0, 5}}, 100, 158, 1, 0},
        // Hanging from the bar and moving along it.
        MoveCase{"HangsAndMovesAlongTheBar", kBarLevel, {{kKeyRight, 40}}, 140, 80, 0, 1},
        // Off the bar's end he falls onto the floor.
        // A faller is pulled to his column's centre.
        MoveCase{"FallsOffTheBarEnd", kBarLevel, {{kKeyRight, 110}, {0, 40}}, 300, 200, 0, 0},
        MoveCase{"DropsFromTheBar", kBarLevel, {{kKeyRight, 40}, {kKeyDown, 1}, {0, 40}}, 140, 200, 0, 0},
        MoveCase{"StaysOnTheBarAboveSolidGround",
                 {"..........", ".P-----...", "##.#......", "..........", "..........", "##########"},
                 {{kKeyRight, 40}, {kKeyDown, 5}, {0, 10}}, 140, 80, 0, 1},
        // Walking off a ledge: down to the first floor.
        MoveCase{"FallsToTheFloorBelow", {"..........", ".P........", "##........", "..........", "##########"},
                 {{kKeyRight, 10}, {0, 40}}, 100, 160, 0, 0},
        // An empty column falls to the bottom of the level.
        MoveCase{"FallsToTheLevelBottom", {"..........", ".P........", "##........"}, {{kKeyRight, 10}, {0, 300}},
                 100, 1200, 0, 0}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(HeroMovement, TeleportsToTheExitPad) {
    Build({"..........", ".P.u....U.", "##########"});
    SkipAppear();
    Hold(kKeyRight, 40);
    // Within 10 pixels of the pad's centre he is taken in and set on its centre.
    ASSERT_EQ(hero().InTeleport, 1);
    ASSERT_EQ(hero().TeleportArrivalPending, 1);
    Steps(40);
    // Vanished, then set on the exit pad; the pad's own pass shows him there.
    EXPECT_DOUBLE_EQ(hero().posx, 340);
    EXPECT_DOUBLE_EQ(hero().posy_ground, 80);
    EXPECT_EQ(hero().InTeleport, 1);
    // The reappearance runs the animation back to frame 0, which ends the sequence.
    hero().TeleportArrivalPending = 0;
    hero().teleportAnim.Frame = 15;
    Steps(40);
    EXPECT_EQ(hero().InTeleport, 0);
    Hold(kKeyRight, 5);
    EXPECT_DOUBLE_EQ(hero().posx, 350);
}

TEST_F(HeroMovement, TeleportWithoutExitPadLeavesHimVanished) {
    Build({"..........", ".P.u......", "##########"});
    SkipAppear();
    Hold(kKeyRight, 40);
    Steps(100);
    Hold(kKeyRight, 20);
    EXPECT_EQ(hero().InTeleport, 1);
    EXPECT_DOUBLE_EQ(hero().posx, 140);
}

struct ExitCase {
    const char* name;
    char exitTile;
    int gemsLeft;
    bool exits;
};

class HeroExit : public PlayFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(HeroExit, TakesOnlyAnOpenExitWithNoGemLeft) {
    const ExitCase& c = GetParam();
    Build({"..........", std::string(".P.") + c.exitTile + "......", "##########"});
    GemsLeft = c.gemsLeft;
    // The exit object keeps its cell; here the cell is set as the opened exit shows it.
    LevelGrid[GridIndex(3, 1)] = c.exitTile == 'E' ? tile::Exit : tile::KeyExit;
    SkipAppear();
    Hold(kKeyRight, 38);
    EXPECT_EQ(hero().exiting, c.exits ? 1 : 0);
    if (c.exits) {
        // He is pulled to the exit's centre and holds there.
        Hold(kKeyRight, 20);
        EXPECT_DOUBLE_EQ(hero().posx, 140);
        EXPECT_EQ(HeroExiting, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroExit,
                         ::testing::Values(ExitCase{"Open", 'E', 0, true}, ExitCase{"GemsLeft", 'E', 1, false},
                                           ExitCase{"KeyExitClosed", 'D', 0, false}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

TEST_F(HeroMovement, AZeroStepChangesNothing) {
    Build({"..........", ".P........", "##########"});
    SkipAppear();
    Press(kKeyRight);
    const Hero before = hero();
    Step(0.0);
    Release(kKeyRight);
    EXPECT_EQ(hero().posx, before.posx);
    EXPECT_EQ(hero().anims[Hero::RunRight].Frame, before.anims[Hero::RunRight].Frame);
    EXPECT_EQ(hero().movingRight, before.movingRight);
}

TEST_F(HeroMovement, TheResetClearsTheCheatAndTheCursorAndWaitsForACommand) {
    Build({"..........", ".P........", "##########"});
    SkipAppear();
    Hold(kKeyRight, 1);
    EXPECT_EQ(HeroWaiting, 0);
    Invulnerable = 1;
    CursorVisible = 1;
    hero().Reset(3, 1);
    EXPECT_EQ(Invulnerable, 0);
    EXPECT_EQ(CursorVisible, 0);
    EXPECT_EQ(HeroWaiting, 1);
    EXPECT_EQ(hero().appearing, 1);
    EXPECT_DOUBLE_EQ(hero().posx, 140);
    EXPECT_DOUBLE_EQ(hero().posy_ground, 80);
    // The collision box: the half width each side, from the box height above the feet to 2
    // pixels above them.
    EXPECT_EQ(hero().boxLeft, 130);
    EXPECT_EQ(hero().boxRight, 150);
    EXPECT_EQ(hero().boxTop, 44);
    EXPECT_EQ(hero().boxBottom, 78);
}

TEST_F(HeroMovement, AppearsFor45UnitsThenPlaysTheAppearAnimation) {
    Build({"..........", ".P........", "##########"});
    Press(kKeyRight);
    Steps(45);
    EXPECT_EQ(hero().appearing, 1);
    EXPECT_DOUBLE_EQ(hero().anims[Hero::AppearAnim].Frame, 0.0);
    EXPECT_DOUBLE_EQ(hero().posx, 60);
    Steps(1);
    EXPECT_GT(hero().anims[Hero::AppearAnim].Frame, 0.0);
    // The appear animation (8 frames at 0.5) reaches its last frame; in the next step he takes
    // commands again.
    Steps(13);
    EXPECT_EQ(hero().appearing, 1);
    EXPECT_DOUBLE_EQ(hero().posx, 60);
    Steps(1);
    Release(kKeyRight);
    EXPECT_EQ(hero().appearing, 0);
    EXPECT_DOUBLE_EQ(hero().posx, 62);
    EXPECT_EQ(HeroWaiting, 0);
}

}  // namespace
