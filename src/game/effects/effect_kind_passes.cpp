// The kinds' own passes over their lists: the motion and the ending rule that the shared update
// cannot express (spirals, wobbles, capped falls, timed stages).
#include "engine/core/timer.h"
#include "game/effects/effect_lists.h"
#include "game/effects/effects_manager.h"

#include <algorithm>
#include <cmath>

namespace {

// Kind data slots every timed kind keeps its age in.
constexpr int kAge = 0;

// A swell that rises from 0 through its peak and back: the curve of stars, vortices and wobbles.
double Swell(double phase) { return std::sin((phase * 3.14 - 1.57) * 0.33); }

// Horizontal drift slowed by drag, fall accelerated to a limit: leaves, dust and splinters.
void DriftAndFall(EffectRecord& e, double dt) {
    double& vx = e.motion[0];
    double& vy = e.motion[1];
    const double gravity = e.motion[2], fallLimit = e.motion[3], drag = e.motion[4];
    e.x += dt * vx;
    // The clamps stop drag at zero: with vx 0.01, dt 1 and drag 0.02 the record halts instead of
    // drifting back at -0.01.
    if (vx > 0.0) vx = std::max(0.0, vx - dt * drag);
    else if (vx < 0.0) vx = std::min(0.0, vx + dt * drag);
    // The limit caps downward speed alone; an upward throw has a negative vy and keeps its force
    // until gravity wears it down. A leaf thrown down at 2.2 with a limit of 0.8 is cut to 0.8 in
    // its first step.
    vy = std::min(vy + dt * gravity, fallLimit);
    e.y += dt * vy;
}

// After its lifetime a record shrinks at its own speed (or `speed`), never below 0.
void ShrinkWhenOld(EffectRecord& e, double dt, int lifetimeSlot, double speed) {
    // Both ageing helpers advance slot 0, so a pass must call just one of them per record and
    // step, or the record ages twice as fast.
    e.kindData[kAge] += dt;
    if (e.kindData[kAge] > e.kindData[lifetimeSlot]) e.scale = std::max(0.0, e.scale - dt * speed);
}

void FadeWhenOld(EffectRecord& e, double dt, int lifetimeSlot) {
    e.kindData[kAge] += dt;
    if (e.kindData[kAge] > e.kindData[lifetimeSlot]) e.alpha = std::max(0.0, e.alpha - dt * e.alphaSpeed);
}

}  // namespace

void EffectsManager::UpdateEdgeFoam() {
    for (EffectRecord& e : EdgeFoamList) {
        const int column = int(e.kindData[0]);
        const int row = int(e.kindData[1]);
        const double D = e.kindData[2];
        const int edge = int(e.kindData[3]);
        const int here = GetHoleDepth(column, row);
        bool ends = false;
        if (edge == 0) {
            const int beside = GetHoleDepth(e.kindData[4] != 0.0 ? column + 1 : column - 1, row);
            // The foam stays while the two depths lie on either side of D, for then a wall edge
            // still crosses that height. With D 20, depths 15 and 12 end it, as do 25 and 30, but
            // 15 and 30 keep it.
            ends = (beside < D && here < D) || (beside > D && here > D);
        } else if (edge == 1) {
            ends = here < 40 || GetHoleDepth(column, row + 1) > 0;
        } else {
            ends = here == 0 || GetHoleDepth(column, row - 1) == 40;
        }
        if (ends) e.alpha = 0.0;  // removed by this step's fade rule
    }
}

// Foam grows to its first target, then turns round once and shrinks at a new speed of 0.025 to
// 0.04. Its list is removed by alpha, not by scale, so reaching full size does not end it and the
// zero scale must be turned into a zero alpha here.
void EffectsManager::UpdateFoam() {
    for (EffectRecord& e : FoamList) {
        double& phase = e.kindData[0];
        if (phase == 0.0) {
            if (e.scale >= e.scaleTarget) {
                e.scaleDir = -1;
                e.scaleTarget = 0.0;
                e.scaleSpeed = RandomStep(250, 400, 1) * 0.0001;
                phase = 1.0;
            }
        } else if (e.scale <= 0.0) {
            e.alpha = 0.0;
        }
    }
}

// Position is rebuilt from the start point each step, so the shared move must stay off for this
// list. Phase starts at 0.5, where the swell is 0, and peaks near 2.02, about 50 time units later;
// a star lasts roughly 37 to 52 units, so it vanishes around its widest point.
void EffectsManager::UpdateGemStars() {
    const double dt = StepTime;
    for (EffectRecord& e : GemStarList) {
        double& theta = e.kindData[1];
        double& phase = e.kindData[2];
        theta += e.kindData[3] == 0.0 ? -0.01 * dt : 0.01 * dt;
        phase += 0.03 * dt;
        const double rho = Swell(phase) * e.motion[0];
        e.x = e.startX + rho * std::cos(theta);
        e.y = e.startY - rho * std::sin(theta);
        ShrinkWhenOld(e, dt, 4, 0.05);
    }
}

void EffectsManager::UpdateMonsterStars() {
    const double dt = StepTime;
    for (EffectRecord& e : MonsterStarList) ShrinkWhenOld(e, dt, 1, 0.05);
}

