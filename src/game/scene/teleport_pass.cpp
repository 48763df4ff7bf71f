// The passes of exits (with the escape ladders they let down), teleport pads, gem pointers and
// escape ladders.
#include "game/scene/game_scene.h"

#include "engine/renderer/renderer.h"
#include "engine/sound/sound.h"
#include "game/objects/escape_ladder.h"
#include "game/objects/exit.h"
#include "game/objects/object_drawing.h"
#include "game/objects/teleport.h"
#include "game/world/game_globals.h"

namespace {

// Runs the per-step passes for exits, teleport pads, gem pointers and escape ladders. Once
// GemsLeft is 0, the exit pass turns hidden ladder cells into EscapeLadder objects, which the
// ladder pass then runs and removes. The teleport pass matches pads with the hero and climbing
// monsters by cell, and uses flags on the traveller to start each arrival or entry once.
bool SameCell(const GameObject& a, const GameObject& b) { return a.column == b.column && a.row == b.row; }

}  // namespace

void GameScene::UpdateExits() {
    // The scan repeats on every call while no gems are left. Changing the cell to LadderGrowing is
    // what stops a second ladder from being made there.
    if (GemsLeft == 0) {
        for (int row = 0; row < kGridRows; ++row) {
            for (int column = 0; column < kGridColumns; ++column) {
                if (LevelGrid[GridIndex(column, row)] != tile::HiddenLadder) continue;
                LevelGrid[GridIndex(column, row)] = tile::LadderGrowing;
                EscapeLadderList().push_back(new EscapeLadder(column, row));
                if (effects) effects->SpawnSmallStars(column * 40 + 20, row * 40 + 20);
            }
        }
    }
    for (GameObject* object : ExitList()) {
        Exit* exit = static_cast<Exit*>(object);
        exit->Update();
        if (exit->revealState == 1) {
            if (effects) effects->SpawnExitWave(static_cast<int>(exit->posx), static_cast<int>(exit->y));
            // Moving on to state 2 makes the wave a single event, even when there is no effects
            // manager to show it.
            exit->revealState = 2;
        }
        FreezeAnimations = 0;
        exit->Draw();
    }
}

void GameScene::UpdateTeleports() {
    for (GameObject* object : TeleportOutList()) {
        TeleportPad* pad = static_cast<TeleportPad*>(object);
        pad->Update();
        const int padX = static_cast<int>(pad->posx), padY = static_cast<int>(pad->y);
        // The hero's arrival is held back until this point is on screen; until then the flag stays
        // pending and is tried again on the next call. An offset of -400 gives viewX 0, the first
        // value accepted.
        const double viewX = HeroViewOffsetX + 400, viewY = HeroViewOffsetY + 300;
        if (hero && hero->InTeleport && hero->TeleportArrivalPending && SameCell(*hero, *pad) && viewX >= 0 &&
            viewX <= ScreenWidth && viewY >= 0 && viewY <= ScreenHeight) {
            hero->TeleportArrivalPending = 0;
            hero->teleportAnim.Frame = 15.0;
            pad->working = 1;
            if (effects) effects->SpawnTeleportWave(padX, padY);
            PlayPanned(sounds::teleport_out, pad->posx, false);
        }
        // Monsters arrive without the screen test and without a sound.
        for (GameObject* monster : MonsterList()) {
            if (monster->actorType != 1 || !monster->InTeleport || !monster->TeleportArrivalPending ||
                !SameCell(*monster, *pad))
                continue;
            monster->TeleportArrivalPending = 0;
            monster->teleportAnim.Frame = 15.0;
            pad->working = 1;
            if (effects) effects->SpawnTeleportWave(padX, padY);
        }
        FreezeAnimations = 0;
        pad->Draw();
    }
    for (GameObject* object : TeleportInList()) {
        TeleportPad* pad = static_cast<TeleportPad*>(object);
        pad->Update();
        if (hero && SameCell(*hero, *pad)) {
            // A pad already working, perhaps for a monster, is not started again, and the hero
            // then enters without the sound.
            if (hero->InTeleport && !hero->TeleportEntryShown && !pad->working) {
                pad->working = 1;
                PlayPanned(sounds::teleport_in, pad->posx, false);
            }
            // Set whenever the hero shares the pad's cell, so the entry is not started again on
            // later steps while he stands there.
            hero->TeleportEntryShown = 1;
        }
        for (GameObject* monster : MonsterList()) {
            if (monster->actorType != 1 || !SameCell(*monster, *pad)) continue;
            if (monster->InTeleport && !monster->TeleportEntryShown) pad->working = 1;
            monster->TeleportEntryShown = 1;
        }
        FreezeAnimations = 0;
        pad->Draw();
    }
}

// Removal follows the pass, so a pointer that finishes during it leaves the list in the same call.
void GameScene::UpdatePointers() {
    RunListPass(PointerList());
    RemoveFinished(PointerList(), false);
}

void GameScene::UpdateEscapeLadders() {
    RunListPass(EscapeLadderList());
    RemoveFinished(EscapeLadderList(), false);
}
