// The passes of pickups, fake heroes, traps and bombs: taking items and the key, catching
// monsters and the hero, the bomb's diamond of holes, and the decoys' end.
#include "game/scene/game_scene.h"

#include "engine/core/timer.h"
#include "engine/sound/sound.h"
#include "game/objects/bomb.h"
#include "game/objects/exit.h"
#include "game/objects/fake_hero.h"
#include "game/objects/item.h"
#include "game/objects/object_drawing.h"
#include "game/objects/trap.h"
#include "game/scene/hint_text.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

namespace {

// An actor stands in the trap's cell on the ground, within 5 pixels of the column's centre.
bool StandsInTrap(const GameObject& actor, const Trap& trap) {
    if (!actor.OnGround || actor.OnLadder || actor.OnHBar) return false;
    // The cell is worked out from the present position, and the actor's stored column and row are
    // not used for this test.
    if (GameObject::ColumnOf(actor.posx) != trap.column || GameObject::BodyRowOf(actor.posy_ground) != trap.row)
        return false;
    return actor.DistanceToColumnCentre(actor.column, actor.posx, 0) < 5;
}

// The thirteen holes of a blast around (c, r), top to bottom, each opening later than the next,
// so the diamond closes again from the bottom up.
struct BlastHole {
    // Offsets in cells from the bomb: positive dc is to the right, positive dr is down.
    int dc, dr;
    double speed;
    int openTime;
};
// These are the cells with |dc| + |dr| of at most 2, the same reach in which CheckHeroDeath kills
// the hero. The open time drops by 25 per entry, from 600 to 300: for a bomb at column 10, row 5,
// the hole at (10, 3) gets 600 and the one at (10, 7) gets 300.
constexpr BlastHole kBlastHoles[] = {
    {0, -2, 100000, 600}, {-1, -1, 100000, 575}, {0, -1, 10000, 550}, {1, -1, 10000, 525}, {-2, 0, 10000, 500},
    {-1, 0, 10000, 475},  {0, 0, 10000, 450},    {1, 0, 10000, 425},  {2, 0, 10000, 400},  {-1, 1, 10000, 375},
    {0, 1, 10000, 350},   {1, 1, 10000, 325},    {0, 2, 10000, 300},
};

}  // namespace

void GameScene::UpdateItems() {
    SceneList& items = ItemList();
    for (size_t i = 0; i < items.size(); ++i) {
        Item* item = static_cast<Item*>(items[i]);
        item->Update();
        const bool takeable = item->visible && !item->finished;
        const bool isKey = item->kindCode == tile::KeyItem;
        // Taking goes by equal cells, not by pixels. An ordinary item needs an empty hand; a key
        // can be taken at any time because it never enters HeldItem, so the hero keeps what he
        // carries.
        if (hero && hero->column == item->column && hero->row == item->row && takeable && (HeldItem == 0 || isKey)) {
            item->finished = 1;
            // Both grids lose the item's tile along with the object, or they would go on showing
            // an item there.
            WriteTile(StaticTileGrid, item->column, item->row, tile::Empty);
            WriteTile(MapTileGrid, item->column, item->row, tile::Empty);
            PlayCentred(sounds::get_item, false);
            if (isKey) {
                if (GemsLeft == 0) {
                    PlayCentred(sounds::exit_open, false);
                    ShowMessage(HintText(ExitHints[platform::Rand() % kExitHints]), 400, 300, 210);
                    // Every key exit in the level is triggered by the one key.
                    for (GameObject* exit : ExitList())
                        if (exit->kindCode == tile::KeyExit) static_cast<Exit*>(exit)->trigger = 1;
                }
            } else {
                HeldItem = item->kindCode;
            }
        }
        FreezeAnimations = 0;
        item->Draw();
    }
    RemoveFinished(items, true);
}