void EffectsManager::UpdateVortices() {
    const double dt = StepTime;
    constexpr double kLastTurn = 5.28;
    for (EffectRecord& e : VortexList) {
        double& turn = e.kindData[0];
        const double amplitude = e.kindData[1];
        const int ring = int(e.kindData[2]);
        double& turnSpeed = e.kindData[3];
        if (turn < kLastTurn) {
            turn += dt * turnSpeed;
            // Direction -1 with scale and target both 0 meets the scale removal rule, and it also
            // skips the block below, which would otherwise write a new scale over the 0.
            if (turn >= kLastTurn) {
                turn = kLastTurn;
                e.scale = 0.0;
                e.scaleDir = -1;
                e.scaleTarget = 0.0;
            }
        }
        if (e.scaleDir == 1) {
            if (turnSpeed > 0.1) turnSpeed = std::max(0.1, turnSpeed - 0.01 * dt);
            // The swell runs from about -1 to 1, so the sum can dip below zero. For ring 0 with
            // amplitude 0.39 it starts at -0.09, clamped to 0, and peaks at 0.69.
            const double s = std::max(0.0, Swell(turn) * amplitude + (ring == 0 ? 0.3 : 0.2));
            e.scale = s;
            e.alpha = std::min(s * 255.0, 255.0);
        }
    }
}

void EffectsManager::UpdateLeaves() {
    const double dt = StepTime;
    auto leaf = [dt](EffectRecord& e) {
        DriftAndFall(e, dt);
        ShrinkWhenOld(e, dt, 4, e.scaleSpeed);
    };
    for (EffectList& list : LeafLists) std::for_each(list.begin(), list.end(), leaf);
    std::for_each(BigLeafList.begin(), BigLeafList.end(), leaf);
}

void EffectsManager::UpdateSmallStars() {
    const double dt = StepTime;
    for (EffectRecord& e : SmallStarList) {
        double& phase = e.kindData[1];
        const double theta = e.kindData[2];
        phase += 0.05 * dt;
        // A sideways wobble across the flight.
        const double w = Swell(phase) * 0.5;
        // Adding 1.57, a quarter turn, to the flight angle pushes the star across its path; the
        // flight itself comes from the shared move afterwards.
        e.x += w * std::cos(theta + 1.57) * dt;
        e.y += w * std::sin(theta + 1.57) * dt;
        FadeWhenOld(e, dt, 3);
    }
}

void EffectsManager::UpdateDust() {
    const double dt = StepTime;
    for (EffectRecord& e : DustList) {
        DriftAndFall(e, dt);
        FadeWhenOld(e, dt, 1);
    }
}

void EffectsManager::UpdateBombFields() {
    const double dt = StepTime;
    for (size_t i = 0; i < BombFieldList.size(); ++i) {
        EffectRecord& e = BombFieldList[i];
        e.kindData[kAge] += dt;
        // The alpha test makes a field hand over to its second field once, even if the record were
        // still listed at a later step. The new record goes to another list, so the reference
        // stays valid.
        if (e.kindData[kAge] > 35.0 && e.alpha != 0.0) {
            e.alpha = 0.0;
            SpawnBombField2(int(std::trunc(e.x)), int(std::trunc(e.y)));
        }
    }
}

namespace {

// The second field's nine stages walk the bomb's 13-cell diamond, a few cells at a time.
struct Offset {
    int dx, dy;
};
struct Stage {
    // Only the first count offsets are used. The trailing {0, 0} of a one-cell stage is padding,
    // not the centre, which fires in the fourth stage.
    int count;
    Offset offsets[2];
};
constexpr Stage kBombStages[9] = {
    {2, {{-80, 0}, {0, -80}}}, {2, {{-40, -40}, {40, -40}}}, {2, {{-40, 0}, {0, -40}}},
    {2, {{0, 0}, {40, 0}}},    {1, {{80, 0}, {0, 0}}},       {1, {{-40, 40}, {0, 0}}},
    {1, {{0, 40}, {0, 0}}},    {1, {{40, 40}, {0, 0}}},      {1, {{0, 80}, {0, 0}}},
};

}  // namespace

void EffectsManager::UpdateBombFields2() {
    const double dt = StepTime;
    for (size_t i = 0; i < BombField2List.size(); ++i) {
        // Index access: the splinters go to other lists, but keep the record fresh after each call.
        double& timer = BombField2List[i].kindData[2];
        const double interval = BombField2List[i].kindData[3];
        timer += dt;
        if (timer > interval) {
            // Resetting to 0 drops any overshoot, so a long step fires one stage at most and the
            // last stage comes at least 104 time units (8 times 13) after the first.
            timer = 0.0;
            const int stage = int(BombField2List[i].kindData[4]);
            if (stage >= 0 && stage < 9) {
                const double x = BombField2List[i].x, y = BombField2List[i].y;
                for (int k = 0; k < kBombStages[stage].count; ++k) {
                    const Offset o = kBombStages[stage].offsets[k];
                    SpawnBombSplinters(int(std::trunc(x + o.dx)), int(std::trunc(y + o.dy)));
                }
            }
            BombField2List[i].kindData[4] = stage + 1;
        }
        // Stage 8 fires first and then raises the counter to 9, so the field ends in the step of
        // its last splinters.
        if (BombField2List[i].kindData[4] > 8) BombField2List[i].alpha = 0.0;
    }
}

void EffectsManager::UpdateSplinterIce() {
    const double dt = StepTime;
    for (EffectList& list : IceSplinterLists)
        for (EffectRecord& e : list) {
            DriftAndFall(e, dt);
            // From the starting scale of 1.0 this takes about 33 time units once the lifetime is
            // over.
            ShrinkWhenOld(e, dt, 1, 0.03);
        }
}

void EffectsManager::UpdateBombSplinters() {
    const double dt = StepTime;
    for (EffectList& list : BombSplinterLists)
        for (EffectRecord& e : list) {
            DriftAndFall(e, dt);
            ShrinkWhenOld(e, dt, 1, 0.03);
        }
}
