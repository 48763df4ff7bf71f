// A clean play state for the object and pass tests: empty grids, zeroed counters, a scene with a
// hero, descriptor animations of a few frames at one frame per time unit, and a step helper.
#pragma once

#include "game/scene/game_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class PlayFixture : public ::testing::Test {
public:
    // One update step of an object as the scene makes it: Update, then the advancing Draw.
    static void Step(GameObject& object, double stepTime = 1.0);

protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the hero standing in a cell (x at its centre, feet on its bottom line).
    void PlaceHero(int column, int row);
    // Sets every tile grid cell (level, static, map) to a code.
    static void SetTile(int column, int row, TileCode code);
    // Gives the message font one glyph of advance 10 for each of these characters.
    static void LoadTestFont(const std::u16string& characters);
    // Puts a hint text into a hint buffer.
    static void SetHint(char16_t (&buffer)[100], const std::u16string& text);

    std::unique_ptr<GameScene> scene;
    Hero* hero = nullptr;
};

// An animation of `lastFrame` + 1 frames at one frame per time unit.
AnimDesc TestAnim(int lastFrame);
