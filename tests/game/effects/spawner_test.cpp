// Each spawner's records: how many, where, and the ranges of their speeds, sizes and lifetimes.
#include "effects_fixture.h"

#include <cmath>

namespace {

using Spawn = void (*)(EffectsManager&);

// One row of the count table, run as its own parameterized test. The spawner is a plain function
// pointer, so the lambdas in the table must stay captureless. The count is checked against the
// named list and against the total over all level effects, so a record that strays into a second
// list fails too.
struct SpawnCase {
    const char* name;
    Spawn spawn;
    EffectList* list;  // where the records land (null: several lists, counted in total)
    size_t count;
};

// Gives the table a row that spawns nothing: its expected total of 0 shows that clearing leaves no
// records to be counted.
void Noop(EffectsManager&) {}

// Each count must hold whatever the random seed. A known leaf colour gives 7 records, six small
// leaves and one big one; an unknown colour gives just the big one.
const SpawnCase kCases[] = {
    {"Foam", [](EffectsManager& m) { m.SpawnFoam(5, 5, 20.0, 0); }, &FoamList, 6},
    {"FoamOtherDirection", [](EffectsManager& m) { m.SpawnFoam(5, 5, 20.0, 2); }, &FoamList, 0},
    {"MonsterStar", [](EffectsManager& m) { m.SpawnMonsterStar(100, 100); }, &MonsterStarList, 1},
    {"Vortex", [](EffectsManager& m) { m.SpawnVortex(100, 100, 3); }, &VortexList, 2},
    {"TeleportWave", [](EffectsManager& m) { m.SpawnTeleportWave(1, 2); }, &TeleportWave1List, 1},
    {"ExitWave", [](EffectsManager& m) { m.SpawnExitWave(1, 2); }, &ExitWaveList, 1},
    {"LifeWave", [](EffectsManager& m) { m.SpawnLifeWave(1, 2); }, &LifeWaveList, 1},
    {"HeroWave", [](EffectsManager& m) { m.SpawnHeroWave(1, 2); }, &HeroWaveList, 1},
    {"SmallStars", [](EffectsManager& m) { m.SpawnSmallStars(1, 2); }, &SmallStarList, 3},
    {"SmallStars4", [](EffectsManager& m) { m.SpawnSmallStars4(1, 2); }, &SmallStarList, 4},
    {"Dust", [](EffectsManager& m) { m.SpawnDust(1, 2); }, &DustList, 24},
    {"BombField", [](EffectsManager& m) { m.SpawnBombField(1, 2); }, &BombFieldList, 1},
    {"BombField2", [](EffectsManager& m) { m.SpawnBombField2(1, 2); }, &BombField2List, 1},
    {"SplinterIce", [](EffectsManager& m) { m.SpawnSplinterIce(1, 2); }, nullptr, 10},
    {"BombSplinters", [](EffectsManager& m) { m.SpawnBombSplinters(1, 2); }, nullptr, 4},
    {"LeavesKnownColour", [](EffectsManager& m) { m.SpawnLeaves(1, 2, 1); }, nullptr, 7},
    {"LeavesUnknownColour", [](EffectsManager& m) { m.SpawnLeaves(1, 2, 12); }, nullptr, 1},
    {"Nothing", Noop, nullptr, 0},
};

class SpawnerCounts : public LevelEffects, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnerCounts, AddTheirRecordsToTheirList) {
    const SpawnCase& c = GetParam();
    for (uint32_t seed : {1u, 7u, 99u}) {
        // Without this the records of the previous seed would still be counted, and the second
        // pass would see twice the expected number.
        ClearLevelEffectLists();
        platform::SRand(seed);
        c.spawn(manager);
        if (c.list) {
            EXPECT_EQ(c.list->size(), c.count) << "seed " << seed;
        }
        // Checked for rows with a list as well: the list size alone would not notice extra records
        // elsewhere.
        EXPECT_EQ(CountLevelEffects(), c.count) << "seed " << seed;
    }
}

