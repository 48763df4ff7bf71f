// A game scene of its own over cleared grids and game state, with probe objects that record what
// is done to them.
#pragma once

#include "engine/core/settings.h"
#include "engine/core/timer.h"
#include "game/holes/hole.h"
#include "game/scene/game_scene.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "game/world/respawn_lists.h"
#include "game/world/tile_grids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenetest {

// What the probes saw, in order.
inline std::vector<std::string> Events;
// Counts destroyed probes only; real game objects don't add to it. Tests set it back to 0 just
// before the action they measure.
inline int Deleted = 0;

class Probe : public GameObject {
public:
    explicit Probe(std::string name) : name(std::move(name)) {}
    ~Probe() override { ++Deleted; }
    void Update() override { Events.push_back(name + ".update@" + std::to_string(StepTime)); }
    void Draw() override { Events.push_back(name + (FreezeAnimations ? ".render" : ".advance")); }
    std::string name;
};

// Replaces only the drawing, so updates still run the real Hero code.
class ProbeHero : public Hero {
public:
    void Draw() override { Events.push_back(std::string("hero") + (FreezeAnimations ? ".render" : ".advance")); }
};

// The scene is new for each test, but the grids and counters are globals that outlive it, so SetUp
// resets them. Some tests call SetUp again for each table row; it leaves the scene's lists and
// hero alone, and such a test has to empty or replace them itself.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Events.clear();
        Deleted = 0;
        LevelGrid.fill(0);
        StaticTileGrid.fill(0);
        MapTileGrid.fill(0);
        GemGrid.fill(0);
        HoleDepthGrid.fill(0);
        CollideList.fill(0);
        HoleList.clear();
        for (auto& list : RespawnLists) list.clear();
        PendingRespawns.clear();
        FreeCells.clear();
        LevelBounds = {0, 39, 0, 29};
        Lives = 5;
        Score = 0;
        GemsLeft = 0;
        Invulnerable = 0;
        LevelComplete = 0;
        ForceLifeBonus = 0;
        DebugCheats = 0;
        CameraX = CameraY = 0.0;
        FadePercent = 100.0;
        StepTime = 0.0;
        GameFrameTime = 0.0;
    }

    // Writes the same code to the live, route and map grids, as a level load does. Gems have their
    // own grid and are set apart from this.
    static void Put(int column, int row, TileCode code) {
        LevelGrid[GridIndex(column, row)] = code;
        StaticTileGrid[GridIndex(column, row)] = code;
        MapTileGrid[GridIndex(column, row)] = code;
    }

    GameScene scene;
};

}  // namespace scenetest
