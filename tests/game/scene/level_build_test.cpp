// Building a level: every tile code into its object or grid value, the order objects are made in,
// the gem pointers, the gem count, the monster art sets and a level without a hero start.
#include "scene_fixture.h"

#include "game/actors/climbing_monster.h"
#include "game/actors/stoneman.h"
#include "game/objects/exit.h"
#include "game/objects/gem.h"
#include "game/objects/item.h"
#include "game/objects/pointer.h"
#include "game/objects/teleport.h"

namespace {

using scenetest::SceneTest;

class LevelBuild : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Called again by the tables: the scene from the case before is emptied.
        for (SceneList& list : scene.lists) GameScene::DeleteAll(list);
        if (!scene.hero) scene.hero = new Hero;
        // A hero start out of the way, so every level has one.
        Put(0, 29, tile::HeroStart);
    }
    int Count(int list) const { return static_cast<int>(scene.lists[list].size()); }
};

constexpr int kC = 12;
constexpr int kR = 7;

struct CodeCase {
    int code;
    int list;        // the list that gets one object, or -1
    int liveAfter;   // LevelGrid at the cell after the build
    int respawnGroup;
};

TEST_F(LevelBuild, EveryTileCodeBecomesItsObjectOrGridValue) {
    std::vector<CodeCase> cases = {
        {268, kItemList, 0, -1}, {269, kItemList, 0, -1},   {271, kItemList, 0, -1}, {272, kItemList, 0, -1},
        {270, -1, 270, -1},      {9, kExitList, 9, -1},     {10, kExitList, 10, -1}, {483, -1, 483, -1},
        {142, kMonsterList, 0, -1}, {143, kMonsterList, 0, -1}, {144, kMonsterList, 0, -1},
        {145, kMonsterList, 0, -1}, {101, -1, 101, -1},    {10007, -1, 10007, -1},
    };
    for (int code = 0; code <= 8; ++code) cases.push_back({code, -1, code, -1});
    for (int code = 12; code <= 26; ++code) cases.push_back({code, kTeleportInList, code, -1});
    for (int code = 27; code <= 41; ++code) cases.push_back({code, kTeleportOutList, code, -1});
    for (int code = 146; code <= 155; ++code) cases.push_back({code, kMonsterList, 0, -1});
    for (int code = 156; code <= 165; ++code) cases.push_back({code, -1, 0, code - 156});

    for (const CodeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        SetUp();
        Put(kC, kR, static_cast<TileCode>(c.code));
        scene.PopulateFromGrid();
        for (int list = 0; list < kObjectListCount; ++list) EXPECT_EQ(Count(list), list == c.list ? 1 : 0) << list;
        EXPECT_EQ(LevelGrid[GridIndex(kC, kR)], c.liveAfter);
        // The route and map grids keep every code but the hero start.
        EXPECT_EQ(StaticTileGrid[GridIndex(kC, kR)], c.code);
        EXPECT_EQ(MapTileGrid[GridIndex(kC, kR)], c.code);
        for (int g = 0; g < kRespawnGroups; ++g) {
            if (g == c.respawnGroup) {
                ASSERT_EQ(RespawnLists[g].size(), 1u);
                EXPECT_EQ(RespawnLists[g][0].column, kC);
                EXPECT_EQ(RespawnLists[g][0].row, kR);
                EXPECT_EQ(RespawnLists[g][0].pending, 0);
                EXPECT_EQ(RespawnLists[g][0].timer, 150.0);
            } else {
                EXPECT_TRUE(RespawnLists[g].empty()) << g;
            }
        }
        if (c.list < 0) continue;
        GameObject* made = scene.lists[c.list][0];
        EXPECT_EQ(made->column, kC);
        if (c.list == kMonsterList && c.code >= 146) {
            EXPECT_EQ(made->actorType, 1);
            EXPECT_EQ(made->group, c.code - 146);
            EXPECT_EQ(made->posy_ground, (kR + 1) * 40.0);
            EXPECT_EQ(made->appearing, 1);
        } else if (c.list == kMonsterList) {
            EXPECT_EQ(made->actorType, c.code <= 143 ? 2 : 3);
            // Even codes face left.
            EXPECT_EQ(made->direction, c.code % 2 == 0 ? 0 : 1);
            EXPECT_EQ(made->posy_ground, (kR + 1) * 40.0);
        } else {
            EXPECT_EQ(made->kindCode, c.code);
            EXPECT_EQ(made->posx, kC * 40 + 20.0);
        }
    }
}

