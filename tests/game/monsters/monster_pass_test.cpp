// The monster pass: bomb kills with their score and corpses, the dead leaving with what they
// carried, monsters blocking each other, and gems taken up and put down.
#include "engine/core/timer.h"
#include "game/actors/climbing_monster.h"
#include "game/actors/monster_corpse.h"
#include "game/actors/stoneman.h"
#include "game/holes/hole.h"
#include "game/monsters/level_map.h"
#include "game/monsters/monster_config.h"
#include "game/objects/bomb.h"
#include "game/objects/gem.h"
#include "game/objects/trap.h"
#include "game/scene/game_scene.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "game/world/respawn_lists.h"
#include "platform/os/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using monstertest::LoadMap;

const std::vector<std::string> kFloor = {
    "..........",
    "..........",
    "##########",
    "##########",
    "##########",
};

// Puts the globals that the monster pass reads back to a known state before each test, since they
// outlive a test, while the scene is a member and so new every time. Tests then set up monsters,
// bombs and gems by hand, run the pass and read the lists, grids and counters it changed.
class MonsterPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        monstertest::SetMonsterConfig();
        monstertest::SetStonemanConfig();
        ItemConfig.Bomb.Height = 16;
        TrapConfig.Height = 20;
        LoadMap(kFloor);
        StepTime = 1.0;
        FreezeAnimations = 0;
        Score = 0;
        GemsLeft = 0;
        GemsLeftChanged = 0;
        LevelIndex = 3;
        HoleList.clear();
        for (auto& list : RespawnLists) list.clear();
        PendingRespawns.clear();
        BonusSpots.clear();
        HeroDead = HeroExiting = FakeHeroTargeted = HeroWaiting = 0;
        ChaseTarget = {};
        // The target stands at the right end of the walkable row, so a free monster starting at
        // column 2 walks right and crosses column 4, where the gem and hole tests put their
        // objects.
        ChaseTarget.column = 9;
        ChaseTarget.row = 1;
        ChaseTarget.x = 9 * 40 + 20;
        platform::SRand(7);
    }

    // The scene's list holds the same pointer that is returned. Tests in which the monster dies
    // copy what they need from it before the pass, or look at other objects afterwards.
    Monster* AddMonster(int column, int row) {
        auto* m = new Monster(column, row, 0);
        scene.MonsterList().push_back(m);
        return m;
    }
    // Sets the bomb straight into a running blast instead of letting it burn down. Both flags are
    // needed: with either one missing the pass kills nobody.
    Bomb* AddExplodingBomb(int column, int row) {
        auto* b = new Bomb(column, row);
        b->exploded = 1;
        b->explosionRunning = 1;
        scene.BombList().push_back(b);
        return b;
    }

    GameScene scene;
};

struct BlastCase {
    int dx, dy;
    bool killed;
};

TEST_F(MonsterPassTest, BlastKillsWithinTwoCellsByManhattanDistance) {
    // The limit is |dx| + |dy| <= 2. An offset of (1, 1) adds up to 2 and kills, while (2, 1) adds
    // up to 3 and spares the monster, though neither part alone is above 2.
    const BlastCase cases[] = {{0, 0, true},  {2, 0, true},   {-2, 0, true},  {1, 1, true},   {0, -2, true},
                               {-1, 1, true}, {3, 0, false},  {2, 1, false},  {1, -2, false}, {0, 3, false}};
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        // Empties the lists so that a bomb or a surviving monster from one case cannot take part
        // in the next.
        for (SceneList& list : scene.lists) GameScene::DeleteAll(list);
        Score = 0;
        AddMonster(5, 1);
        // The offset (0, -2) puts the bomb in row -1, above the map, and the kill is still
        // expected: the distance is taken between cell numbers alone.
        AddExplodingBomb(5 + c.dx, 1 + c.dy);
        scene.UpdateMonsters();
        EXPECT_EQ(scene.MonsterList().empty(), c.killed);
        EXPECT_EQ(scene.CorpseList().size(), c.killed ? 1u : 0u);
        // 65 is the whole sum for a blasted monster, reached in the same pass that takes it off
        // the list.
        EXPECT_EQ(Score, c.killed ? 65 : 0);
    }
}

