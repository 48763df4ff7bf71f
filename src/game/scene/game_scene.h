// The play of one level: the hero, the resource bank, the effects and the sixteen object lists.
#pragma once

#include "game/actors/hero.h"
#include "game/resources/game_resources.h"
#include "game/terrain/level.h"

#include <array>
#include <vector>

using SceneList = std::vector<GameObject*>;

inline constexpr int kSceneListCount = 16;
inline constexpr int kMonsterListIndex = 1;

// Not yet built: Init shows its loading stages and creates an empty hero; Update and the layers
// do nothing; Clear deletes what Init created.
class GameScene : public Level {
public:
    GameScene() = default;
    ~GameScene();

    // Builds the level from the grids; 0.
    int Init() override;
    void Update() override;
    void Draw() override {}
    // Layer 0 actors, 1 pickups, 2 effects, flying letters and fade.
    void DrawOnly(int layer);
    // Rebuilds the level's objects from the freshly copied grids.
    void RestartLevel();
    // Deletes every level object, the hero, the resource bank and the effects.
    void Clear();

    SceneList& MonsterList() { return lists[kMonsterListIndex]; }

    GameResources* resources = nullptr;
    Hero* hero = nullptr;
    std::array<SceneList, kSceneListCount> lists{};
    uint8_t MonsterSet1Loaded = 0;
    int32_t MonsterSet2Loaded = 0;
};

extern GameScene PlayScene;
