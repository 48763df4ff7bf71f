// The play of one level: the hero, the resource bank, the effects, the object lists, the update
// steps with their passes, the camera and the three drawing layers.
#pragma once

#include "game/actors/hero.h"
#include "game/actors/hero_death.h"
#include "game/actors/message_letter.h"
#include "game/effects/effects_manager.h"
#include "game/holes/hole.h"
#include "game/resources/game_resources.h"
#include "game/terrain/level.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Objects are created with new, appended, owned by their list and deleted through the base.
using SceneList = std::vector<GameObject*>;

// The object lists, by number.
enum SceneListIndex {
    kRipList,
    kMonsterList,
    kCorpseList,
    kGemList,
    kPointerList,
    kExitList,
    kTeleportInList,
    kTeleportOutList,
    kBonusList,
    kItemList,
    kFakeHeroList,
    kTrapList,
    kBombList,
    kEscapeLadderList,
    kMessageLetterList,
    kObjectListCount
};
inline constexpr int kSceneListCount = kObjectListCount;
inline constexpr int kMonsterListIndex = kMonsterList;

// The order in which a restart or a clear deletes the lists.
inline constexpr std::array<int, kObjectListCount> kListDeleteOrder = {0, 1, 2, 3, 5, 6, 7, 4, 8, 9, 10, 11, 12, 13, 14};

class GameScene : public Level {
public:
    GameScene() = default;
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;
    ~GameScene() override;

    // New game: creates the resource bank, the hero and the effects, builds the level; 0.
    int Init() override;
    // The cheat codes, then the frame's game time cut into steps, each running every pass.
    void Update() override;
    void Draw() override {}
    // Layer 0 actors, 1 pickups, 2 effects, flying letters and fade; others nothing.
    void DrawOnly(int layer);
    // Rebuilds the level's objects from the freshly copied grids; keeps hero, bank and effects.
    void RestartLevel();
    // Deletes everything the scene owns; harmless on an empty scene.
    void Clear();

    // One update step of StepTime: passes 1 to 20, then the level-complete test.
    void RunStep();
    // Told the name of each pass as a step starts it (for tests; null in the game).
    using PassObserver = void (*)(const char* pass);
    static PassObserver passObserver;
    // The lengths of the steps a frame of game time t is cut into.
    static std::vector<double> CutSteps(double t);

    // The level build.
    void PrepareLevelLists();
    void PopulateFromGrid();
    void ClearEffectLists();

    // Passes, in the order of a step.
    void UpdateHeroDeath();      // hero_pass.cpp
    void UpdateHero();           // hero_pass.cpp
    void UpdateCamera();         // camera
    void UpdateMonsters();       // monster_pass.cpp
    void UpdateCorpses();        // monster_pass.cpp
    void UpdateHoles();          // holes/hole_pass.cpp
    void UpdateGems();           // gem_pass.cpp
    void UpdateExits();          // teleport_pass.cpp
    void UpdateTeleports();      // teleport_pass.cpp
    void UpdatePointers();       // teleport_pass.cpp
    void UpdateRespawns();       // holes/hole_pass.cpp
    void UpdateBonuses();        // gem_pass.cpp
    void UpdateItems();          // item_pass.cpp
    void UpdateFakeHeroes();     // item_pass.cpp
    void UpdateTraps();          // item_pass.cpp
    void UpdateBombs();          // item_pass.cpp
    void UpdateEscapeLadders();  // teleport_pass.cpp
    void UpdateMessages();       // message_pass.cpp

    // Typed cheat codes, once per frame before the steps.
    void CheckCheatCodes();

    // Operations the passes call on each other.
    void CheckHeroDeath();                                                          // hero_pass.cpp
    void DigHole(int column, int row, double speed, int openTime, bool heroDug);    // holes/hole_pass.cpp
    // Adds a bonus of the kind chosen here at (x, ground y) to BonusList and initialises it.
    void SpawnBonus(double x, double groundY, double verticalSpeed, int appearDelay);  // gem_pass.cpp
    // The last gem counted off: its sound, the hint when the hero took it, the level score and a
    // bonus on every bonus spot.
    void AwardLastGem(bool withHint);                                               // gem_pass.cpp
    // A refilling hole below the crush depth: the hero or climbing monsters standing in it die.
    void CrushInHole(const Hole& hole);                                      // holes/hole_pass.cpp
    // A dead climbing monster is queued to come back at a respawn point or a free cell.
    void QueueRespawn(const GameObject& monster);                                   // holes/hole_pass.cpp
    // CollideList and StoneCollideList from where the monsters stand.
    void RebuildCollideLists();                                                     // hero_pass.cpp
    void ShowMessage(const std::u16string& text, double x, double y, int holdTime);  // message_pass.cpp
    // Clears the allowed moves of climbing monsters that another one stands in the way of.
    void MonstersBlockEachOther();                                                  // monster_pass.cpp

    // The generic list pass: Update, then an advancing Draw, for every object in order.
    static void RunListPass(SceneList& list);
    // Removes, keeping the order of the rest, and deletes the objects that are finished (and,
    // when `fadedOut` is set, also have a fade value of exactly 0).
    static void RemoveFinished(SceneList& list, bool fadedOut);
    // Deletes every object of a list and empties it.
    static void DeleteAll(SceneList& list);
    // Draws every object of a list in order (FreezeAnimations is set by the caller).
    static void DrawList(const SceneList& list);

    SceneList& RipList() { return lists[kRipList]; }
    SceneList& MonsterList() { return lists[kMonsterList]; }
    SceneList& CorpseList() { return lists[kCorpseList]; }
    SceneList& GemList() { return lists[kGemList]; }
    SceneList& PointerList() { return lists[kPointerList]; }
    SceneList& ExitList() { return lists[kExitList]; }
    SceneList& TeleportInList() { return lists[kTeleportInList]; }
    SceneList& TeleportOutList() { return lists[kTeleportOutList]; }
    SceneList& BonusList() { return lists[kBonusList]; }
    SceneList& ItemList() { return lists[kItemList]; }
    SceneList& FakeHeroList() { return lists[kFakeHeroList]; }
    SceneList& TrapList() { return lists[kTrapList]; }
    SceneList& BombList() { return lists[kBombList]; }
    SceneList& EscapeLadderList() { return lists[kEscapeLadderList]; }
    SceneList& MessageLetterList() { return lists[kMessageLetterList]; }

    GameResources* resources = nullptr;
    Hero* hero = nullptr;
    std::array<HeroDeath*, 2> HeroDeathParts{};
    std::array<SceneList, kObjectListCount> lists{};
    std::vector<PendingMessage> PendingMessageList;
    EffectsManager* effects = nullptr;
    uint8_t MonsterSet1Loaded = 0;
    int32_t MonsterSet2Loaded = 0;
};

extern GameScene PlayScene;

// The alpha of the black fill over play: trunc(255 - percent * 2.55), kept to 0..255.
int PlayFadeAlpha(double fadePercent);
