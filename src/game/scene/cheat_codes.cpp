// The codes typed during play: an extra life, open exits, invulnerability.
#include "game/scene/game_scene.h"

#include "engine/core/settings.h"
#include "engine/sound/sound.h"
#include "game/world/game_globals.h"

namespace {

// Stays silent when sounds::cheat is null, so a code still takes effect without its sound.
void PlayCheatSound() {
    if (sounds::cheat) sounds::cheat->Play(false, 0, 10, true);
}

}  // namespace

// DebugCheats chooses between two separate sets, and the return at the end of the first keeps the
// short codes out of ordinary play.
void GameScene::CheckCheatCodes() {
    if (!DebugCheats) {
        if (input.CheckTypedCode("PLUSONEHEAL")) {
            PlayCheatSound();
            ++Lives;
        }
        if (input.CheckTypedCode("OPENDOOR")) {
            PlayCheatSound();
            // Set directly, so AwardLastGem does not run and no level score or bonuses follow.
            GemsLeft = 0;
        }
        if (input.CheckTypedCode("MEGAFROSTX")) {
            PlayCheatSound();
            // A toggle: typing the code again ends it. CheckHeroDeath still lets bomb blasts kill.
            Invulnerable = !Invulnerable;
        }
        return;
    }
    if (input.CheckTypedCode("1")) {
        PlayCheatSound();
        ForceLifeBonus = !ForceLifeBonus;
    }
    if (input.CheckTypedCode("2")) PlayCheatSound();
    if (input.CheckTypedCode("L")) {
        PlayCheatSound();
        ++Lives;
    }
    if (input.CheckTypedCode("O")) {
        PlayCheatSound();
        GemsLeft = 0;
    }
    if (input.CheckTypedCode("G")) {
        PlayCheatSound();
        Invulnerable = !Invulnerable;
    }
}
