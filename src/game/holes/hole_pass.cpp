// Digging a hole, the hole pass (deepen, stay open, refill, crush) and the monsters' return.
#include "game/holes/hole.h"

#include "engine/core/timer.h"
#include "engine/sound/sound.h"
#include "game/actors/climbing_monster.h"
#include "game/actors/rip.h"
#include "game/scene/game_scene.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "game/world/respawn_lists.h"
#include "platform/os/random.h"

#include <algorithm>

namespace {

// Turns brick cells into holes, runs them until the brick is back, and returns crushed monsters to
// the level. DigHole adds a record to HoleList and marks the cell in LevelGrid. From then on the
// cell's code picks the branch UpdateHoles takes, HoleOpen to deepen and HoleClosing to refill,
// until the saved tile is restored. During the refill CrushInHole finishes the hero or monsters in
// the cell and passes the monsters to QueueRespawn. UpdateRespawns counts those waits down and
// creates the new monsters.
constexpr double kFullDepth = 40.0;
constexpr double kRefillSpeed = 1.5;
constexpr double kCrushDepth = 15.0;  // a refilling hole crushes what stands in it below this
constexpr double kFoamInterval = 4.0;
constexpr double kRefillDelay = 10.0;
constexpr double kHeroDigDelay = 10.0;
constexpr double kRespawnTime = 150.0;

// Callers pass the horizontal distance from the view's middle, CameraTargetX + 400, as the pan; a
// null sound is skipped.
void PlayAt(Sound* sound, int panNumerator) {
    if (sound) sound->Play(false, panNumerator, 6, true);
}

bool InCell(const GameObject& object, const Hole& hole) {
    return GameObject::ColumnOf(object.posx) == hole.column && GameObject::BodyRowOf(object.posy_ground) == hole.row;
}

}  // namespace

void GameScene::DigHole(int column, int row, double speed, int openTime, bool heroDug) {
    // Outside the level the grid reads as brick, but there is nothing there to dig.
    if (!InGrid(column, row)) return;
    const TileCode code = LevelGrid[GridIndex(column, row)];
    // A cell that is already a hole no longer holds a brick code, so digging it again adds no
    // second record.
    if (code != tile::Brick && code != tile::Brick2) return;
    Hole hole;
    hole.savedTile = code;
    hole.column = column;
    hole.row = row;
    hole.openTimer = openTime;
    hole.edgeInterval = 4.0;
    hole.speed = speed;
    // A hole dug by the hero waits 10 before it starts to deepen; other holes start on their first
    // step.
    hole.delay = heroDug ? kHeroDigDelay : 0.0;
    hole.heroDug = heroDug ? 1 : 0;
    HoleList.push_back(hole);
    LevelGrid[GridIndex(column, row)] = tile::HoleOpen;
}

// Called again on each refill step below kCrushDepth, so the finished flags make sure that a
// victim still in the cell costs one life or queues one respawn, not one per step.
void GameScene::CrushInHole(const Hole& hole) {
    if (hero && InCell(*hero, hole)) {
        if (!hero->finished) {
            RipList().push_back(new Rip(hole.column, hole.row));
            if (sounds::hero_death2) sounds::hero_death2->Play(false, 0, 10, true);
            if (Lives > 0) --Lives;
        }
        hero->finished = 1;
    }
    // Stone monsters are never crushed; one that is jumping out escapes.
    for (GameObject* monster : MonsterList()) {
        if (monster->actorType != 1 || monster->finished || monster->climbingOut || !InCell(*monster, hole)) continue;
        QueueRespawn(*monster);
        monster->finished = 1;
        PlayAt(sounds::monstersmart_death, static_cast<int>(monster->posx - (CameraTargetX + 400)));
    }
}

// Prefers a random respawn point of the monster's group; without one it queues a single-use record
// at a random free cell.
void GameScene::QueueRespawn(const GameObject& monster) {
    const int group = monster.group;
    if (group >= 0 && group < kRespawnGroups && !RespawnLists[group].empty()) {
        std::vector<RespawnPoint>& points = RespawnLists[group];
        // Only the count goes up: monsters waiting at the same point share its timer and come back
        // one after another.
        ++points[static_cast<size_t>(platform::Rand()) % points.size()].pending;
        return;
    }
    // A level without free cells has nowhere to bring it back: it stays gone.
    if (FreeCells.empty()) return;
    const CellPos& cell = FreeCells[static_cast<size_t>(platform::Rand()) % FreeCells.size()];
    RespawnPoint pending;
    pending.column = cell.column;
    pending.row = cell.row;
    pending.timer = kRespawnTime;
    // It keeps its group, so it comes back there when it dies again.
    pending.group = std::clamp(group, 0, kRespawnGroups - 1);
    PendingRespawns.push_back(pending);
}

