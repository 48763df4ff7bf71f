// The one game object that runs the level's particle effects: their update, drawing and spawners.
#pragma once

#include "engine/effects/effect_list.h"
#include "game/object/game_object.h"

class EffectsManager : public GameObject {
public:
    EffectsManager() = default;
    ~EffectsManager() override = default;

    int Init() override { return 0; }
    // One update step of every effect list.
    void Update() override;
    void Draw() override {}
    // Pass 0 draws (or, with FreezeAnimations clear, advances) every list; other passes nothing.
    void DrawLists(int pass);

    // Spawners, called by the scene's passes.
    void SpawnEdgeFoam(int column, int row, double depth, int side);
    void SpawnFoam(int column, int row, double depth, int direction);
    void SpawnGemStar(int x, int y);
    void SpawnMonsterStar(int x, int y);
    void SpawnVortex(int x, int y, int kind);
    void SpawnLeaves(int x, int y, int colour);
    void SpawnTeleportWave(int x, int y);
    void SpawnExitWave(int x, int y);
    void SpawnLifeWave(int x, int y);
    void SpawnHeroWave(int x, int y);
    void SpawnSmallStars(int x, int y);
    void SpawnSmallStars4(int x, int y);
    void SpawnDust(int x, int y);
    void SpawnBombField(int x, int y);
    void SpawnBombField2(int x, int y);
    void SpawnSplinterIce(int x, int y);
    void SpawnBombSplinters(int x, int y);

    // The kinds' own passes, run by Update.
    void UpdateEdgeFoam();
    void UpdateFoam();
    void UpdateGemStars();
    void UpdateMonsterStars();
    void UpdateVortices();
    void UpdateLeaves();
    void UpdateSmallStars();
    void UpdateDust();
    void UpdateBombFields();
    void UpdateBombFields2();
    void UpdateSplinterIce();
    void UpdateBombSplinters();

private:
    struct Range {
        int low, high;
    };
    // One leaf flying off at `degrees` (a sine-table entry), drawn from its ranges; a null list
    // draws the numbers and keeps nothing.
    void AddLeaf(EffectList* list, const AnimDesc& anim, int x, int y, int degrees, double speed, Range sizePercent,
                 Range spinThousandths);
    // One small star or splinter at a base direction, jittered by up to 15 degrees.
    void AddSmallStar(int x, int y, int baseDegrees, double fadeSpeed, double lifetime);
    void AddSplinter(EffectList* lists, int x, int y, int baseDegrees, double speed, double gravity);
};

// Empties every effect list of the level (the lists live for the whole run, manager or not).
void ClearLevelEffectLists();
