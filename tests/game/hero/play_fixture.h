// A small level for the hero and hole tests: a level drawn in the generator's text form, a hero
// descriptor with round numbers, the scene built from it, and steps on a fixed step length.
#pragma once

#include "game/actors/hero.h"
#include "game/scene/game_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace playtest {

// The default bindings' keys.
inline constexpr int kKeyLeft = 203, kKeyRight = 205, kKeyUp = 200, kKeyDown = 208, kKeyDigLeft = 44,
                     kKeyDigRight = 45, kKeyUseItem = 57;

// The rows of a level, top first, each up to 40 characters; missing rows and columns are empty.
// Tiles: . empty, # % brick, = concrete, ~ ice, : block look-alike, H ladder, - bar, E exit,
// D key exit, P hero start, u v w teleport entrances, U V W their exit pads, M N climbing
// monsters of groups 0 and 1, R S their respawn points, G g stone monsters.
void LoadLevel(const std::vector<std::string>& rows);

// Round descriptor numbers, so every position in the tests is exact: runs 2 and 4 (ice), climbs 2,
// falls from 1 by 0.5 per time unit up to 8, height 20, box 20 by 36, "DigFrame" 3, animations of
// eight frames at a quarter frame per time unit (the appear animation twice as fast).
void SetUpHeroConfig();

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the scene's objects from the level (the hero at its start cell).
    void Build(const std::vector<std::string>& rows);
    // One full update step of the scene.
    void Step(double dt = 1.0);
    void Steps(int n, double dt = 1.0);
    // Runs the hero's appear sequence to its end.
    void SkipAppear();
    // Steps with the key of a DirectInput code held down (the default bindings), then released.
    void Hold(int dik, int n, double dt = 1.0);
    void Press(int dik);
    void Release(int dik);

    Hero& hero() { return *PlayScene.hero; }
};

}  // namespace playtest
