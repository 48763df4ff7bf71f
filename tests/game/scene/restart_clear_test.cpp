// Restarting a level rebuilds its objects from fresh grids and keeps the hero, the bank and the
// effects; clearing deletes everything and may be repeated.
#include "scene_fixture.h"

#include "game/actors/hero_death.h"

namespace {

using scenetest::Deleted;
using scenetest::Probe;
using scenetest::SceneTest;

// Writes a small level with one known object per cell and takes two scenes through it: one is
// restarted after play has changed it, the other is cleared twice. Both tests fill the grids
// first, then call PrepareLevelLists and PopulateFromGrid in that order. The build consumes object
// codes from the grids, so the layout has to be written again before each rebuild. Probes added by
// hand make deletions countable through Deleted.
void FillLevel() {
    LevelGrid.fill(0);
    auto put = [](int c, int r, TileCode code) {
        LevelGrid[GridIndex(c, r)] = code;
        StaticTileGrid[GridIndex(c, r)] = code;
        MapTileGrid[GridIndex(c, r)] = code;
    };
    put(4, 10, tile::HeroStart);
    put(8, 10, 146);
    put(9, 10, 143);
    put(10, 10, 269);
    put(11, 10, 9);
    put(12, 10, 13);
    put(13, 10, 28);
    put(14, 10, 158);
    put(15, 10, 1);
    GemGrid.fill(0);
    GemGrid[GridIndex(15, 10)] = 373;
    GemGrid[GridIndex(16, 10)] = 374;
}

TEST_F(SceneTest, RestartRebuildsFromTheFreshGridsAndKeepsHeroBankAndEffects) {
    scene.hero = new Hero;
    scene.effects = new EffectsManager;
    FillLevel();
    scene.PrepareLevelLists();
    scene.PopulateFromGrid();
    // The list sizes right after the first build are the reference. The restart must arrive at the
    // same numbers, whatever play added in between.
    const std::array<size_t, kObjectListCount> counts = [&] {
        std::array<size_t, kObjectListCount> n{};
        for (int i = 0; i < kObjectListCount; ++i) n[i] = scene.lists[i].size();
        return n;
    }();
    // Codes 146 and 143 are the two monsters, one climbing and one stone.
    EXPECT_EQ(counts[kMonsterList], 2u);
    EXPECT_EQ(counts[kGemList], 2u);
    // The gem at column 15 lies in brick under an empty cell and gets a pointer; the one at column
    // 16 lies free and gets none.
    EXPECT_EQ(counts[kPointerList], 1u);

    // Play changes things: the hero moves, objects are added, parts fly, holes and respawns wait.
    Hero* hero = scene.hero;
    EffectsManager* effects = scene.effects;
    hero->posx = 900.0;
    hero->finished = 1;
    scene.RipList().push_back(new Probe("rip"));
    scene.BombList().push_back(new Probe("bomb"));
    scene.HeroDeathParts[0] = new HeroDeath(1, 2, 3, 4, 0);
    scene.PendingMessageList.emplace_back(u"hint", 1.0, 2.0);
    HoleList.push_back(Hole{});
    PendingRespawns.push_back({1, 1, 1, 1.0});

    FillLevel();  // the driver copies the layers again
    GemsLeft = 0;  // and the terrain's start resets the count
    // Counting starts here, so only what the restart deletes is seen.
    Deleted = 0;
    scene.RestartLevel();
    // The rip and bomb probes. The hero is a plain Hero, which doesn't count itself, so his
    // survival is checked by pointer instead.
    EXPECT_EQ(Deleted, 2);
    EXPECT_EQ(scene.hero, hero);
    EXPECT_EQ(scene.effects, effects);
    EXPECT_EQ(scene.HeroDeathParts[0], nullptr);
    EXPECT_TRUE(scene.PendingMessageList.empty());
    for (int i = 0; i < kObjectListCount; ++i) EXPECT_EQ(scene.lists[i].size(), counts[i]) << i;
    EXPECT_EQ(GemsLeft, 2);
    EXPECT_EQ(hero->posx, 4 * 40 + 20.0);
    EXPECT_EQ(hero->finished, 0);
    EXPECT_TRUE(HoleList.empty());
    EXPECT_TRUE(PendingRespawns.empty());
    // Code 158 is the respawn point of group 2 (158 - 156). A size of 1 also shows that the point
    // of the first build was dropped and not doubled.
    EXPECT_EQ(RespawnLists[2].size(), 1u);
}

TEST_F(SceneTest, ClearDeletesEverythingAndMayBeRepeated) {
    scene.hero = new Hero;
    scene.effects = new EffectsManager;
    FillLevel();
    scene.PrepareLevelLists();
    scene.PopulateFromGrid();
    scene.CorpseList().push_back(new Probe("corpse"));
    scene.HeroDeathParts[1] = new HeroDeath(1, 2, 3, 4, 1);
    // Both art sets must be in before the clear, or finding them out afterwards would prove
    // nothing: 146 needs set 1 and 143 needs set 2.
    ASSERT_EQ(scene.MonsterSet1Loaded, 1);
    ASSERT_EQ(scene.MonsterSet2Loaded, 1);
    HoleList.push_back(Hole{});
    Deleted = 0;
    scene.Clear();
    EXPECT_EQ(Deleted, 1);
    EXPECT_EQ(scene.hero, nullptr);
    EXPECT_EQ(scene.effects, nullptr);
    EXPECT_EQ(scene.resources, nullptr);
    EXPECT_EQ(scene.HeroDeathParts[1], nullptr);
    for (int i = 0; i < kObjectListCount; ++i) EXPECT_TRUE(scene.lists[i].empty()) << i;
    EXPECT_EQ(scene.MonsterSet1Loaded, 0);
    EXPECT_EQ(scene.MonsterSet2Loaded, 0);
    EXPECT_TRUE(HoleList.empty());
    for (const auto& list : RespawnLists) EXPECT_TRUE(list.empty());
    // The second call meets null pointers and empty lists.
    scene.Clear();
    EXPECT_EQ(scene.hero, nullptr);
    // An empty scene updates and draws without harm.
    GameFrameTime = 2.0;
    // A frame time of 2.0 makes two whole steps, both without a hero or effects.
    scene.Update();
    for (int layer = 0; layer < 3; ++layer) scene.DrawOnly(layer);
}

}  // namespace