// Two loops: the first moves the depths and publishes them in HoleDepthGrid, the second draws edge
// foam, switches states and erases. A hole that turns to HoleClosing in the second loop therefore
// starts its refill wait on the next step.
void GameScene::UpdateHoles() {
    // The holes run on without an effects manager; only their foam is missing then.
    auto foam = [this](const Hole& h, double depth, int direction) {
        if (effects) effects->SpawnFoam(h.column, h.row, depth, direction);
    };
    auto edgeFoam = [this](const Hole& h, double depth, int kind) {
        if (effects) effects->SpawnEdgeFoam(h.column, h.row, depth, kind);
    };
    for (Hole& hole : HoleList) {
        const TileCode code = LevelGrid[GridIndex(hole.column, hole.row)];
        if (code == tile::HoleOpen && hole.depth < kFullDepth) {
            hole.delay -= StepTime;
            if (hole.delay <= 0.0) {
                hole.delay = 0.0;
                // The clamp lands on exactly 40, which the == kFullDepth tests in the second loop
                // depend on.
                hole.depth = std::min(hole.depth + hole.speed * StepTime, kFullDepth);
            }
            hole.foamTimer -= StepTime;
            if (hole.foamTimer < 0.0) {
                if (hole.heroDug) foam(hole, hole.depth, 0);
                hole.foamTimer = kFoamInterval;
            }
        }
        if (code == tile::HoleClosing && hole.depth > 0.0) {
            hole.delay -= StepTime;
            if (hole.delay <= 0.0) {
                // Set to exactly 0 because the closing edge foam below waits for delay == 0.0.
                hole.delay = 0.0;
                hole.depth = std::max(hole.depth - kRefillSpeed * StepTime, 0.0);
                if (hole.depth < kCrushDepth) CrushInHole(hole);
            }
            hole.foamTimer -= StepTime;
            if (hole.foamTimer < 0.0) {
                foam(hole, hole.depth, 1);
                hole.foamTimer = kFoamInterval;
            }
        }
        // Stored in whole pixels, so 39.9 reads as 39. A refilled hole writes its 0 here before
        // the second loop erases it.
        HoleDepthGrid[GridIndex(hole.column, hole.row)] = static_cast<int>(hole.depth);
    }

    // The edge foam traces the walls as the hole deepens and refills.
    for (size_t i = 0; i < HoleList.size();) {
        Hole& hole = HoleList[i];
        TileCode& code = LevelGrid[GridIndex(hole.column, hole.row)];
        if (code == tile::HoleOpen && hole.edgeDepth < kFullDepth) {
            // A loop, since one step can cross several intervals: at depth 9 with edgeDepth 0 and
            // interval 4, foam goes out at 4 and the remaining 5 is tested against a newly drawn
            // interval.
            while (hole.depth - hole.edgeDepth >= hole.edgeInterval) {
                edgeFoam(hole, std::min(37, static_cast<int>(hole.edgeInterval + hole.edgeDepth)), 0);
                hole.edgeDepth += hole.edgeInterval;
                hole.edgeInterval = RandomStep(4, 5, 1);
            }
            if (hole.depth == kFullDepth) {
                // The last stretch gets its own foam only if it is at least a quarter of the
                // interval: with interval 4 and edgeDepth 39, the 1 left is just enough.
                if (hole.edgeInterval * 0.25 <= hole.depth - hole.edgeDepth)
                    edgeFoam(hole, hole.depth - 3.0, 0);
                hole.edgeInterval = 3.0;
                // Ends the opening branch and is also where the refill starts tracing upwards;
                // with the interval of 3, its first foam is at 37.
                hole.edgeDepth = kFullDepth;
                edgeFoam(hole, hole.depth, 1);
            }
            if (hole.depth > 1.0 && !hole.openEdgeSent) {
                edgeFoam(hole, hole.depth, 3);
                hole.openEdgeSent = 1;
            }
        }
        if (code == tile::HoleClosing && hole.edgeDepth > 0.0) {
            while (hole.edgeDepth - hole.depth >= hole.edgeInterval) {
                edgeFoam(hole, std::max(3, static_cast<int>(hole.edgeDepth - hole.edgeInterval)), 0);
                hole.edgeDepth -= hole.edgeInterval;
                hole.edgeInterval = RandomStep(4, 5, 1);
            }
            // Sent once, because the hole is erased further down in this same step.
            if (hole.depth == 0.0) edgeFoam(hole, hole.depth, 4);
            if (!hole.closeEdgeSent && hole.delay == 0.0) {
                edgeFoam(hole, hole.depth, 2);
                hole.closeEdgeSent = 1;
            }
        }
        // The open time runs only at full depth, so slow digging does not shorten it.
        if (hole.openTimer > 0.0 && hole.depth == kFullDepth) {
            hole.openTimer -= StepTime;
            // Whole steps bring the timer to 0 exactly; that ends the open time as well.
            if (hole.openTimer <= 0.0) {
                hole.openTimer = 0.0;
                hole.delay = kRefillDelay;
                code = tile::HoleClosing;
            }
        }
        // A fresh hole is 0 deep too; its running openTimer is what keeps it from being erased
        // here.
        if (hole.openTimer <= 0.0 && hole.depth == 0.0) {
            code = hole.savedTile;
            HoleList.erase(HoleList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void GameScene::UpdateRespawns() {
    auto bringBack = [this](int column, int row, int group) {
        GameObject* monster = new Monster(column, row, group);
        MonsterList().push_back(monster);
        monster->Init();
        // The middle of the cell relative to the middle of the view: column * 40 + 20 -
        // (CameraTargetX + 400).
        PlayAt(sounds::monstersmart_appear, column * 40 - CameraTargetX - 380);
    };
    for (int group = 0; group < kRespawnGroups; ++group) {
        for (RespawnPoint& point : RespawnLists[group]) {
            // The countdown only runs while someone is waiting here; one comes back per 150.
            if (point.pending <= 0) continue;
            point.timer -= StepTime;
            if (point.timer > 0.0) continue;
            const int column = point.column, row = point.row;
            --point.pending;
            point.timer = kRespawnTime;
            bringBack(column, row, group);
        }
    }
    for (size_t i = 0; i < PendingRespawns.size();) {
        RespawnPoint& pending = PendingRespawns[i];
        pending.timer -= StepTime;
        if (pending.timer > 0.0) {
            ++i;
            continue;
        }
        // Copied first, because the erase ends the life of the element that pending refers to.
        const RespawnPoint record = pending;
        PendingRespawns.erase(PendingRespawns.begin() + static_cast<std::ptrdiff_t>(i));
        bringBack(record.column, record.row, record.group);
    }
}
