// A clean level for the effect tests: empty grids, every effect animation set, fixed seed.
#pragma once

#include "engine/core/timer.h"
#include "game/effects/effect_lists.h"
#include "game/effects/effects_manager.h"
#include "game/resources/game_resources.h"
#include "game/world/game_globals.h"
#include "game/world/tile_grids.h"
#include "platform/os/random.h"

#include <gtest/gtest.h>

class LevelEffects : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SRand(1234);
        LevelGrid.fill(tile::Empty);
        HoleDepthGrid.fill(0);
        ClearLevelEffectLists();
        // Eight frames at a quarter frame per unit: a wave lasts 28 units.
        const AnimDesc anim{7, 4, 0.0, 8, 8, 0.25};
        EffectDescriptor& e = EffectConfig;
        for (AnimDesc* a : {&e.EdgeFoam, &e.Foam, &e.GemStar, &e.Vortex, &e.BigLeaf, &e.Leaf, &e.SmallStar,
                            &e.TeleportWave1, &e.ExitWave, &e.LifeWave, &e.Dust, &e.BombField, &e.BombField2,
                            &e.SplinterIce, &e.HeroWave, &e.MonsterStar})
            *a = anim;
        StepTime = 1.0;
        FreezeAnimations = 0;
    }
    void TearDown() override { ClearLevelEffectLists(); }

    // Runs whole update steps of the manager, as the scene does, until `done` or the limit.
    template <typename Done>
    int StepUntil(Done done, int limit = 10000) {
        for (int n = 1; n <= limit; ++n) {
            manager.Update();
            manager.DrawLists(0);  // advances the animations while FreezeAnimations is clear
            if (done()) return n;
        }
        return -1;
    }

    EffectsManager manager;
};
