// Descriptor numbers for the monster tests, set in code so that no test depends on shipped data.
#pragma once

#include "game/resources/descriptors.h"

namespace monstertest {

inline AnimDesc Anim(int numFrames, double speed) {
    AnimDesc a;
    a.NumFrames = numFrames;
    a.AnimSpeed = speed;
    return a;
}

// A climbing monster that appears at once, as the demo data sizes it.
inline void SetMonsterConfig() {
    MonsterDescriptor& c = MonsterConfig;
    c = MonsterDescriptor{};
    c.Appear.anim = Anim(0, 0.2);
    c.Appear2.anim = Anim(0, 0.2);
    c.Run.anim = Anim(7, 0.24);
    c.Stand_Ground.anim = Anim(3, 0.06);
    c.Stand_Ladder.anim = Anim(3, 0.05);
    c.Stand_HBar.anim = Anim(3, 0.05);
    c.Fall.anim = Anim(3, 0.2);
    c.ClimbSide.anim = Anim(7, 0.25);
    c.ClimbUp.anim = Anim(7, 0.2);
    c.ClimbDown.anim = Anim(7, 0.28);
    c.Scramble.anim = Anim(7, 0.25);
    c.Jump.anim = Anim(7, 0.2);
    c.Teleport.anim = Anim(15, 0.4);
    c.Death.anim = Anim(7, 0.3);
    c.Trapped.anim = Anim(3, 0.15);
    c.Height = 20;
    c.CollideRect_Width = 24;
    c.CollideRect_Height = 32;
    c.vx_run_ground = 1.0;
    c.vx_run_ice = 1.5;
    c.vy_climbup = 1.0;
    c.vy_climbdown = 1.4;
    c.vy_maxfall = 5.0;
    c.vy_fall = 0.3;
    c.vy_startfall = 1.0;
    c.jump_speed = 1.5;
    c.jump_frame = 2.0;
    TrapConfig.Catch.anim = Anim(5, 0.3);
    TrapConfig.Height = 20;
    HeroConfig.MonsterDeath.vy_fall = 0.25;
    HeroConfig.MonsterDeath.vy_maxfall = 10.0;
}

// Run of 8 frames; a turn of 6 frames at 0.25 takes 20 time units.
inline void SetStonemanConfig() {
    StonemanDescriptor& s = StonemanConfig;
    s = StonemanDescriptor{};
    s.Run.anim = Anim(7, 0.16);
    s.Turn.anim = Anim(5, 0.25);
    s.Death.anim = Anim(7, 0.3);
    s.Height = 20;
    s.CollideRect_Width = 28;
    s.CollideRect_Height = 34;
    s.vx_run_ground = 0.8;
    s.vx_run_ice = 1.2;
}

}  // namespace monstertest
