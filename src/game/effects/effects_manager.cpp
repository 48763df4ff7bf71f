// The effects manager: nothing is spawned, updated or drawn yet.
#include "game/effects/effects_manager.h"

void EffectsManager::Update() {}
void EffectsManager::DrawLists(int) {}

void EffectsManager::SpawnEdgeFoam(int, int, double, int) {}
void EffectsManager::SpawnFoam(int, int, double, int) {}
void EffectsManager::SpawnGemStar(int, int) {}
void EffectsManager::SpawnMonsterStar(int, int) {}
void EffectsManager::SpawnVortex(int, int, int) {}
void EffectsManager::SpawnLeaves(int, int, int) {}
void EffectsManager::SpawnTeleportWave(int, int) {}
void EffectsManager::SpawnExitWave(int, int) {}
void EffectsManager::SpawnLifeWave(int, int) {}
void EffectsManager::SpawnHeroWave(int, int) {}
void EffectsManager::SpawnSmallStars(int, int) {}
void EffectsManager::SpawnSmallStars4(int, int) {}
void EffectsManager::SpawnDust(int, int) {}
void EffectsManager::SpawnBombField(int, int) {}
void EffectsManager::SpawnBombField2(int, int) {}
void EffectsManager::SpawnSplinterIce(int, int) {}
void EffectsManager::SpawnBombSplinters(int, int) {}

void EffectsManager::UpdateEdgeFoam() {}
void EffectsManager::UpdateFoam() {}
void EffectsManager::UpdateGemStars() {}
void EffectsManager::UpdateMonsterStars() {}
void EffectsManager::UpdateVortices() {}
void EffectsManager::UpdateLeaves() {}
void EffectsManager::UpdateSmallStars() {}
void EffectsManager::UpdateDust() {}
void EffectsManager::UpdateBombFields() {}
void EffectsManager::UpdateBombFields2() {}
void EffectsManager::UpdateSplinterIce() {}
void EffectsManager::UpdateBombSplinters() {}

void ClearLevelEffectLists() {}
