// Building a level's objects from its grids, and loading the monster art the level needs.
#include "game/scene/game_scene.h"

#include "engine/core/log.h"
#include "game/actors/climbing_monster.h"
#include "game/actors/stoneman.h"
#include "game/holes/hole.h"
#include "game/objects/exit.h"
#include "game/objects/gem.h"
#include "game/objects/item.h"
#include "game/objects/pointer.h"
#include "game/objects/teleport.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "game/world/respawn_lists.h"
#include "game/world/tile_grids.h"

namespace {

// Turns the level's grids into live objects and keeps the monster art in step with what the level
// holds. PrepareLevelLists empties the hole and respawn lists and scans LevelGrid for monster
// codes to load or release the two art banks. PopulateFromGrid then walks the same grid, creates
// an object for each code it knows and blanks the cells of things that move or get picked up. That
// blanking fixes the order: run the other way round, the scan would find no monsters and the
// clearing would throw away the new respawn points.
bool InRange(int code, int first, int last) { return code >= first && code <= last; }

// The cell a level without a hero start puts the hero in: the first free cell, else the first
// empty cell, else the top-left cell.
CellPos FallbackHeroCell() {
    if (!FreeCells.empty()) return FreeCells.front();
    // Scans row by row, so the topmost empty cell wins, and the leftmost one within that row.
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            if (LevelGrid[GridIndex(column, row)] == tile::Empty) return {column, row};
    return {0, 0};
}

}  // namespace

void GameScene::PrepareLevelLists() {
    HoleList.clear();
    for (auto& list : RespawnLists) list.clear();
    PendingRespawns.clear();

    bool needClimbing = false;
    bool needStone = false;
    // Only codes in LevelGrid count here; respawn points on their own do not ask for a bank.
    for (TileCode code : LevelGrid) {
        needClimbing = needClimbing || InRange(code, tile::MonsterFirst, tile::MonsterLast);
        needStone = needStone || InRange(code, tile::StonemanFirst, tile::StonemanLast);
    }
    // The flags follow what the level needs even without a bank (nothing can be loaded then).
    if (needClimbing && !MonsterSet1Loaded) {
        if (resources) resources->LoadMonsterResources(1);
        MonsterSet1Loaded = 1;
    } else if (!needClimbing && MonsterSet1Loaded) {
        // A bank goes only when the new level has no use for it. If it is both needed and loaded,
        // neither branch runs and the art is kept.
        if (resources) resources->ReleaseKindTextures(1);
        MonsterSet1Loaded = 0;
    }
    if (needStone && !MonsterSet2Loaded) {
        if (resources) resources->LoadMonsterResources(2);
        MonsterSet2Loaded = 1;
    } else if (!needStone && MonsterSet2Loaded) {
        if (resources) resources->ReleaseKindTextures(2);
        MonsterSet2Loaded = 0;
    }
}

// Only appends to the object lists and adds to GemsLeft, so both must be reset before the call or
// the old level's objects and count carry over.
void GameScene::PopulateFromGrid() {
    bool heroPlaced = false;
    auto placeHero = [this](int column, int row) {
        if (!hero) return;
        hero->Reset(column, row);
        UpdateCamera();
        // Jumps the camera straight to its target, so the level opens on the hero instead of
        // scrolling there.
        CameraX = CameraTargetX;
        CameraY = CameraTargetY;
    };

    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const int index = GridIndex(column, row);
            // Centre of the 40-pixel cell: column 3 gives 3 * 40 + 20 = 140.
            const double x = column * 40 + 20;
            const double y = row * 40 + 20;
            int code = LevelGrid[index];
            if (InRange(code, tile::RespawnFirst, tile::RespawnLast)) {
                // The offset from RespawnFirst picks the list, so code RespawnFirst + 2 lands in
                // RespawnLists[2].
                RespawnLists[code - tile::RespawnFirst].push_back({column, row, 0, 150.0});
                LevelGrid[index] = tile::Empty;
            }
            // The code is read again before each test because an earlier step may have blanked the
            // cell.
            code = LevelGrid[index];
            if (InRange(code, tile::MonsterFirst, tile::MonsterLast)) {
                GameObject* monster = new Monster(column, row, code - tile::MonsterFirst);
                MonsterList().push_back(monster);
                monster->Init();
                LevelGrid[index] = tile::Empty;
            }
            code = LevelGrid[index];
            if (InRange(code, tile::StonemanFirst, tile::StonemanLast)) {
                GameObject* stoneman = new Stoneman(column, row, code, code <= 143 ? 2 : 3);
                MonsterList().push_back(stoneman);
                stoneman->Init();
                LevelGrid[index] = tile::Empty;
            }
            code = LevelGrid[index];
            if (code == tile::HeroStart) {
                // With several hero starts, each one resets the hero again, so the last in scan
                // order wins.
                placeHero(column, row);
                heroPlaced = true;
                LevelGrid[index] = StaticTileGrid[index] = MapTileGrid[index] = tile::Empty;
            }
            // Gems have a grid of their own, so a gem can share its cell with a brick. Its code
            // stays in GemGrid, where the monster pass reads it when a monster picks the gem up.
            const int gem = GemGrid[index];
            if (InRange(gem, tile::GemFirst, tile::GemLast)) {
                GemList().push_back(new Gem(x, y, gem));
                ++GemsLeft;
                code = LevelGrid[index];
                const int above = GetTile(column, row - 1);
                // A pointer marks only a gem buried in brick with an open cell above. For a gem in
                // row 5 it sits at y = 5 * 40 - 20 = 180, the centre of row 4.
                if ((code == tile::Brick || code == tile::Brick2) &&
                    (above == tile::Empty || above == tile::Exit || above == tile::HiddenLadder))
                    PointerList().push_back(new Pointer(x, row * 40 - 20, 0));
            }
            code = LevelGrid[index];
            // Exits and teleports keep their codes in LevelGrid, unlike monsters and items.
            if (code == tile::Exit || code == tile::KeyExit) ExitList().push_back(new Exit(x, y, code));
            code = LevelGrid[index];
            if (InRange(code, tile::TeleportInFirst, tile::TeleportInLast))
                TeleportInList().push_back(new TeleportIn(x, y, code));
            code = LevelGrid[index];
            if (InRange(code, tile::TeleportOutFirst, tile::TeleportOutLast))
                TeleportOutList().push_back(new TeleportOut(x, y, code));
            code = LevelGrid[index];
            if (code == tile::KeyItem || code == tile::TrapItem || code == tile::BombItem ||
                code == tile::FakeHeroItem) {
                ItemList().push_back(new Item(column, row, code));
                LevelGrid[index] = tile::Empty;
            }
        }
    }

    // Waits for the full scan, since a hero start may lie in the very last cell.
    if (!heroPlaced && hero) {
        const CellPos cell = FallbackHeroCell();
        Log::Write(AppLog, "PopulateFromGrid -> no hero start, hero placed at column %d row %d\n", cell.column,
                   cell.row);
        placeHero(cell.column, cell.row);
    }
}

void GameScene::ClearEffectLists() { ClearLevelEffectLists(); }
