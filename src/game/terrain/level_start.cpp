// The level (re)start: bounds and frame, bonus spots, free cells, ice glints, block variants.
#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "game/terrain/level.h"
#include "game/world/game_globals.h"
#include "platform/os/random.h"

#include <algorithm>

namespace {

constexpr int kMinWidth = 19;   // max - min: 20 columns, the view's width
constexpr int kMinHeight = 14;  // 15 rows, the view's height
constexpr int kWarmUpSteps = 1000;
constexpr double kWarmUpStep = 3.0;

// Widens [min, max] within [0, last] until max - min reaches `span`, alternately one to the low
// side first and then one to the high side.
void Widen(int32_t& min, int32_t& max, int last, int span) {
    while (max - min < span) {
        if (min > 0) --min;
        if (max - min >= span) break;
        if (max < last) ++max;
    }
}

void WriteFrame(int col, int row) {
    const size_t i = size_t(GridIndex(col, row));
    LevelGrid[i] = tile::Concrete;
    StaticTileGrid[i] = tile::Concrete;
}

// The variant of each combination of solid sides, indexed up*8 + down*4 + left*2 + right.
constexpr int kVariantOfSides[16] = {0, 2, 4, 9, 3, 6, 7, 13, 1, 5, 8, 11, 10, 12, 14, 15};

}  // namespace

void Level::Start() {
    LevelsSinceLifeBonus += 1;
    GameTime = 0.0;
    GemsCounterScale = 1.0;
    GemsLeft = 0;
    GemsLeftChanged = 0;
    MonsterCounter = 0;
    HeldItem = 0;

    cloudTimers.fill(0.0);
    for (EffectList& list : clouds) list.clear();

    ComputeBounds();

    BonusSpots.clear();
    for (int row = 0; row < kGridRows; ++row)
        for (int col = 0; col < kGridColumns; ++col) {
            TileCode& code = LevelGrid[size_t(GridIndex(col, row))];
            if (code != tile::BonusSpot) continue;
            BonusSpots.push_back({col, row});
            code = 0;  // the static and map grids keep the spot
        }

    FreeCells.clear();
    iceGlints.clear();
    for (int row = 0; row < kGridRows; ++row)
        for (int col = 0; col < kGridColumns; ++col) {
            HoleDepthGrid[size_t(GridIndex(col, row))] = 0;
            if (LevelGrid[size_t(GridIndex(col, row))] == tile::Ice) {
                IceGlint glint;
                glint.x = col * 40 - 10;
                glint.y = row * 40 - 12;
                glint.wait = RandomStep(180, 600, 1);
                glint.strip = platform::Rand() % 2;
                glint.animation = iceAnimation;
                iceGlints.push_back(glint);
            }
            if (row > 1 && GetTile(col, row) == tile::Empty && col >= LevelBounds.minColumn && col <= LevelBounds.maxColumn &&
                row >= LevelBounds.minRow && row <= LevelBounds.maxRow)
                FreeCells.push_back({col, row});
        }

    ComputeAllTileVariants();

    if (WorldIndex == 0 || WorldIndex == 1) {
        // The sky starts full. The frame time is put back afterwards: the frame that loads a
        // level still runs its updates, and they must see that frame's own time.
        const double frameTime = GameFrameTime;
        for (int i = 0; i < kWarmUpSteps; ++i) {
            GameFrameTime = kWarmUpStep;
            SpawnClouds();
            MoveClouds();
        }
        GameFrameTime = frameTime;
    }
}

void Level::ComputeBounds() {
    int32_t minCol = kGridColumns, maxCol = -1, minRow = kGridRows, maxRow = -1;
    for (int col = 0; col < kGridColumns; ++col)
        for (int row = 0; row < kGridRows; ++row)
            if (LevelGrid[size_t(GridIndex(col, row))] != 0) {
                minCol = std::min(minCol, col);
                maxCol = std::max(maxCol, col);
                minRow = std::min(minRow, row);
                maxRow = std::max(maxRow, row);
            }
    if (maxCol < 0) {
        // Nothing at all in the grid: the whole grid is the area, and it needs no frame.
        minCol = 0;
        maxCol = kGridColumns - 1;
        minRow = 0;
        maxRow = kGridRows - 1;
    }
    Widen(minCol, maxCol, kGridColumns - 1, kMinWidth);
    Widen(minRow, maxRow, kGridRows - 1, kMinHeight);
    LevelBounds = {minCol, maxCol, minRow, maxRow};

    // Concrete around the area; a side on the grid's border needs none, and the corners stay open.
    for (int row = minRow; row <= maxRow; ++row) {
        if (minCol > 0) WriteFrame(minCol - 1, row);
        if (maxCol < kGridColumns - 1) WriteFrame(maxCol + 1, row);
    }
    for (int col = minCol; col <= maxCol; ++col) {
        if (minRow > 0) WriteFrame(col, minRow - 1);
        if (maxRow < kGridRows - 1) WriteFrame(col, maxRow + 1);
    }
}

void Level::ComputeTileVariant(int col, int row) {
    if (col < 0 || col >= kGridColumns || row < 0 || row >= kGridRows) return;
    // Blocks join every solid block and the look-alike one. The grid's left and right edges join
    // the blocks against them; its top and bottom do not.
    const auto joins = [this](int c, int r) {
        const int code = GetTile(c, r);
        return IsSolidTile(code, 0) || code == tile::FakeBlock;
    };
    const bool up = row > 0 && joins(col, row - 1);
    const bool down = row < kGridRows - 1 && joins(col, row + 1);
    const bool left = col == 0 || joins(col - 1, row);
    const bool right = col == kGridColumns - 1 || joins(col + 1, row);
    TileVariant[size_t(GridIndex(col, row))] = kVariantOfSides[up * 8 + down * 4 + left * 2 + right];
}

void Level::SetCell(int col, int row, uint16_t code) {
    if (col < 0 || col >= kGridColumns || row < 0 || row >= kGridRows) return;
    LevelGrid[size_t(GridIndex(col, row))] = code;
    ComputeTileVariant(col, row);
    ComputeTileVariant(col, row - 1);
    ComputeTileVariant(col, row + 1);
    ComputeTileVariant(col - 1, row);
    ComputeTileVariant(col + 1, row);
}

void Level::ComputeAllTileVariants() {
    for (int row = 0; row < kGridRows; ++row)
        for (int col = 0; col < kGridColumns; ++col) SetCell(col, row, LevelGrid[size_t(GridIndex(col, row))]);
}