// Monsters are tested before the hero. If both stand in the trap in the same step, the monster
// takes it and the hero goes free, because a caught trap catches nobody later.
void GameScene::UpdateTraps() {
    SceneList& traps = TrapList();
    for (size_t i = 0; i < traps.size(); ++i) {
        Trap* trap = static_cast<Trap*>(traps[i]);
        trap->Update();
        if (!trap->appearing && !trap->caught) {
            for (GameObject* monster : MonsterList()) {
                // Only actors of type 1 can be caught. The loop does not stop at the first, so
                // several standing in the cell together are all caught by one trap.
                if (monster->actorType != 1 || monster->appearing || !StandsInTrap(*monster, *trap)) continue;
                // A monster already held by another trap brings no second 50 points.
                if (!monster->caught) Score += 50;
                PlayPanned(sounds::trap_catch_monster, trap->posx, false);
                trap->caught = 1;
                monster->caught = 1;
                if (monster->carrying && monster->carriedGem != 0) {
                    // A gem carried by the monster counts as collected. As in UpdateGems, the
                    // award comes before the count drops; carrying is then cleared so that the
                    // same gem cannot be counted again.
                    if (GemsLeft == 1) AwardLastGem(false);
                    if (GemsLeft > 0) {
                        --GemsLeft;
                        monster->carrying = 0;
                        monster->carriedGem = 0;
                    }
                    GemsLeftChanged = 1;
                }
            }
        }
        // The hero lays the trap in his own cell, so for him it works only once armingCountdown is
        // below zero, which gives him time to step off. Monsters need no such wait.
        if (!trap->appearing && trap->armingCountdown < 0.0 && !trap->caught && hero && !hero->finished &&
            StandsInTrap(*hero, *trap)) {
            PlayCentred(sounds::trap_catch_hero, false);
            trap->caught = 1;
            // From here monster contact no longer kills him, and UpdateHeroDeath restarts the
            // level when his trapTimer runs out.
            hero->caught = 1;
        }
        FreezeAnimations = 0;
        trap->Draw();
    }
    RemoveFinished(traps, false);
}

// A blast has two stages: its effects start when the bomb has exploded, and the holes open when
// explosionCountdown falls below zero. The bomb is removed at the end of that same pass, so the
// holes are dug once.
void GameScene::UpdateBombs() {
    SceneList& bombs = BombList();
    for (size_t i = 0; i < bombs.size(); ++i) {
        Bomb* bomb = static_cast<Bomb*>(bombs[i]);
        bomb->Update();
        if (bomb->exploded) {
            if (!bomb->explosionRunning && effects) {
                effects->SpawnBombField(static_cast<int>(bomb->posx), static_cast<int>(bomb->y));
                effects->SpawnSplinterIce(static_cast<int>(bomb->posx), static_cast<int>(bomb->y));
            }
            // Set even without an effects manager, because CheckHeroDeath kills only while this
            // flag is on. The hero pass runs earlier in the step, so the blast first reaches him
            // in the next one.
            bomb->explosionRunning = 1;
            if (bomb->explosionCountdown < 0.0) {
                bomb->finished = 1;
                for (const BlastHole& hole : kBlastHoles)
                    DigHole(bomb->column + hole.dc, bomb->row + hole.dr, hole.speed, hole.openTime, false);
            }
        }
        FreezeAnimations = 0;
        bomb->Draw();
    }
    RemoveFinished(bombs, false);
}

void GameScene::UpdateFakeHeroes() {
    SceneList& decoys = FakeHeroList();
    for (size_t i = 0; i < decoys.size(); ++i) {
        FakeHero* decoy = static_cast<FakeHero*>(decoys[i]);
        decoy->Update();
        // The decoys share one standing sound, so it is stopped only when the last one in the list
        // runs out of life.
        if (!decoy->appearing && decoys.size() == 1 && decoy->life <= 0.0 && sounds::fakehero_stand)
            sounds::fakehero_stand->Stop();
        for (GameObject* monster : MonsterList()) {
            // Only types 2 and 3 destroy a decoy by touch; type 1 monsters leave its life alone.
            if ((monster->actorType != 2 && monster->actorType != 3) || monster->appearing) continue;
            if (PointInRect(monster->boxLeft, monster->boxTop, monster->boxRight, monster->boxBottom,
                            static_cast<int>(decoy->posx), static_cast<int>(decoy->y)))
                decoy->life = 0.0;
        }
        FreezeAnimations = 0;
        decoy->Draw();
    }
    RemoveFinished(decoys, false);
}
