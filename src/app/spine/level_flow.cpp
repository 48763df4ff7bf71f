// Loading a level, restarting it and the passages between levels, packs and the menu.
#include "app/spine/spine.h"

#include "engine/core/handover.h"
#include "engine/drawable/drawable.h"
#include "engine/loading/loading_screen.h"
#include "engine/sound/sound.h"
#include "frontend/menu/menu.h"
#include "game/interface/game_interface.h"
#include "game/scene/game_scene.h"
#include "game/terrain/level.h"
#include "game/world/game_globals.h"
#include "game/world/tile_grids.h"

#include <algorithm>
#include <vector>

namespace {

// Moves play from level to level. LoadLevel does the full load when a play frame finds
// LevelLoadPending set, ReloadLevel refills the grids and restarts what is already loaded, and
// RunLevelTransitions acts at the end of a play frame on the requests raised so far. A pack change
// is only marked here through shared flags and loaded in the next play frame. The game data is
// reached through FrontEndMenu, which must be set.
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

GameData& Data() { return FrontEndMenu->MenuGameData; }

void CopyLayer(const std::vector<uint16_t>& layer, TileGrid& grid) {
    // Cells that the layer does not reach stay 0, and a layer longer than the grid is cut.
    grid.fill(0);
    std::copy_n(layer.begin(), std::min(layer.size(), grid.size()), grid.begin());
}

void EndPlay() {
    QuitToMenuRequested = 0;
    TerrainLevel.ReleaseTextures();
    InGameInterface.Release();
    PlayScene.Clear();
    // From the next frame on, RenderFrame runs the front end instead of play.
    AppMode = 0;
    FrameDrawable.Clear(kOpaqueBlack);
}

}  // namespace

void FillLevelGrids() {
    CopyLayer(Data().GetTileLayer(), LevelGrid);
    CopyLayer(Data().GetTileLayer(), StaticTileGrid);
    CopyLayer(Data().GetTileLayer(), MapTileGrid);
    CopyLayer(Data().GetGemLayer(), GemGrid);
}

void LoadLevel() {
    if (Music) Music->Stop();
    WorldIndex = Data().GetWorld();
    SetLoadingProgress(1);
    FillLevelGrids();
    SetLoadingProgress(2);
    TerrainLevel.Init();
    SetLoadingProgress(3);
    LevelIndex = Data().GetLevel();
    // After a pack change the scene is restarted rather than initialised, and Lives is not put
    // back to 5.
    if (ContinuingGame) {
        if (PlayScene.resources) PlayScene.resources->LoadWorldObjects();
        PlayScene.RestartLevel();
        if (PlayScene.resources) PlayScene.resources->LoadBonusResources();
        ContinuingGame = 0;
    } else {
        PlayScene.Init();
        Lives = 5;
    }
    InGameInterface.Init();
    InGameInterface.Reset();
    SetLoadingProgress(8);
    LevelLoadPending = 0;
    FrontEndMenu->UpdateMusic(true);
}

// WorldIndex is not read again here, so a change of pack goes through LoadLevel instead.
void ReloadLevel() {
    // Nothing is loaded to restart: the next frame loads the level anyway.
    if (AppMode != 1 || LevelLoadPending) return;
    FillLevelGrids();
    LevelIndex = Data().GetLevel();
    TerrainLevel.Start();
    PlayScene.RestartLevel();
    InGameInterface.Reset();
    // Every sample stops, whichever sound is asked; the music goes on.
    if (Sound* any = Music ? Music : sounds::esc) any->StopAllSounds();
}

void RunLevelTransitions() {
    bool endPlay = false;
    if (NextLevelRequested) {
        // RenderFrame set AtLastLevel before play ran in this frame, so it describes the level
        // just completed.
        if (!AtLastLevel) {
            Data().StepLevel(false);
            Data().UpdateProgress();
            ReloadLevel();
            NextLevelRequested = 0;
        } else {
            NextLevelRequested = 0;
            // When this fails there is no next pack to enter: play ends and the menu is loaded.
            if (Data().SetCurrentLevel(Data().CurrentPack + 1, 0)) {
                WorldIndex = Data().GetWorld();
                Data().UpdateProgress();
                TerrainLevel.ReleaseTextures();
                InGameInterface.Release();
                if (GameResources* bank = PlayScene.resources) {
                    bank->ReleaseBonusTextures();
                    bank->ReleaseWorldTextures();
                    bank->ReleaseKindTextures(1);
                    bank->ReleaseKindTextures(2);
                }
                // Both flags are cleared along with the texture release above, so that they do not
                // outlast it.
                PlayScene.MonsterSet1Loaded = 0;
                PlayScene.MonsterSet2Loaded = 0;
                ContinuingGame = 1;
                LevelLoadPending = 1;
            } else {
                MenuLoadPending = 1;
                endPlay = true;
            }
        }
    }
    if (endPlay || QuitToMenuRequested) EndPlay();
    if (RestartState == 2) {
        RestartState = 0;
        // After the quit step the scene is empty: there is nothing to restart.
        ReloadLevel();
    }
}
