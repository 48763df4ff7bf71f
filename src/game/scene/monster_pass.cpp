// The monster pass: every monster's step with its dust, gems and collision marks, monsters blocking
// each other, bomb kills with their corpses, and the removal of the dead; and the corpse pass.
#include "game/scene/monster_pass.h"

#include "game/scene/game_scene.h"

#include "engine/core/timer.h"
#include "game/actors/climbing_monster.h"
#include "game/actors/monster_corpse.h"
#include "game/holes/hole.h"
#include "game/objects/bomb.h"
#include "game/objects/gem.h"
#include "game/objects/trap.h"
#include "game/world/game_globals.h"
#include "game/world/respawn_lists.h"
#include "platform/os/random.h"

#include <cmath>
#include <cstdlib>

namespace {

// The cell the pass and the bombs judge a monster by: its column and body row.
int MonsterColumn(const GameObject& m) { return GameObject::ColumnOf(m.posx); }
int MonsterRow(const GameObject& m) { return GameObject::BodyRowOf(m.posy_ground); }

void TakeGemFromCell(GameScene& scene, GameObject& monster) {
    // The first gem still lying in the monster's cell; a gem already taken by the hero and still
    // shrinking is no longer there to be carried.
    for (GameObject* gem : scene.GemList()) {
        if (gem->finished || gem->column != monster.column || gem->row != monster.row) continue;
        int code = ReadTile(GemGrid, monster.column, monster.row);
        if (code < tile::GemFirst || code > tile::GemLast) code = gem->kindCode;
        monster.carriedGem = code;
        WriteTile(GemGrid, monster.column, monster.row, tile::Empty);
        gem->finished = 1;
        return;
    }
    // Nothing to carry after all: the monster keeps walking empty-handed.
    monster.carrying = 0;
}

void UpdateMonsterExtras(GameScene& scene, GameObject& m) {
    EffectsManager* effects = scene.effects;
    if (m.dustRequest) {
        if (effects) effects->SpawnDust(static_cast<int>(m.posx), static_cast<int>(m.posy_ground));
        m.dustRequest = 0;
    }
    if (m.carrying && m.carriedGem != 0) {
        const int c = MonsterColumn(m), r = MonsterRow(m);
        WriteTile(GemMarkerGrid, c, r, static_cast<TileCode>(m.carriedGem));
        m.starTimer -= StepTime;
        if (m.starTimer < 0.0) {
            m.starTimer = 6.0;
            if (effects) effects->SpawnMonsterStar(static_cast<int>(m.posx), static_cast<int>(m.y));
        }
    } else if (m.carrying) {
        TakeGemFromCell(scene, m);
    } else if (m.carriedGem != 0) {
        // Just dropped: the monster has written the code into the gem grid.
        const int code = InGrid(m.column, m.row) ? ReadTile(GemGrid, m.column, m.row) : m.carriedGem;
        scene.GemList().push_back(new Gem(m.column * 40 + 20, m.row * 40 + 20, code));
        m.carriedGem = 0;
    }
}

void KillMonstersInBlasts(GameScene& scene) {
    for (GameObject* m : scene.MonsterList()) {
        // A monster already dead (crushed and shrinking, or blasted) is not killed again, so none
        // is queued to come back twice.
        if (m->finished) continue;
        const int c = MonsterColumn(*m), r = MonsterRow(*m);
        bool hit = false;
        for (GameObject* object : scene.BombList()) {
            const Bomb& bomb = *static_cast<Bomb*>(object);
            if (!bomb.exploded || !bomb.explosionRunning) continue;
            if (std::abs(c - bomb.column) + std::abs(r - bomb.row) <= 2) {
                hit = true;
                break;
            }
        }
        if (!hit) continue;
        if (m->actorType == 1) {
            scene.QueueRespawn(*m);
            if (m->caught) {
                for (GameObject* trap : scene.TrapList())
                    if (trap->column == c && trap->row == r) trap->finished = 1;
            }
        }
        m->finished = 1;
        m->fade = 0.0;
        Score += 50;
        const int vx = platform::Rand() % 3 + 2;
        const int vy = platform::Rand() % 3 + 4;
        const int side = platform::Rand() % 2;
        scene.CorpseList().push_back(new MonsterCorpse(m->posx, m->y, side == 0 ? vx : -vx, -vy, m->actorType));
    }
}

}  // namespace

void GameScene::UpdateMonsters() {
    SceneList& monsters = MonsterList();
    for (GameObject* m : monsters) {
        m->Update();
        if (m->actorType == 1) UpdateMonsterExtras(*this, *m);
        // The next monster sees this one's new cell.
        RebuildCollideLists();
        MonstersBlockEachOther();
        FreezeAnimations = 0;
        m->Draw();
    }
    MonstersBlockEachOther();
    KillMonstersInBlasts(*this);

    // The dead leave once faded out, paying for themselves and losing what they carried.
    for (GameObject* m : monsters) {
        if (!m->finished || m->fade != 0.0) continue;
        if (m->actorType == 1 && m->carrying && m->carriedGem != 0) {
            if (GemsLeft == 1) AwardLastGem(false);
            if (GemsLeft > 0) --GemsLeft;
            GemsLeftChanged = 1;
        }
        Score += 15;
    }
    RemoveFinished(monsters, true);
}

void GameScene::MonstersBlockEachOther() {
    for (GameObject* a : MonsterList()) {
        if (a->actorType != 1 || a->caught) continue;
        for (GameObject* b : MonsterList()) {
            if (b->actorType != 1 || b->caught) continue;
            switch (a->direction) {
                case 0:
                    if (a->row == b->row && b->posx < a->posx && a->posx - b->posx <= 40.0) a->allowLeft = 0;
                    break;
                case 1:
                    if (a->row == b->row && b->posx > a->posx && b->posx - a->posx <= 40.0) a->allowRight = 0;
                    break;
                case 2:
                    if (a->column == b->column && b->y < a->y && a->y - b->y <= 40.0) a->allowUp = 0;
                    break;
                case 3:
                    if (a->column == b->column && b->y > a->y && b->y - a->y <= 40.0) a->allowDown = 0;
                    break;
                default:
                    break;
            }
        }
    }
}

void GameScene::UpdateCorpses() {
    RunListPass(CorpseList());
    RemoveFinished(CorpseList(), false);
}

MonsterCensus CountMonsters(const GameScene& scene) {
    MonsterCensus census;
    for (const GameObject* m : scene.lists[kMonsterList]) {
        if (m->finished) continue;
        ++census.living;
        if (m->actorType == 1 && m->trapped) ++census.trapped;
    }
    census.pending = static_cast<int>(PendingRespawns.size());
    for (const auto& points : RespawnLists)
        for (const RespawnPoint& point : points) census.pending += point.pending;
    return census;
}