TEST_F(MonsterPassTest, BlastThrowsTheCorpseUpAndAside) {
    HeroWaiting = 1;  // the monster holds still, so the corpse starts where it stood
    // The throw is random, so twenty seeds check its ranges, not one set of values.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        for (SceneList& list : scene.lists) GameScene::DeleteAll(list);
        Monster* m = AddMonster(5, 1);
        // Copied before the pass, because the blast removes the monster from the scene.
        const double x = m->posx, y = m->y;
        AddExplodingBomb(5, 1);
        platform::SRand(seed);
        scene.UpdateMonsters();
        ASSERT_EQ(scene.CorpseList().size(), 1u);
        const auto* corpse = static_cast<const MonsterCorpse*>(scene.CorpseList()[0]);
        EXPECT_EQ(corpse->kindCode, 1);
        EXPECT_DOUBLE_EQ(corpse->posx, x);
        EXPECT_DOUBLE_EQ(corpse->y, y);
        // The sideways throw may go either way, hence the absolute value; the vertical speed is
        // negative because y grows downward.
        EXPECT_GE(std::abs(corpse->vx), 2.0);
        EXPECT_LE(std::abs(corpse->vx), 4.0);
        EXPECT_GE(corpse->vy, -6.0);
        EXPECT_LE(corpse->vy, -4.0);
    }
}

// Each bomb is one cell away, so both reach the monster. The second must pass over one that is
// already dead, or the score would be 130 with two corpses.
TEST_F(MonsterPassTest, TwoBlastsKillAMonsterOnce) {
    AddMonster(5, 1);
    AddExplodingBomb(4, 1);
    AddExplodingBomb(6, 1);
    scene.UpdateMonsters();
    EXPECT_EQ(Score, 65);
    EXPECT_EQ(scene.CorpseList().size(), 1u);
}

TEST_F(MonsterPassTest, ABombNotYetExplodingKillsNobody) {
    AddMonster(5, 1);
    Bomb* b = AddExplodingBomb(5, 1);
    // Tries each flag alone: first exploded without a running blast, then a running blast without
    // exploded.
    b->explosionRunning = 0;
    scene.UpdateMonsters();
    b->explosionRunning = 1;
    b->exploded = 0;
    scene.UpdateMonsters();
    EXPECT_EQ(scene.MonsterList().size(), 1u);
    EXPECT_EQ(Score, 0);
}

TEST_F(MonsterPassTest, ADyingMonsterIsNotKilledAgain) {
    Monster* m = AddMonster(5, 1);
    m->finished = 1;  // crushed by a hole and shrinking
    // At 0.05 per unit, 0.5 lasts about ten steps, so the monster is still listed after the first
    // pass and the loop's 20 steps are enough to see it go.
    m->fade = 0.5;
    AddExplodingBomb(5, 1);
    scene.UpdateMonsters();
    EXPECT_EQ(Score, 0);
    EXPECT_TRUE(scene.CorpseList().empty());
    ASSERT_EQ(scene.MonsterList().size(), 1u);
    // It shrinks away at 0.05 per unit and then leaves, paying 15.
    for (int i = 0; i < 20 && !scene.MonsterList().empty(); ++i) scene.UpdateMonsters();
    EXPECT_TRUE(scene.MonsterList().empty());
    EXPECT_EQ(Score, 15);
}

TEST_F(MonsterPassTest, StoneMonsterDiesToABlastAndIsNotQueued) {
    // A waiting respawn point of group 0 is provided so that a wrongly queued stone monster would
    // show up, either as pending here or in PendingRespawns.
    RespawnLists[0].push_back({1, 1, 0, 150.0});
    scene.MonsterList().push_back(new Stoneman(5, 1, 144, 3));
    // One column and one row away makes a distance of 2, just inside the blast.
    AddExplodingBomb(6, 2);
    scene.UpdateMonsters();
    EXPECT_TRUE(scene.MonsterList().empty());
    EXPECT_EQ(Score, 65);
    ASSERT_EQ(scene.CorpseList().size(), 1u);
    EXPECT_EQ(scene.CorpseList()[0]->kindCode, 3);
    EXPECT_EQ(RespawnLists[0][0].pending, 0);
    EXPECT_TRUE(PendingRespawns.empty());
}

TEST_F(MonsterPassTest, ACaughtMonsterBlastedTakesItsTrapWithIt) {
    Monster* m = AddMonster(5, 1);
    m->caught = 1;
    auto* held = new Trap(5, 1);
    // This trap is two cells from the bomb, within the distance that kills monsters. It must stay,
    // which shows that the held trap goes because of its monster and not because of the blast.
    auto* other = new Trap(7, 1);
    scene.TrapList().push_back(held);
    scene.TrapList().push_back(other);
    AddExplodingBomb(5, 1);
    scene.UpdateMonsters();
    EXPECT_TRUE(held->finished);
    EXPECT_FALSE(other->finished);
}

