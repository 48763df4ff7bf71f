// The hero pass: the collision lists, the hero's step, what the monsters chase, his digs and
// items and whether he dies; and the pass of his death parts and tombstones.
#include "game/scene/game_scene.h"

#include "engine/core/timer.h"
#include "engine/drawable/drawable.h"
#include "engine/sound/sound.h"
#include "game/actors/rip.h"
#include "game/objects/bomb.h"
#include "game/objects/fake_hero.h"
#include "game/objects/trap.h"
#include "game/resources/descriptors.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

#include <cstdlib>

namespace {

void PlayCentred(Sound* sound) {
    if (sound) sound->Play(false, 0, 10, true);
}

void KillHero(Hero& hero) {
    hero.finished = 1;
    hero.fade = 0.0;
}

}  // namespace

void GameScene::RebuildCollideLists() {
    CollideList.fill(0);
    StoneCollideList.fill(0);
    for (const GameObject* monster : MonsterList()) {
        const int c = monster->column, r = monster->row;
        if (monster->actorType == 1) {
            WriteCell(CollideList, c, r, monster->caught ? 0 : kMonsterMark);
            // A monster jumping out of a hole also holds the cell above and the one it heads for.
            if (monster->climbingOut) {
                WriteCell(CollideList, c, r - 1, kMonsterMark);
                if (monster->direction == 1) WriteCell(CollideList, c + 1, r - 1, kMonsterMark);
                else if (monster->direction == 0) WriteCell(CollideList, c - 1, r - 1, kMonsterMark);
            }
        } else if (monster->actorType == 2 || monster->actorType == 3) {
            WriteCell(StoneCollideList, c, r, kMonsterMark);
        }
    }
}

void GameScene::UpdateHero() {
    RebuildCollideLists();
    if (!hero) return;
    Hero& h = *hero;
    h.Update();

    HeroMarkerGrid.fill(0);
    GemMarkerGrid.fill(0);
    WriteTile(HeroMarkerGrid, h.column, h.row, tile::HeroStart);

    if (h.appearing) {
        h.appearSparkleTimer -= StepTime;
        if (h.appearSparkleTimer < 0.0) {
            h.appearSparkleTimer = 10.0;
            const int dx = platform::Rand() % 50 - 25;
            const int dy = platform::Rand() % 50 - 25;
            if (effects) effects->SpawnHeroWave(static_cast<int>(h.posx + dx), static_cast<int>(h.y + dy));
        }
    }
    if (!h.finished) CheckHeroDeath();
    if (h.dustRequest) {
        if (effects) effects->SpawnDust(static_cast<int>(h.posx), static_cast<int>(h.posy_ground));
        h.dustRequest = 0;
    }
    h.prevX = h.posx;
    h.prevY = h.y;

    const int c = GameObject::ColumnOf(h.posx), r = GameObject::BodyRowOf(h.posy_ground);
    ChaseTarget = {h.posx, h.y, c, r};
    HeroDead = h.finished ? 1 : 0;
    HeroExiting = h.exiting;
    if (!FakeHeroList().empty()) {
        const GameObject* decoy = FakeHeroList().front();
        FakeHeroTargeted = 1;
        ChaseTarget = {decoy->posx, decoy->y, decoy->column, decoy->row};
    } else {
        FakeHeroTargeted = 0;
    }

    // One dig command opens at most one hole, in the step after its animation passes "DigFrame".
    if ((h.digLeft || h.digRight) && h.digHolePending) {
        const double digFrame = HeroConfig.DigFrame;
        if (h.anims[Hero::DigGround].Frame > digFrame || h.anims[Hero::DigLadder].Frame > digFrame ||
            h.anims[Hero::DigHBar].Frame > digFrame) {
            h.digHolePending = 0;
            if (h.digLeft) DigHole(c - 1, r + 1, 1.5, 470, true);
            if (h.digRight) DigHole(c + 1, r + 1, 1.5, 470, true);
        }
    }

    if (h.useItemRequest) {
        switch (HeldItem) {
        case tile::FakeHeroItem:
            FakeHeroList().push_back(new FakeHero(c, r));
            PlayCentred(sounds::use_fakehero);
            HeldItem = 0;
            break;
        case tile::TrapItem:
            TrapList().push_back(new Trap(c, r));
            PlayCentred(sounds::use_trap);
            HeldItem = 0;
            break;
        case tile::BombItem:
            BombList().push_back(new Bomb(c, r));
            PlayCentred(sounds::use_bomb);
            HeldItem = 0;
            break;
        default:
            break;
        }
        h.useItemRequest = 0;
    }

    FreezeAnimations = 0;
    if (!(h.finished && h.fade == 0.0)) h.Draw();
}

void GameScene::CheckHeroDeath() {
    Hero& h = *hero;
    if (RestartRequest) {
        KillHero(h);
        RestartRequest = 0;
    }
    // Monster contact: the hero's x and the top of his sprite strictly inside the monster's box.
    const bool touchable = !h.exiting && !h.InTeleport && !h.caught && !h.appearing && !Invulnerable;
    const int hx = static_cast<int>(h.posx), hy = static_cast<int>(h.y);
    for (const GameObject* monster : MonsterList()) {
        if (monster->appearing || monster->caught || !touchable) continue;
        if (PointInRect(monster->boxLeft, monster->boxTop, monster->boxRight, monster->boxBottom, hx, hy)) KillHero(h);
    }
    // A blast reaches the 13 cells within two steps of the bomb's cell, invulnerable or not; a
    // hero already walking out of the finished level is past it.
    if (!h.exiting) {
        const int c = GameObject::ColumnOf(h.posx), r = GameObject::BodyRowOf(h.posy_ground);
        for (const GameObject* object : BombList()) {
            const Bomb* bomb = static_cast<const Bomb*>(object);
            if (!bomb->exploded || !bomb->explosionRunning) continue;
            if (std::abs(c - bomb->column) + std::abs(r - bomb->row) <= 2) KillHero(h);
        }
    }
    if (h.finished && !HeroDeathParts[0] && !HeroDeathParts[1]) {
        if (Lives > 0) --Lives;
        for (int i = 0; i < 2; ++i) {
            if (!HeroDeathParts[0]) PlayCentred(sounds::hero_death);
            const int vx = platform::Rand() % 3 + 2;
            const int vy = platform::Rand() % 3 + 4;
            const int side = platform::Rand() % 2;
            HeroDeathParts[i] = new HeroDeath(h.posx, h.y, side == 0 ? vx : -vx, -vy, i);
            HeroDeathParts[i]->Init();
        }
    }
}

void GameScene::UpdateHeroDeath() {
    for (HeroDeath* part : HeroDeathParts) {
        if (!part) continue;
        part->Update();
        FreezeAnimations = 0;
        part->Draw();
    }
    // Both parts below the view: the level starts again, or with no life left the game is over.
    if (HeroDeathParts[0] && HeroDeathParts[1] && HeroDeathParts[0]->y - CameraY > 600 &&
        HeroDeathParts[1]->y - CameraY > 600) {
        if (Lives > 0) {
            for (HeroDeath*& part : HeroDeathParts) {
                delete part;
                part = nullptr;
            }
            RestartState = 1;
        } else {
            GameOver = 1;
        }
    }
    // A tombstone at its end restarts the level whatever Lives holds.
    for (GameObject* rip : RipList()) {
        rip->Update();
        if (rip->finished) RestartState = 1;
        FreezeAnimations = 0;
        rip->Draw();
    }
    // Held in a trap until the timer ran out: the level starts again without a life lost.
    if (hero && hero->caught && hero->trapTimer <= 0.0) RestartState = 1;
}