TEST_F(LevelBuild, TheHeroStartIsClearedFromEveryTileGrid) {
    SetUp();
    LevelGrid.fill(0);
    StaticTileGrid.fill(0);
    MapTileGrid.fill(0);
    Put(kC, kR, tile::HeroStart);
    scene.PopulateFromGrid();
    EXPECT_EQ(LevelGrid[GridIndex(kC, kR)], 0);
    EXPECT_EQ(StaticTileGrid[GridIndex(kC, kR)], 0);
    EXPECT_EQ(MapTileGrid[GridIndex(kC, kR)], 0);
    EXPECT_EQ(scene.hero->posx, kC * 40 + 20.0);
    EXPECT_EQ(scene.hero->posy_ground, kR * 40 + 40.0);
    EXPECT_EQ(scene.hero->column, kC);
    EXPECT_EQ(scene.hero->row, kR);
    EXPECT_EQ(scene.hero->appearing, 1);
    EXPECT_EQ(HeroWaiting, 1);
}

TEST_F(LevelBuild, ObjectsAreMadeRowByRow) {
    Put(5, 2, 146);
    Put(3, 4, 147);
    Put(7, 2, 142);
    Put(9, 6, 156);
    Put(2, 8, 156);
    Put(30, 1, 156);
    scene.PopulateFromGrid();
    ASSERT_EQ(Count(kMonsterList), 3);
    const std::pair<int, int> cells[] = {{5, 2}, {7, 2}, {3, 4}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scene.MonsterList()[i]->column, cells[i].first);
        EXPECT_EQ(GameObject::FeetRowOf(scene.MonsterList()[i]->posy_ground), cells[i].second);
    }
    // Running numbers in the order of making.
    EXPECT_LT(scene.MonsterList()[0]->ID, scene.MonsterList()[1]->ID);
    EXPECT_LT(scene.MonsterList()[1]->ID, scene.MonsterList()[2]->ID);
    ASSERT_EQ(RespawnLists[0].size(), 3u);
    EXPECT_EQ(RespawnLists[0][0].column, 30);
    EXPECT_EQ(RespawnLists[0][1].column, 9);
    EXPECT_EQ(RespawnLists[0][2].column, 2);
}


struct GemCase {
    const char* name;
    int cell;   // the gem's cell code
    int above;  // the code of the cell above
    int row;
    bool pointer;
};

TEST_F(LevelBuild, BuriedGemsGetAPointerAboveAnOpenCell) {
    const GemCase cases[] = {
        {"in brick under an empty cell", 1, 0, kR, true},
        {"in the other brick", 2, 0, kR, true},
        {"under an exit", 1, 9, kR, true},
        {"under a hidden ladder", 1, 7, kR, true},
        {"under a ladder", 1, 6, kR, false},
        {"under a bar", 1, 8, kR, false},
        {"under brick", 1, 1, kR, false},
        {"in concrete", 3, 0, kR, false},
        {"lying free", 0, 0, kR, false},
        {"in brick in row 0", 1, 0, 0, false},
        // The cell above was a monster start, already cleared by its own row.
        {"under a monster start", 1, 146, kR, true},
        {"under a key", 1, 268, kR, true},
    };
    for (const GemCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Put(kC, c.row, static_cast<TileCode>(c.cell));
        if (c.row > 0) Put(kC, c.row - 1, static_cast<TileCode>(c.above));
        GemGrid[GridIndex(kC, c.row)] = 375;
        scene.PopulateFromGrid();
        ASSERT_EQ(Count(kGemList), 1);
        const GameObject* gem = scene.GemList()[0];
        EXPECT_EQ(gem->kindCode, 375);
        EXPECT_EQ(gem->posx, kC * 40 + 20.0);
        EXPECT_EQ(gem->y, c.row * 40 + 20.0);
        EXPECT_EQ(GemsLeft, 1);
        ASSERT_EQ(Count(kPointerList), c.pointer ? 1 : 0);
        if (c.pointer) {
            EXPECT_EQ(scene.PointerList()[0]->posx, kC * 40 + 20.0);
            EXPECT_EQ(scene.PointerList()[0]->y, c.row * 40 - 20.0);
            EXPECT_EQ(scene.PointerList()[0]->kindCode, 0);
        }
    }
}

