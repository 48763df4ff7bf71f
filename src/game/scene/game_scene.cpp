// The game scene's life (new game, restart, clear), its update steps and its drawing layers.
#include "game/scene/game_scene.h"

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/loading/loading_screen.h"
#include "frontend/gamedata/key_bindings.h"
#include "game/holes/hole.h"
#include "game/world/game_globals.h"
#include "game/world/respawn_lists.h"
#include "platform/os/clock.h"
#include "platform/os/random.h"

#include <algorithm>

// Builds, steps, draws and empties the one scene of play. Init makes the resource bank, the hero,
// the level's objects and the effects; RestartLevel remakes only the objects; Clear frees it all.
// Update cuts the frame's game time into steps, and RunStep takes each through the pass table,
// then the effects, then the level-complete test. The passes both update and draw, with
// FreezeAnimations at 0, while DrawOnly redraws one layer with it at 1. StepTime is the global
// through which the passes learn the length of their step.
GameScene PlayScene;

GameScene::~GameScene() { Clear(); }

int PlayFadeAlpha(double fadePercent) {
    // Percent 0 gives 255, a fully black view; 50 gives 127.5, cut to 127; 100 gives 0. The clamp
    // catches percentages outside 0 to 100.
    const int alpha = static_cast<int>(255.0 - fadePercent * 2.55);
    return std::clamp(alpha, 0, 255);
}

// The loaders run before the hero and the level objects are made. The result is 0 even when a
// loader failed, so callers learn of a failure only from the log.
int GameScene::Init() {
    // A scene left from an earlier game is emptied first, so nothing is built twice or leaked.
    Clear();
    platform::SRand(static_cast<uint32_t>(platform::WallClockSeconds()));
    // A failed loader has shown its own box and leaves a gap; the level is built with what loaded,
    // and the failure goes to the log rather than being passed on as success.
    resources = new GameResources;
    if (resources->LoadHeroResources() < 0) Log::Write(AppLog, "GameScene::Init -> LoadHeroResources   FAILED\n");
    SetLoadingProgress(4);
    if (resources->LoadWorldObjects() < 0) Log::Write(AppLog, "GameScene::Init -> LoadWorldObjects   FAILED\n");
    SetLoadingProgress(5);
    if (resources->LoadBonusResources() < 0) Log::Write(AppLog, "GameScene::Init -> LoadBonusResources   FAILED\n");
    SetLoadingProgress(6);
    ReadControls();
    hero = new Hero;
    PrepareLevelLists();
    PopulateFromGrid();
    effects = new EffectsManager;
    ForceLifeBonus = 0;
    LevelsSinceLifeBonus = 0;
    // Starts at 2, 3 or 4. SpawnBonus counts it down, one per bonus, once enough levels have
    // passed.
    LifeBonusCooldown = platform::Rand() % 3 + 2;
    LifeBonusThreshold = RandomStep(2, 3, 1);
    SetLoadingProgress(7);
    return 0;
}

// The hero, the bank and the effects manager survive. The death parts must go back to null,
// because CheckHeroDeath starts a death only when both slots are empty. The old objects are
// deleted before the lists are filled again, or they would stand beside the new ones.
void GameScene::RestartLevel() {
    for (HeroDeath*& part : HeroDeathParts) {
        delete part;
        part = nullptr;
    }
    for (int index : kListDeleteOrder) DeleteAll(lists[index]);
    PendingMessageList.clear();
    PrepareLevelLists();
    PopulateFromGrid();
    ClearEffectLists();
}

// Each owned pointer is set to null after its delete, so a second call finds nothing to free. Init
// and the destructor both rely on that.
void GameScene::Clear() {
    MonsterSet1Loaded = 0;
    MonsterSet2Loaded = 0;
    HoleList.clear();
    for (auto& list : RespawnLists) list.clear();
    PendingRespawns.clear();
    if (resources) {
        // The textures are released through the bank, so this has to come before the bank itself
        // is deleted.
        resources->ReleaseTextures();
        resources->ReleaseWorldTextures();
        resources->ReleaseBonusTextures();
        resources->ReleaseKindTextures(1);
        resources->ReleaseKindTextures(2);
        delete resources;
        resources = nullptr;
    }
    delete hero;
    hero = nullptr;
    for (HeroDeath*& part : HeroDeathParts) {
        delete part;
        part = nullptr;
    }
    for (int index : kListDeleteOrder) {
        DeleteAll(lists[index]);
        // DeleteAll empties the list but leaves its capacity; this asks for that memory back too,
        // which a restart does not do.
        lists[index].shrink_to_fit();
    }
    PendingMessageList.clear();
    PendingMessageList.shrink_to_fit();
    ClearEffectLists();
    delete effects;
    effects = nullptr;
}

// No step is longer than 1.0: 2.5 becomes 1.0, 1.0, 0.5. A whole number leaves no empty step
// behind, since 2.0 stops at 1.0 and gives 1.0, 1.0. A time of 1.0 or less, zero included, still
// gives one step.
std::vector<double> GameScene::CutSteps(double t) {
    std::vector<double> steps;
    if (t <= 1.0) {
        steps.push_back(t);
        return steps;
    }
    while (t > 1.0) {
        steps.push_back(1.0);
        t -= 1.0;
    }
    steps.push_back(t);
    return steps;
}

void GameScene::Update() {
    // Codes are checked once per frame, outside the loop, so a long frame with several steps
    // cannot apply one typed code repeatedly.
    CheckCheatCodes();
    for (double step : CutSteps(GameFrameTime)) {
        StepTime = step;
        RunStep();
    }
}

