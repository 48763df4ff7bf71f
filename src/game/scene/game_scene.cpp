// The game scene (not yet built).
#include "game/scene/game_scene.h"

#include "engine/loading/loading_screen.h"

GameScene PlayScene;

GameScene::~GameScene() { Clear(); }

int GameScene::Init() {
    Clear();
    resources = new GameResources;
    resources->LoadHeroResources();
    SetLoadingProgress(4);
    resources->LoadWorldObjects();
    SetLoadingProgress(5);
    resources->LoadBonusResources();
    SetLoadingProgress(6);
    hero = new Hero;
    RestartLevel();
    SetLoadingProgress(7);
    return 0;
}

void GameScene::Update() {}
void GameScene::DrawOnly(int) {}
void GameScene::RestartLevel() {}

void GameScene::Clear() {
    // Every list holds plain game objects until the real kinds exist.
    for (SceneList& list : lists) list.clear();
    delete hero;
    hero = nullptr;
    delete resources;
    resources = nullptr;
    MonsterSet1Loaded = 0;
    MonsterSet2Loaded = 0;
}