// The row's name becomes part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllKinds, SpawnerCounts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEffects, GemStarRingHoldsAboutEighteenStarsOnItsRadius) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        ClearLevelEffectLists();
        platform::SRand(seed);
        manager.SpawnGemStar(400, 300);
        // Each star moves the ring on by 10 to 29 degrees.
        EXPECT_GE(GemStarList.size(), 12u);
        // Steps of 10 degrees fit 36 times into a full turn, 37 stars with both ends counted;
        // steps of 29 degrees fit about 12.4 times, hence the lower bound of 12. The average step
        // of 19.5 gives the eighteen or so of the test's name.
        EXPECT_LE(GemStarList.size(), 37u);
        for (const EffectRecord& e : GemStarList) {
            EXPECT_GE(e.motion[0], 35.0);
            EXPECT_LE(e.motion[0], 42.0);
            EXPECT_GE(e.kindData[4], 25.0);
            EXPECT_LE(e.kindData[4], 40.0);
            EXPECT_DOUBLE_EQ(e.scale, 0.6);
        }
    }
}

TEST_F(LevelEffects, FoamPuffsRiseFromTheHoleAtTheirSpeeds) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        ClearLevelEffectLists();
        platform::SRand(seed);
        // The order of the two calls matters: the loop below takes records 0 to 5 as direction 0
        // and records 6 to 11 as direction 1.
        manager.SpawnFoam(3, 4, 12.0, 0);
        manager.SpawnFoam(3, 4, 12.0, 1);
        ASSERT_EQ(FoamList.size(), 12u);
        for (size_t i = 0; i < FoamList.size(); ++i) {
            const EffectRecord& e = FoamList[i];
            const double speed = std::hypot(e.motion[0], e.motion[1]);
            if (i < 6) {
                // The small tolerance absorbs the rounding of recomputing the speed from its two
                // components.
                EXPECT_GE(speed, 0.4 - 1e-9);
                EXPECT_LE(speed, 0.8 + 1e-9);
                // Cells are 40 pixels, so row 4 with a depth of 12 puts the edge at y 172.
                // Direction 0 must start at 177 or lower on the screen, direction 1 at 170 or
                // higher.
                EXPECT_GE(e.y, 4 * 40 + 12 + 5);
            } else {
                EXPECT_GE(speed, 4.0 / 30 - 1e-9);
                EXPECT_LE(speed, 8.0 / 30 + 1e-9);
                EXPECT_LE(e.y, 4 * 40 + 12 - 5 + 3);
            }
            EXPECT_LT(e.motion[1], 0.0) << "puffs go up the screen";
            // Column 3 covers x 120 to 159; the puffs may start from 118 to 160.
            EXPECT_GE(e.x, 3 * 40 - 2);
            EXPECT_LE(e.x, 3 * 40 + 39 + 1);
            EXPECT_DOUBLE_EQ(e.scale, 0.05);
            EXPECT_GE(e.scaleTarget, 0.5);
            EXPECT_LE(e.scaleTarget, 1.0);
        }
    }
}

TEST_F(LevelEffects, BonusOfAnUnknownKindGetsWhiteRingsAndNoSmallLeaves) {
    manager.SpawnVortex(10, 10, 0);
    manager.SpawnLeaves(10, 10, 0);
    ASSERT_EQ(VortexList.size(), 2u);
    EXPECT_EQ(VortexList[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(VortexList[1].colour, 0xFFFFFFFFu);
    for (const EffectList& list : LeafLists) EXPECT_TRUE(list.empty());
    EXPECT_EQ(BigLeafList.size(), 1u);

    ClearLevelEffectLists();
    manager.SpawnVortex(10, 10, 4);
    // A known kind gives its two rings different colours, in this order, which sets it apart from
    // the white fallback above.
    EXPECT_EQ(VortexList[0].colour, 0xFFFFFF3Fu);
    EXPECT_EQ(VortexList[1].colour, 0xFFFFC100u);
}

TEST_F(LevelEffects, LeafColoursPickTheirLists) {
    // red, yellow, blue, orange, white, white2, green, bluered, yellowred
    const int listOfColour[9] = {4, 7, 0, 3, 5, 6, 2, 1, 8};
    for (int colour = 1; colour <= 9; ++colour) {
        ClearLevelEffectLists();
        manager.SpawnLeaves(10, 10, colour);
        // Checks the other lists too: colour 1 must put six leaves in list 4 and leave the rest
        // empty.
        for (int k = 0; k < kLeafLists; ++k)
            EXPECT_EQ(LeafLists[k].size(), k == listOfColour[colour - 1] ? 6u : 0u) << "colour " << colour;
    }
}

TEST_F(LevelEffects, DustFliesOutInEveryDirection) {
    manager.SpawnDust(200, 200);
    int up = 0, down = 0, left = 0, right = 0;
    for (const EffectRecord& e : DustList) {
        const double speed = std::hypot(e.motion[0], e.motion[1]);
        EXPECT_GE(speed, 1.5 - 1e-5);
        EXPECT_LE(speed, 2.0 + 1e-5);
        // A diagonal record counts on two sides: at speed 1.5 and 45 degrees both components are
        // about 1.06. Since no speed is below 1.5, at least one component always passes 0.5, so no
        // record goes uncounted.
        up += e.motion[1] < -0.5;
        down += e.motion[1] > 0.5;
        left += e.motion[0] < -0.5;
        right += e.motion[0] > 0.5;
        EXPECT_GE(e.alphaSpeed, 2.5);
        EXPECT_LE(e.alphaSpeed, 10.0);
    }
    // At least five of the 24 records must head to each side, which leaves room for random spread
    // but fails if a direction is missing.
    EXPECT_GT(up, 4);
    EXPECT_GT(down, 4);
    EXPECT_GT(left, 4);
    EXPECT_GT(right, 4);
}

TEST_F(LevelEffects, BombSplintersStartAtMostThreeAndAHalfPixelsAUnit) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        ClearLevelEffectLists();
        platform::SRand(seed);
        manager.SpawnBombSplinters(0, 0);
        // Only speeds and looping are checked here; the number of splinters, four over all lists,
        // is held by the count table.
        for (const EffectList& list : BombSplinterLists)
            for (const EffectRecord& e : list) {
                EXPECT_LE(std::hypot(e.motion[0], e.motion[1]), 3.5 + 1e-9);
                EXPECT_GE(std::hypot(e.motion[0], e.motion[1]), 2.0 - 1e-9);
                EXPECT_EQ(e.loop, 1);
            }
    }
}