namespace {

// The passes of a step, in their order.
struct StepPass {
    const char* name;
    void (GameScene::*run)();
};
// Order matters. UpdateHero rebuilds the collision lists and sets ChaseTarget ahead of
// UpdateMonsters, and clears GemMarkerGrid, which UpdateGems then fills. UpdateCamera follows the
// hero's move, so it aims at his new position.
constexpr StepPass kStepPasses[] = {
    {"UpdateHeroDeath", &GameScene::UpdateHeroDeath},
    {"UpdateHero", &GameScene::UpdateHero},
    {"UpdateCamera", &GameScene::UpdateCamera},
    {"UpdateMonsters", &GameScene::UpdateMonsters},
    {"UpdateCorpses", &GameScene::UpdateCorpses},
    {"UpdateHoles", &GameScene::UpdateHoles},
    {"UpdateGems", &GameScene::UpdateGems},
    {"UpdateExits", &GameScene::UpdateExits},
    {"UpdateTeleports", &GameScene::UpdateTeleports},
    {"UpdatePointers", &GameScene::UpdatePointers},
    {"UpdateRespawns", &GameScene::UpdateRespawns},
    {"UpdateBonuses", &GameScene::UpdateBonuses},
    {"UpdateItems", &GameScene::UpdateItems},
    {"UpdateFakeHeroes", &GameScene::UpdateFakeHeroes},
    {"UpdateTraps", &GameScene::UpdateTraps},
    {"UpdateBombs", &GameScene::UpdateBombs},
    {"UpdateEscapeLadders", &GameScene::UpdateEscapeLadders},
    {"UpdateMessages", &GameScene::UpdateMessages},
};

}  // namespace

GameScene::PassObserver GameScene::passObserver = nullptr;

void GameScene::RunStep() {
    for (const StepPass& pass : kStepPasses) {
        if (passObserver) passObserver(pass.name);
        (this->*pass.run)();
    }
    if (passObserver) passObserver("Effects");
    if (effects) {
        effects->Update();
        FreezeAnimations = 0;
        effects->DrawLists(0);
        effects->DrawLists(1);
    }
    // The level ends when the exit animation stands exactly on its last frame value. A hero who is
    // finished, that is dead, cannot complete it.
    if (hero && !hero->finished && hero->exiting &&
        hero->anims[Hero::ExitAnim].Frame == hero->anims[Hero::ExitAnim].NumFrames)
        LevelComplete = 1;
}

void GameScene::RunListPass(SceneList& list) {
    // Indexed: an update may append to the list it is walked in.
    for (size_t i = 0; i < list.size(); ++i) {
        // The pointer is copied out because an append during Update may move the vector's storage;
        // the object itself stays where it is. Appended objects get their turn in this same walk.
        GameObject* object = list[i];
        object->Update();
        // Set again for each object, so that a value left by an Update cannot hold back the
        // animation.
        FreezeAnimations = 0;
        object->Draw();
    }
}

void GameScene::RemoveFinished(SceneList& list, bool fadedOut) {
    auto gone = [fadedOut](const GameObject* object) {
        return object->finished != 0 && (!fadedOut || object->fade == 0.0);
    };
    // A partition keeps every pointer in the list, the removed ones gathered at the tail, so they
    // can still be deleted there. std::remove_if would leave unspecified values in that tail.
    auto keep = std::stable_partition(list.begin(), list.end(), [&](const GameObject* o) { return !gone(o); });
    for (auto it = keep; it != list.end(); ++it) delete *it;
    list.erase(keep, list.end());
}

void GameScene::DeleteAll(SceneList& list) {
    for (GameObject* object : list) delete object;
    list.clear();
}

void GameScene::DrawList(const SceneList& list) {
    for (GameObject* object : list) object->Draw();
}

void GameScene::DrawOnly(int layer) {
    // The steps have already advanced the animations; this redraw must not advance them again.
    FreezeAnimations = 1;
    switch (layer) {
    case 1:
        DrawList(PointerList());
        DrawList(BonusList());
        DrawList(GemList());
        DrawList(ItemList());
        DrawList(FakeHeroList());
        DrawList(BombList());
        break;
    case 0:
        DrawList(EscapeLadderList());
        DrawList(ExitList());
        DrawList(TeleportInList());
        DrawList(TeleportOutList());
        DrawList(MonsterList());
        DrawList(CorpseList());
        // A finished hero is still drawn while his fade is above zero, and skipped once it reaches
        // 0.
        if (hero && !(hero->finished && hero->fade == 0.0)) hero->Draw();
        DrawList(TrapList());
        for (HeroDeath* part : HeroDeathParts)
            if (part) part->Draw();
        DrawList(RipList());
        if (effects) effects->DrawLists(1);
        break;
    case 2: {
        if (effects) effects->DrawLists(0);
        // The cast holds only while this list contains nothing but MessageLetter objects.
        for (GameObject* letter : MessageLetterList()) static_cast<MessageLetter*>(letter)->Draw(MessageFont.page);
        const int alpha = PlayFadeAlpha(FadePercent);
        // The alpha goes into the top byte and the colour bytes stay zero, which makes the fill
        // black. At alpha 0 it is skipped.
        if (alpha > 0) sprite.FillRect(static_cast<uint32_t>(alpha) << 24);
        break;
    }
    default:
        break;
    }
}