TEST_F(MonsterPassTest, CarryingTheLastGemIntoABlastOpensTheExits) {
    GemsLeft = 1;
    BonusSpots.push_back({3, 1});
    Monster* m = AddMonster(5, 1);
    // The flag and the gem's number describe one state and are set together; after a drop the
    // tests expect both to be cleared.
    m->carrying = 1;
    m->carriedGem = 375;
    AddExplodingBomb(5, 1);
    scene.UpdateMonsters();
    EXPECT_EQ(GemsLeft, 0);
    EXPECT_TRUE(GemsLeftChanged);
    // The last gem adds 100 per level on top of the kill: at level 3 that is 65 + 300 = 365.
    EXPECT_EQ(Score, 65 + 100 * LevelIndex);
    EXPECT_EQ(scene.BonusList().size(), 1u);              // the bonus spots fill
    EXPECT_TRUE(scene.PendingMessageList.empty());        // but no hint is shown
    EXPECT_TRUE(scene.MessageLetterList().empty());
}

TEST_F(MonsterPassTest, ADeadMonsterCarryingAGemThatIsNotTheLastCountsItOff) {
    GemsLeft = 3;
    Monster* m = AddMonster(5, 1);
    m->carrying = 1;
    m->carriedGem = 374;
    m->finished = 1;
    // Finished and fully faded, the monster leaves in this very pass. The gem comes off the count,
    // 3 to 2, but the score gets just the 15 for leaving, without the level bonus.
    m->fade = 0.0;
    scene.UpdateMonsters();
    EXPECT_EQ(GemsLeft, 2);
    EXPECT_EQ(Score, 15);
}

// One placing of monster B around monster A. The direction is A's, coded 0 left, 1 right, 2 up and
// 3 down, and the offsets are in pixels, 40 to a cell.
struct BlockCase {
    const char* name;
    int direction;
    double dx, dy;  // B's offset from A
    bool blocked;
};

class MonstersBlock : public MonsterPassTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(MonstersBlock, AMonsterAheadWithinOneCellBlocksThatWay) {
    const BlockCase& c = GetParam();
    // Replaces the fixture's floor with open rows, so that B also has room above and below A.
    LoadMap({"..........", "..........", "..........", "..........", "##########"});
    Monster* a = AddMonster(5, 2);
    Monster* b = AddMonster(5, 2);
    a->direction = c.direction;
    b->direction = -1;
    b->posx += c.dx;
    b->y += c.dy;
    // B is moved by hand and no update runs before the check, so its cell has to be brought in
    // line with its new position here. Half a cell, 20 pixels, decides the row: an offset of -40
    // gives the row above.
    b->column = GameObject::ColumnOf(b->posx);
    b->row = a->row + (c.dy < -20 ? -1 : c.dy > 20 ? 1 : 0);
    scene.MonstersBlockEachOther();
    const uint8_t flags[4] = {a->allowLeft, a->allowRight, a->allowUp, a->allowDown};
    // Just the flag of A's own direction may drop. LeftAt40 must give 0, 1, 1, 1 and LeftAt50 four
    // ones.
    for (int d = 0; d < 4; ++d) EXPECT_EQ(flags[d], d == c.direction && c.blocked ? 0 : 1) << d;
}