// Edge foam along a hole: which sides get records, from the tiles around the hole.
struct EdgeCase {
    const char* name;
    int side;
    // Tiles of the four cells around the hole. The depth belongs to the cell above and decides
    // side 4: an open hole there counts at depth 40, not at 39.
    int leftTile, rightTile, belowTile, aboveTile, aboveDepth;
    size_t records;
};

// Side 0 gives one record per solid neighbour, left and right; the other known sides give eight or
// none. The last row surrounds the hole with brick to show that an unknown side gives nothing even
// so.
const EdgeCase kEdgeCases[] = {
    {"WallsBothSides", 0, tile::Brick, tile::Concrete, 0, 0, 0, 2},
    {"WallLeftOnly", 0, tile::FakeBlock, tile::Empty, 0, 0, 0, 1},
    {"WallRightIsHole", 0, tile::Empty, tile::HoleClosing, 0, 0, 0, 1},
    {"NoWalls", 0, tile::Ladder, tile::Bar, 0, 0, 0, 0},
    {"Floor", 1, 0, 0, tile::Ice, 0, 0, 8},
    {"NoFloor", 1, 0, 0, tile::Ladder, 0, 0, 0},
    {"HoleBelow", 2, 0, 0, tile::HoleOpen, 0, 0, 8},
    {"Ceiling", 3, 0, 0, 0, tile::Brick2, 0, 8},
    {"FullHoleAbove", 4, 0, 0, 0, tile::HoleOpen, 40, 8},
    {"HalfHoleAbove", 4, 0, 0, 0, tile::HoleOpen, 39, 0},
    {"UnknownSide", 5, tile::Brick, tile::Brick, tile::Brick, tile::Brick, 40, 0},
};

class EdgeFoamSides : public LevelEffects, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeFoamSides, FollowTheTilesAroundTheHole) {
    const EdgeCase& c = GetParam();
    WriteTile(LevelGrid, 9, 10, c.leftTile);
    WriteTile(LevelGrid, 11, 10, c.rightTile);
    WriteTile(LevelGrid, 10, 11, c.belowTile);
    WriteTile(LevelGrid, 10, 9, c.aboveTile);
    WriteCell(HoleDepthGrid, 10, 9, c.aboveDepth);
    // The tiles and the depth must be written before this call, because the records depend on
    // them.
    manager.SpawnEdgeFoam(10, 10, 20.0, c.side);
    EXPECT_EQ(EdgeFoamList.size(), c.records);
    for (const EffectRecord& e : EdgeFoamList) {
        EXPECT_DOUBLE_EQ(e.scale, 0.0);
        EXPECT_GE(e.scaleTarget, 0.85);
        EXPECT_LE(e.scaleTarget, 1.0);
        // Column 10 starts at x 400, so records may lie from 398 to 441.
        EXPECT_GE(e.x, 10 * 40 - 2);
        EXPECT_LE(e.x, 10 * 40 + 41);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, EdgeFoamSides, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
