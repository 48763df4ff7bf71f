// A bare actor over cleared grids, with one step of a chosen length.
#pragma once

#include "engine/core/timer.h"
#include "game/holes/hole.h"
#include "game/object/game_object.h"
#include "game/world/tile_grids.h"

#include <gtest/gtest.h>

namespace physicstest {

class TestActor : public GameObject {};

class GridPhysics : public ::testing::Test {
protected:
    // Runs before each test and is also called by hand between table cases, so global state that a
    // case changes belongs here. The actor is not reset and keeps its fields between cases of one
    // test.
    void SetUp() override {
        LevelGrid.fill(0);
        StaticTileGrid.fill(0);
        HoleDepthGrid.fill(0);
        CollideList.fill(0);
        StoneCollideList.fill(0);
        HoleList.clear();
        StepTime = 1.0;
    }
    // The hole list is global and would otherwise carry holes into later tests.
    void TearDown() override { HoleList.clear(); }

    static void Put(int column, int row, TileCode code) { LevelGrid[GridIndex(column, row)] = code; }
    static void MarkMonster(int column, int row) { CollideList[GridIndex(column, row)] = kMonsterMark; }
    static Hole& AddHole(int column, int row, double depth) {
        Hole hole;
        hole.column = column;
        hole.row = row;
        hole.depth = depth;
        // The cave-in test expects exactly these two timer values when a hole is left alone.
        hole.openTimer = 470.0;
        hole.delay = 10.0;
        HoleList.push_back(hole);
        return HoleList.back();
    }

    TestActor actor;
};

}  // namespace physicstest
