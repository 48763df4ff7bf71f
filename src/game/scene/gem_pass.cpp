// The gem pass, the last-gem award, the bonuses' spawning with the extra-life rule, and the bonus
// pass.
#include "game/scene/game_scene.h"

#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "engine/sound/sound.h"
#include "game/objects/bonus.h"
#include "game/objects/exit.h"
#include "game/objects/gem.h"
#include "game/objects/object_drawing.h"
#include "game/scene/hint_text.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

#include <vector>

namespace {

// Codes 373 to 378 rise by 30 points each, so 375 is worth 160. Any other code scores 0, yet the
// gem is still taken and counted.
int GemScore(int code) {
    switch (code) {
    case 373: return 100;
    case 374: return 130;
    case 375: return 160;
    case 376: return 190;
    case 377: return 220;
    case 378: return 250;
    default: return 0;
    }
}

// Tests a single point, the hero's posx and y cut to whole pixels, and not his whole sprite.
bool HeroPointInside(const Hero& hero, const GameObject& object) {
    return PointInRect(object.boxLeft, object.boxTop, object.boxRight, object.boxBottom,
                       static_cast<int>(hero.posx), static_cast<int>(hero.y));
}

}  // namespace

// Callers run this while GemsLeft is still 1 and count the gem off afterwards. UpdateGems asks for
// the hint; UpdateTraps, where a caught monster carried the gem, does not.
void GameScene::AwardLastGem(bool withHint) {
    PlayCentred(sounds::lastgem, false);
    if (withHint) {
        bool keyExit = false;
        // One key exit among the exits is enough to choose the key hint; otherwise one of the exit
        // hints is drawn at random.
        for (GameObject* exit : ExitList()) keyExit = keyExit || exit->kindCode == tile::KeyExit;
        if (keyExit)
            ShowMessage(HintText(KeyHint), 400, 300, 210);
        else
            ShowMessage(HintText(ExitHints[platform::Rand() % kExitHints]), 400, 300, 210);
    }
    Score += 100 * LevelIndex;
    // Every spot gets one bonus; the delays 5, 10, ... are dealt out at random, so the bonuses
    // appear one after another in random spot order.
    std::vector<int> delays;
    for (size_t i = 0; i < BonusSpots.size(); ++i) delays.push_back(5 * static_cast<int>(i + 1));
    for (const CellPos& spot : BonusSpots) {
        // One delay is removed per spot, so the list is never empty here and the remainder is well
        // defined. With three spots the delays are 5, 10, 15; a pick of 1 takes 10 and leaves 5
        // and 15.
        const size_t pick = static_cast<size_t>(platform::Rand()) % delays.size();
        const int delay = delays[pick];
        delays.erase(delays.begin() + static_cast<std::ptrdiff_t>(pick));
        // The middle of the cell and its lower edge: column 3, row 4 gives x 140 and ground 200.
        SpawnBonus(spot.column * 40 + 20, (spot.row + 1) * 40, 0, delay);
    }
}

void GameScene::UpdateGems() {
    SceneList& gems = GemList();
    for (size_t i = 0; i < gems.size(); ++i) {
        GameObject* gem = gems[i];
        gem->Update();
        if (!gem->finished) {
            // UpdateHero clears this grid in each step, so only gems that can still be taken are
            // marked again.
            WriteTile(GemMarkerGrid, gem->column, gem->row, static_cast<TileCode>(gem->kindCode));
            if (hero && HeroPointInside(*hero, *gem)) {
                Score += GemScore(gem->kindCode);
                // The award must be tested before the count drops, or the last gem would go
                // unnoticed. The second test keeps the count from falling below 0.
                if (GemsLeft == 1) AwardLastGem(true);
                if (GemsLeft > 0) --GemsLeft;
                // Keeps the gem from scoring twice while it fades; it stays in the list and is
                // drawn until its fade is 0.
                gem->finished = 1;
                WriteTile(GemGrid, gem->column, gem->row, 0);
                if (effects) effects->SpawnGemStar(static_cast<int>(gem->posx), static_cast<int>(gem->y));
                GemsLeftChanged = 1;
                Sound* const getgem[4] = {sounds::getgem1, sounds::getgem2, sounds::getgem3, sounds::getgem4};
                PlayCentred(getgem[platform::Rand() % 4], false);
            }
        }
        FreezeAnimations = 0;
        gem->Draw();
    }
    // A gem finished elsewhere did not pass through the pickup branch above, so its cell is
    // emptied here, while the object that knows the cell still exists.
    for (GameObject* gem : gems)
        if (gem->finished && gem->fade == 0.0) WriteTile(GemGrid, gem->column, gem->row, 0);
    RemoveFinished(gems, true);
}