TEST_F(LevelBuild, GemsLeftCountsTheGemLayer) {
    int placed = 0;
    for (int i = 0; i < 60; ++i) {
        GemGrid[(i * 37) % kGridCells] = static_cast<TileCode>(373 + i % 6);
        ++placed;
    }
    GemGrid[GridIndex(1, 1)] = 372;  // not a gem code
    GemGrid[GridIndex(1, 2)] = 379;
    GemsLeft = 0;
    scene.PopulateFromGrid();
    EXPECT_EQ(GemsLeft, placed);
    EXPECT_EQ(Count(kGemList), placed);
}

TEST_F(LevelBuild, MonsterArtSetsFollowWhatTheLevelNeeds) {
    // Only the stone monster's code 144: its set is needed.
    Put(3, 3, 144);
    scene.PrepareLevelLists();
    EXPECT_EQ(scene.MonsterSet1Loaded, 0);
    EXPECT_EQ(scene.MonsterSet2Loaded, 1);
    // A level with climbing monsters only: set 1 in, set 2 out.
    Put(3, 3, 0);
    Put(4, 4, 155);
    scene.PrepareLevelLists();
    EXPECT_EQ(scene.MonsterSet1Loaded, 1);
    EXPECT_EQ(scene.MonsterSet2Loaded, 0);
    // No monsters: both out.
    Put(4, 4, 0);
    scene.PrepareLevelLists();
    EXPECT_EQ(scene.MonsterSet1Loaded, 0);
    EXPECT_EQ(scene.MonsterSet2Loaded, 0);
}

TEST_F(LevelBuild, PrepareEmptiesTheHoleAndRespawnLists) {
    HoleList.push_back(Hole{});
    RespawnLists[3].push_back({1, 1, 2, 5.0});
    PendingRespawns.push_back({2, 2, 1, 7.0});
    scene.PrepareLevelLists();
    EXPECT_TRUE(HoleList.empty());
    EXPECT_TRUE(RespawnLists[3].empty());
    EXPECT_TRUE(PendingRespawns.empty());
}

TEST_F(LevelBuild, ALevelWithoutAHeroStartPutsHimInTheFirstFreeCell) {
    LevelGrid.fill(1);
    StaticTileGrid.fill(1);
    MapTileGrid.fill(1);
    // The terrain's free cells come first.
    FreeCells = {{17, 11}, {3, 2}};
    scene.PopulateFromGrid();
    EXPECT_EQ(scene.hero->column, 17);
    EXPECT_EQ(scene.hero->posy_ground, 12 * 40.0);
    EXPECT_EQ(scene.hero->finished, 0);
    EXPECT_EQ(scene.hero->fade, 1.0);
    // Without free cells: the first empty cell, row by row.
    FreeCells.clear();
    LevelGrid[GridIndex(9, 4)] = 0;
    LevelGrid[GridIndex(2, 5)] = 0;
    scene.PopulateFromGrid();
    EXPECT_EQ(scene.hero->column, 9);
    EXPECT_EQ(scene.hero->row, 4);
    // A level of solid brick: the top-left cell, still a placed hero.
    LevelGrid.fill(1);
    scene.PopulateFromGrid();
    EXPECT_EQ(scene.hero->column, 0);
    EXPECT_EQ(scene.hero->posy_ground, 40.0);
}

}  // namespace
