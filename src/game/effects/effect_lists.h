// The level's 31 effect lists: globals that live for the whole run, emptied at each level restart.
#pragma once

#include "engine/effects/effect_list.h"

inline constexpr int kLeafLists = 9;      // blue, bluered, green, orange, red, white, white2, yellow, yellowred
inline constexpr int kSplinterLists = 4;  // one per splinter picture

extern EffectList EdgeFoamList;
extern EffectList FoamList;
extern EffectList GemStarList;
extern EffectList MonsterStarList;
extern EffectList VortexList;
extern EffectList BigLeafList;
extern EffectList LeafLists[kLeafLists];
extern EffectList TeleportWave1List;
extern EffectList ExitWaveList;
extern EffectList LifeWaveList;
extern EffectList HeroWaveList;
extern EffectList SmallStarList;
extern EffectList DustList;
extern EffectList BombFieldList;
extern EffectList BombField2List;
extern EffectList IceSplinterLists[kSplinterLists];
extern EffectList BombSplinterLists[kSplinterLists];

// Calls `visit` on each of the 31 lists once.
template <typename Visit>
void ForEachLevelEffectList(Visit&& visit) {
    visit(EdgeFoamList);
    visit(FoamList);
    visit(GemStarList);
    visit(MonsterStarList);
    visit(VortexList);
    visit(BigLeafList);
    for (EffectList& list : LeafLists) visit(list);
    visit(TeleportWave1List);
    visit(ExitWaveList);
    visit(LifeWaveList);
    visit(HeroWaveList);
    visit(SmallStarList);
    visit(DustList);
    visit(BombFieldList);
    visit(BombField2List);
    for (EffectList& list : IceSplinterLists) visit(list);
    for (EffectList& list : BombSplinterLists) visit(list);
}

// Records alive in all lists together.
size_t CountLevelEffects();
