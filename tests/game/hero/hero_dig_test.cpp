// Digging beside the hero: which cells give a hole, when the hole opens, and what stops a dig.
#include "game/hero/play_fixture.h"

#include "game/holes/hole.h"
#include "game/world/game_globals.h"
#include "game/world/tile_grids.h"
#include "engine/sound/sound.h"
#include "platform/audio/audio.h"
#include "support/test_support.h"

namespace {

using namespace playtest;

struct DigCase {
    const char* name;
    char side;      // the cell beside the hero, at his height
    char below;     // the cell under it: the one dug
    bool makesHole;
};

class HeroDig : public PlayFixture, public ::testing::WithParamInterface<std::tuple<DigCase, bool>> {};

TEST_P(HeroDig, OpensAHoleOnlyAboveBrickBesideAFreeCell) {
    const auto& [c, left] = GetParam();
    // The hero stands in column 2 on concrete; the side cell is column 1 or 3.
    std::string middle = ".." "P" "..";
    std::string floor = "=====";
    const int sideColumn = left ? 1 : 3;
    middle[sideColumn] = c.side;
    floor[sideColumn] = c.below;
    Build({".....", middle, floor, "====="});
    SkipAppear();
    const TileCode before = LevelGrid[GridIndex(sideColumn, 2)];
    Hold(left ? kKeyDigLeft : kKeyDigRight, 1);
    // The dig animation runs either way.
    EXPECT_EQ(left ? hero().digLeft : hero().digRight, 1);
    EXPECT_EQ(hero().digHolePending, c.makesHole ? 1 : 0);
    Steps(40);
    if (c.makesHole) {
        ASSERT_EQ(HoleList.size(), 1u);
        EXPECT_EQ(HoleList[0].column, sideColumn);
        EXPECT_EQ(HoleList[0].row, 2);
        EXPECT_EQ(LevelGrid[GridIndex(sideColumn, 2)], tile::HoleOpen);
        EXPECT_EQ(hero().facingLeft, left ? 1 : 0);
    } else {
        EXPECT_TRUE(HoleList.empty());
        EXPECT_EQ(LevelGrid[GridIndex(sideColumn, 2)], before);
    }
    // The dig has ended and he takes commands again.
    EXPECT_EQ(hero().digLeft + hero().digRight, 0);
    EXPECT_EQ(hero().hold, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroDig,
    ::testing::Combine(::testing::Values(DigCase{"EmptyAboveBrick", '.', '#', true},
                                         DigCase{"EmptyAboveSecondBrick", '.', '%', true},
                                         DigCase{"LadderAboveBrick", 'H', '#', true},
                                         DigCase{"LookAlikeAboveBrick", ':', '#', true},
                                         DigCase{"EmptyAboveConcrete", '.', '=', false},
                                         DigCase{"EmptyAboveIce", '.', '~', false},
                                         DigCase{"EmptyAboveLadder", '.', 'H', false},
                                         DigCase{"EmptyAboveEmpty", '.', '.', false},
                                         DigCase{"EmptyAboveLookAlike", '.', ':', false},
                                         DigCase{"BrickAboveBrick", '#', '#', false},
                                         DigCase{"ConcreteAboveBrick", '=', '#', false},
                                         DigCase{"BarAboveBrick", '-', '#', false}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<DigCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Left" : "Right");
    });

class HeroDigRules : public PlayFixture {};

TEST_F(HeroDigRules, TheHoleOpensInTheStepAfterTheDigFramePasses) {
    Build({"....", "..P.", "=#==", "===="});
    SkipAppear();
    Hold(kKeyDigLeft, 1);
    // A quarter frame per step: the frame passes "DigFrame" 3 with the 13th advance, and the
    // pass after it opens the hole.
    Steps(12);
    EXPECT_TRUE(HoleList.empty());
    EXPECT_EQ(LevelGrid[GridIndex(1, 2)], tile::Brick);
    Steps(1);
    ASSERT_EQ(HoleList.size(), 1u);
    EXPECT_EQ(LevelGrid[GridIndex(1, 2)], tile::HoleOpen);
    EXPECT_EQ(hero().digHolePending, 0);
    // One dig command opens one hole: holding the key on keeps the flag, not a second hole.
    Hold(kKeyDigLeft, 30);
    EXPECT_EQ(HoleList.size(), 1u);
}

TEST_F(HeroDigRules, TheOppositeDigIsIgnoredWhileOneRuns) {
    Build({".....", "..P..", "=#=#=", "====="});
    SkipAppear();
    Hold(kKeyDigLeft, 1);
    // He holds while digging, so no command reaches him; called directly it is ignored too.
    hero().Command(Hero::kDigRight);
    EXPECT_EQ(hero().digRight, 0);
    Steps(40);
    ASSERT_EQ(HoleList.size(), 1u);
    EXPECT_EQ(HoleList[0].column, 1);
    EXPECT_EQ(LevelGrid[GridIndex(3, 2)], tile::Brick);
}

TEST_F(HeroDigRules, NothingIsDugOutsideTheLevel) {
    // At the left edge the side cell is column -1; on the bottom row the dug cell would be row 30.
    Build({"P...", "====", "===="});
    SkipAppear();
    Hold(kKeyDigLeft, 1);
    EXPECT_EQ(hero().digHolePending, 0);
    Steps(40);
    EXPECT_TRUE(HoleList.empty());

    std::vector<std::string> rows(30, "");
    rows[29] = "P...";
    Build(rows);
    SkipAppear();
    ASSERT_DOUBLE_EQ(hero().posy_ground, 1200);
    Hold(kKeyDigRight, 1);
    EXPECT_EQ(hero().digHolePending, 0);
    Steps(40);
    EXPECT_TRUE(HoleList.empty());
    PlayScene.DigHole(1, 30, 1.5, 470, true);
    PlayScene.DigHole(-1, 5, 1.5, 470, true);
    EXPECT_TRUE(HoleList.empty());
}

TEST_F(HeroDigRules, AMonsterInTheSideCellPreventsTheHole) {
    for (char monster : {'M', 'G'}) {
        Build({".....", std::string(".") + monster + "P..", "=#===", "====="});
        SkipAppear();
        Hold(kKeyDigLeft, 1);
        EXPECT_EQ(hero().digHolePending, 0) << monster;
        Steps(40);
        EXPECT_TRUE(HoleList.empty()) << monster;
    }
}

TEST_F(HeroDigRules, AClosingHoleBesideHimIsNotDug) {
    Build({".....", "..P..", "=#===", "====="});
    LevelGrid[GridIndex(1, 1)] = tile::HoleClosing;
    SkipAppear();
    Hold(kKeyDigLeft, 1);
    EXPECT_EQ(hero().digHolePending, 0);
}

}  // namespace

namespace {

bool Silent(const std::vector<int16_t>& mix) {
    for (int16_t v : mix)
        if (v != 0) return false;
    return true;
}

// Only the world's dig sound is loaded, so any sound heard is the dig.
class HeroDigSound : public playtest::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_TRUE(platform::OpenMemoryAudio());
        testsupport::ScopedCwd cwd(testsupport::GameDir());
        sounds::hero_dig = new Sound("data\\sounds\\game\\hero_dig.ogg", 4, false);
        ASSERT_TRUE(sounds::hero_dig->IsLoaded());
    }
    void TearDown() override {
        delete sounds::hero_dig;
        sounds::hero_dig = nullptr;
        PlayFixture::TearDown();
        platform::CloseAudio();
    }
};

TEST_F(HeroDigSound, PlaysOnlyForADigThatMakesAHole) {
    using namespace playtest;
    Build({".....", "..P..", "=#===", "====="});
    SkipAppear();
    Hold(kKeyDigRight, 1);  // toward concrete
    EXPECT_TRUE(Silent(platform::RenderAudioMs(30)));
    Steps(40);
    Hold(kKeyDigLeft, 1);  // toward brick
    EXPECT_FALSE(Silent(platform::RenderAudioMs(30)));
}

}  // namespace