void GameScene::SpawnBonus(double x, double groundY, double verticalSpeed, int appearDelay) {
    // The cooldown falls by one per bonus, but only after enough levels without an extra life.
    // With the threshold met and a cooldown of 3, the third bonus is the extra life.
    if (LevelsSinceLifeBonus >= LifeBonusThreshold) --LifeBonusCooldown;
    if (ForceLifeBonus) LifeBonusCooldown = 0;
    if (LifeBonusCooldown <= 0 && LevelsSinceLifeBonus >= LifeBonusThreshold) {
        BonusList().push_back(new Bonus(x, groundY, verticalSpeed, BonusConfig.Kind[0].Height, appearDelay, 0));
        LifeBonusThreshold = RandomStep(2, 3, 1);
        LevelsSinceLifeBonus = 0;
        LifeBonusCooldown = RandomStep(4, 8, 1);
    } else {
        const int extra = platform::Rand() % 3;
        // The level records keep the world in 0..2; a world outside still picks a kind of the table.
        const int world = WorldIndex < 0 ? 0 : (WorldIndex > 2 ? 2 : WorldIndex);
        // Kind 0 is the extra life, and each world has three kinds after it: world 0 has 1 to 3,
        // world 1 has 4 to 6, world 2 has 7 to 9. World 1 with extra 2 gives 6.
        const int kind = world * 3 + 1 + extra;
        BonusList().push_back(
            new Bonus(x, groundY, verticalSpeed, BonusConfig.Kind[kind].Height, appearDelay, kind));
    }
    // The list already owns the new bonus at this point, and back() is the one just added in
    // either branch.
    BonusList().back()->Init();
}

void GameScene::UpdateBonuses() {
    SceneList& bonuses = BonusList();
    for (size_t i = 0; i < bonuses.size(); ++i) {
        Bonus* bonus = static_cast<Bonus*>(bonuses[i]);
        bonus->Update();
        // The flag makes the stars a single burst, although the delay stays at or below zero in
        // later steps.
        if (bonus->appearDelay <= 0.0 && !bonus->appearEffectShown) {
            if (effects) effects->SpawnSmallStars4(static_cast<int>(bonus->x), static_cast<int>(bonus->drawY));
            bonus->appearEffectShown = 1;
        }
        // A bonus can be taken only at full size and while appearing is set. Clearing that flag at
        // once prevents a second reward, since the object stays listed until it is finished.
        if (hero && !hero->finished && HeroPointInside(*hero, *bonus) && bonus->size == 1.0 && bonus->appearing) {
            bonus->appearing = 0;
            const int bx = static_cast<int>(bonus->x), by = static_cast<int>(bonus->drawY);
            if (bonus->kindCode == 0) {
                ++Lives;
                PlayCentred(sounds::getlifebonus, false);
                if (effects) effects->SpawnLifeWave(bx, by);
            } else if (bonus->kindCode >= 1 && bonus->kindCode <= 9) {
                // Kind 1 gives 200 points and kind 9 gives 1000.
                Score += 100 * (bonus->kindCode + 1);
                Sound* const getscore[4] = {sounds::getscorebonus1, sounds::getscorebonus2, sounds::getscorebonus3,
                                            sounds::getscorebonus4};
                PlayCentred(getscore[platform::Rand() % 4], false);
                if (effects) {
                    effects->SpawnVortex(bx, by, bonus->kindCode);
                    effects->SpawnLeaves(bx, by, bonus->kindCode);
                }
            }
        }
        FreezeAnimations = 0;
        bonus->Draw();
    }
    RemoveFinished(bonuses, false);
}