// The limit of 40 pixels is inclusive, as UpAt40 against UpAt41 shows, and a monster behind does
// not block however near it is.
INSTANTIATE_TEST_SUITE_P(
    Gaps, MonstersBlock,
    ::testing::Values(BlockCase{"LeftAt30", 0, -30, 0, true}, BlockCase{"LeftAt40", 0, -40, 0, true},
                      BlockCase{"LeftAt50", 0, -50, 0, false}, BlockCase{"LeftButItIsBehind", 0, 30, 0, false},
                      BlockCase{"RightAt30", 1, 30, 0, true}, BlockCase{"RightAt50", 1, 50, 0, false},
                      BlockCase{"UpAt40", 2, 0, -40, true}, BlockCase{"UpAt41", 2, 0, -41, false},
                      BlockCase{"DownAt40", 3, 0, 40, true}, BlockCase{"DownButItIsAbove", 3, 0, -40, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonsterPassTest, TwoMonstersFacingEachOtherBothStop) {
    for (double gap : {30.0, 50.0}) {
        for (SceneList& list : scene.lists) GameScene::DeleteAll(list);
        Monster* a = AddMonster(4, 1);
        Monster* b = AddMonster(4, 1);
        b->posx += gap;
        b->column = GameObject::ColumnOf(b->posx);
        a->direction = 1;
        b->direction = 0;
        scene.MonstersBlockEachOther();
        EXPECT_EQ(a->allowRight, gap <= 40 ? 0 : 1) << gap;
        EXPECT_EQ(b->allowLeft, gap <= 40 ? 0 : 1) << gap;
    }
}

TEST_F(MonsterPassTest, CaughtMonstersNeitherBlockNorAreBlocked) {
    Monster* a = AddMonster(4, 1);
    Monster* b = AddMonster(4, 1);
    // At 20 pixels and face to face these two would stop each other, so the caught flag alone
    // accounts for both staying free.
    b->posx += 20;
    a->direction = 1;
    b->direction = 0;
    b->caught = 1;
    scene.MonstersBlockEachOther();
    EXPECT_EQ(a->allowRight, 1);
    EXPECT_EQ(b->allowLeft, 1);
}

TEST_F(MonsterPassTest, APickedUpGemLeavesTheGemListAtOnceAndStaysCounted) {
    GemsLeft = 2;
    // A lying gem exists twice, as a number in the grid and as an object in the list, and the two
    // must agree for a pick-up to succeed.
    GemGrid[GridIndex(4, 1)] = 376;
    auto* gem = new Gem(4 * 40 + 20, 1 * 40 + 20, 376);
    scene.GemList().push_back(gem);
    Monster* m = AddMonster(2, 1);
    // From the centre of column 2 to that of column 4 is 80 pixels, which at the run speed of 1.0
    // takes 80 steps.
    for (int i = 0; i < 80 && !m->carrying; ++i) scene.UpdateMonsters();
    ASSERT_TRUE(m->carrying);
    EXPECT_EQ(m->carriedGem, 376);
    EXPECT_TRUE(gem->finished);
    EXPECT_EQ(GemGrid[GridIndex(4, 1)], 0);
    // A carried gem still counts as left in the level; it comes off when its carrier dies.
    EXPECT_EQ(GemsLeft, 2);
    EXPECT_EQ(GemMarkerGrid[GridIndex(4, 1)], 0);  // the marks follow from the next step on
    scene.UpdateMonsters();
    EXPECT_EQ(GemMarkerGrid[GridIndex(m->column, m->row)], 376);
}

TEST_F(MonsterPassTest, APickUpTakesTheGemStillLyingNotOneTheHeroIsTaking) {
    GemGrid[GridIndex(4, 1)] = 377;
    auto* taken = new Gem(4 * 40 + 20, 1 * 40 + 20, 373);  // collected by the hero, still shrinking
    // The finished gem comes first in the list, so a search that took the first object in the cell
    // would choose it. The different numbers, 373 and 377, show which one was taken.
    taken->finished = 1;
    auto* lying = new Gem(4 * 40 + 20, 1 * 40 + 20, 377);  // dropped there since
    scene.GemList().push_back(taken);
    scene.GemList().push_back(lying);
    Monster* m = AddMonster(2, 1);
    for (int i = 0; i < 80 && !m->carrying; ++i) scene.UpdateMonsters();
    ASSERT_TRUE(m->carrying);
    EXPECT_EQ(m->carriedGem, 377);
    EXPECT_TRUE(lying->finished);
}

TEST_F(MonsterPassTest, APickUpWithoutAGemObjectIsCalledOff) {
    GemGrid[GridIndex(4, 1)] = 377;  // a gem in the grid but no object for it
    Monster* m = AddMonster(2, 1);
    // Runs all 80 steps without stopping early, because what counts is that nothing is carried at
    // the end.
    for (int i = 0; i < 80; ++i) scene.UpdateMonsters();
    EXPECT_FALSE(m->carrying);
    EXPECT_EQ(m->carriedGem, 0);
}

TEST_F(MonsterPassTest, ADroppedGemBecomesAGemObjectInTheCell) {
    // The open hole is entered in the grid and in HoleList alike, for the same cell.
    LevelGrid[GridIndex(4, 2)] = tile::HoleOpen;
    HoleList.push_back(Hole{1, 4, 2, 470.0, 40.0});
    Monster* m = AddMonster(2, 1);
    m->carrying = 1;
    m->carriedGem = 378;
    // It walks right: over brick it lets go now and then, above the hole always; either way one
    // gem object appears in the cell where it let go.
    for (int i = 0; i < 80 && m->carrying; ++i) scene.UpdateMonsters();
    ASSERT_FALSE(m->carrying);
    EXPECT_EQ(m->carriedGem, 0);
    ASSERT_EQ(scene.GemList().size(), 1u);
    const GameObject* gem = scene.GemList()[0];
    EXPECT_EQ(gem->kindCode, 378);
    // The place of the drop can vary, so the grid and the centring are checked against the gem's
    // own cell. In column 3, for example, posx must be 140.
    EXPECT_EQ(GemGrid[GridIndex(gem->column, gem->row)], 378);
    EXPECT_DOUBLE_EQ(gem->posx, gem->column * 40 + 20.0);
}

}  // namespace
