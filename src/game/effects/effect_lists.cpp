// The level's effect lists and the helpers that walk all of them.
#include "game/effects/effect_lists.h"

#include "game/effects/effects_manager.h"

// Defines the global lists that the spawners fill and the manager steps and draws, and clears or
// counts them through one shared visitor, so a list missing from that visitor would be neither
// emptied at a restart nor counted.
EffectList EdgeFoamList;
EffectList FoamList;
EffectList GemStarList;
EffectList MonsterStarList;
EffectList VortexList;
EffectList BigLeafList;
EffectList LeafLists[kLeafLists];
EffectList TeleportWave1List;
EffectList ExitWaveList;
EffectList LifeWaveList;
EffectList HeroWaveList;
EffectList SmallStarList;
EffectList DustList;
EffectList BombFieldList;
EffectList BombField2List;
EffectList IceSplinterLists[kSplinterLists];
EffectList BombSplinterLists[kSplinterLists];

void ClearLevelEffectLists() {
    ForEachLevelEffectList([](EffectList& list) { list.clear(); });
}

size_t CountLevelEffects() {
    size_t total = 0;
    ForEachLevelEffectList([&total](EffectList& list) { total += list.size(); });
    return total;
}
