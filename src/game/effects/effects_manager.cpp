// The effects manager's step and drawing: each kind's own pass, then the shared update and removal
// of its lists, in one fixed order; drawing in another fixed order with the blends and the shake.
#include "game/effects/effects_manager.h"

#include "engine/core/timer.h"
#include "engine/drawable/drawable.h"
#include "game/effects/effect_lists.h"
#include "game/resources/game_resources.h"
#include "game/world/game_globals.h"

namespace {

// The removal rules of the shared removal step.
constexpr int kEndOfAnimation = 0;
constexpr int kScaleAtTarget = 1;
constexpr int kAlphaFaded = 2;

// Each switch turns on one part of the shared update. A part that a kind's own pass already does
// must stay off here, or it would be applied twice in a step.
struct Switches {
    int move, scale, spin, fade;
};
constexpr Switches kStill{0, 0, 0, 0};
constexpr Switches kScales{0, 1, 0, 0};
constexpr Switches kMovesScales{1, 1, 0, 0};
constexpr Switches kSpins{0, 0, 1, 0};
constexpr Switches kMoves{1, 0, 0, 0};
constexpr Switches kMovesScalesSpins{1, 1, 1, 0};
constexpr Switches kScalesSpins{0, 1, 1, 0};

// Removal comes after the update, so it judges the values of this very step.
void Advance(EffectList& list, Switches s, int removal) {
    UpdateEffects(&list, StepTime, s.move, s.scale, s.spin, s.fade);
    RemoveFinishedEffects(&list, removal);
}


}  // namespace

// Each own pass runs before its list's shared step, so a record it ends by setting alpha or scale
// to 0 can be removed in the same step.
void EffectsManager::Update() {
    UpdateEdgeFoam();
    Advance(EdgeFoamList, kScales, kAlphaFaded);
    UpdateFoam();
    // Foam needs the alpha rule although it scales: the scale rule would remove it on reaching
    // full size, before it shrinks.
    Advance(FoamList, kMovesScales, kAlphaFaded);
    UpdateGemStars();
    Advance(GemStarList, kSpins, kScaleAtTarget);
    UpdateVortices();
    Advance(VortexList, kSpins, kScaleAtTarget);
    UpdateLeaves();
    Advance(BigLeafList, kSpins, kScaleAtTarget);
    for (EffectList& list : LeafLists) Advance(list, kSpins, kScaleAtTarget);
    Advance(TeleportWave1List, kStill, kEndOfAnimation);
    Advance(ExitWaveList, kStill, kEndOfAnimation);
    Advance(LifeWaveList, kStill, kEndOfAnimation);
    UpdateSmallStars();
    Advance(SmallStarList, kMovesScalesSpins, kAlphaFaded);
    UpdateDust();
    Advance(DustList, kScalesSpins, kAlphaFaded);
    // The order of the bomb passes is a chain. An expired first field adds its second field in
    // time for the next pass, whose splinters are then moved by their own pass, all within one
    // step.
    UpdateBombFields();
    Advance(BombFieldList, kStill, kAlphaFaded);
    UpdateBombFields2();
    Advance(BombField2List, kStill, kAlphaFaded);
    UpdateSplinterIce();
    UpdateBombSplinters();
    for (int k = 0; k < kSplinterLists; ++k) {
        // Position and scale were already handled by the splinter passes, which leaves the spin.
        Advance(IceSplinterLists[k], kSpins, kScaleAtTarget);
        Advance(BombSplinterLists[k], kSpins, kScaleAtTarget);
    }
    Advance(HeroWaveList, kStill, kEndOfAnimation);
    UpdateMonsterStars();
    Advance(MonsterStarList, kMoves, kScaleAtTarget);
}

void EffectsManager::DrawLists(int pass) {
    if (pass != 0) return;
    // While rendering nothing advances; while advancing nothing is rendered.
    const double t = FreezeAnimations ? 0.0 : StepTime;
    const int draw = FreezeAnimations ? 1 : 0;
    const EffectDescriptor& art = EffectConfig;
    auto drawList = [&](EffectList& list, const FrameStrip& strip) {
        DrawEffects(sprite, &list, strip, t, draw, 1, CameraX, CameraY);
    };

    // The foam shakes with the screen: dark first, light on top.
    sprite.StartShake(0);
    drawList(EdgeFoamList, art.EdgeFoamBlack);
    drawList(FoamList, art.FoamBlack);
    drawList(EdgeFoamList, art.EdgeFoamWhite);
    drawList(FoamList, art.FoamWhite);
    sprite.StopShake();

    // Stars: a glowing halo under the core.
    BeginGlowBlend();
    drawList(GemStarList, art.GemStarFieldStrip);
    drawList(MonsterStarList, art.MonsterStarFieldStrip);
    EndGlowBlend();
    drawList(GemStarList, art.GemStarStrip);
    drawList(MonsterStarList, art.MonsterStarStrip);

    drawList(VortexList, art.VortexStrip);
    drawList(BigLeafList, art.BigLeafStrip);
    // Lists and strips share one index, so reordering either changes the leaves' colours.
    for (int k = 0; k < kLeafLists; ++k) drawList(LeafLists[k], art.LeafStrips[k]);

    drawList(TeleportWave1List, art.TeleportWave1Strip);
    drawList(LifeWaveList, art.LifeWaveStrip);
    drawList(DustList, art.DustStrip);

    BeginGlowBlend();
    drawList(ExitWaveList, art.ExitWaveStrip);
    drawList(SmallStarList, art.SmallStarStrip);
    drawList(HeroWaveList, art.HeroWaveStrip);
    EndGlowBlend();
    drawList(BombFieldList, art.BombFieldStrip);
    drawList(BombField2List, art.BombField2Strip);

    for (int k = 0; k < kSplinterLists; ++k) {
        drawList(IceSplinterLists[k], art.SplinterIceStrips[k]);
        // Bomb splinters use the ice splinters' strips, so both families must keep the same
        // picture order.
        drawList(BombSplinterLists[k], art.SplinterIceStrips[k]);
    }
}
