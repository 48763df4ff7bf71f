// The level miniature: loading the preview art, joining block variants, and drawing the used
// rectangle centred in its field.
#include "frontend/preview/level_preview.h"

#include "engine/core/timer.h"
#include "engine/renderer/renderer.h"
#include "frontend/preview/preview_tiles.h"
#include "platform/os/ini.h"

#include <string>

namespace {

// Loads the preview art and draws a level as a small tile picture centred in its field. Init loads
// the textures and animations, then derives three things from the tile grid: exit states, used
// bounds and block variants. Draw relies on these, so after the grid changes both FindExits and
// Prepare have to run before the next draw. Drawing takes two passes, first the world's own tiles
// and gems, then exits, hero, keys and other items on top.
constexpr const char* kLayoutIni = "data\\config\\menusurfaces.ini";
constexpr const char* kCommon = "data\\menu\\previewworlds\\common\\";

// Which neighbours are solid, as the bits of the table below: up 1, down 2, left 4, right 8.
constexpr int kVariantBySides[16] = {
    0,   // none
    1,   // up
    3,   // down
    10,  // up down
    4,   // left
    8,   // up left
    7,   // down left
    14,  // up down left
    2,   // right
    5,   // up right
    6,   // down right
    12,  // up down right
    9,   // left right
    11,  // up left right
    13,  // down left right
    15,  // all four
};

}  // namespace

LevelPreview::LevelPreview() = default;

LevelPreview::~LevelPreview() { Release(); }

// A record is listed only after its load succeeded. The list holds pointers, not copies, so the
// records must stay at the same address until Release has run.
bool LevelPreview::LoadOwned(TextureRecord* out, const char* path, const platform::gfx::Rect* source) {
    if (platform::Failed(LoadTexture(out, path, source))) return false;
    ownedTextures.push_back(out);
    return true;
}

bool LevelPreview::LoadWorld(int world) {
    // Worlds count from 0 but their folders from 1, so world 0 reads from folder "1". The caller
    // keeps the index within worldArt.
    const std::string folder = "data\\menu\\previewworlds\\" + std::to_string(world + 1) + "\\";
    WorldArt& art = worldArt[size_t(world)];
    const std::string blocks = folder + "block1.tga";
    const std::string concrete = folder + "concrete.tga";
    for (int v = 0; v < 16; ++v) {
        // The 16 variants lie side by side in one picture, each 10 by 10: variant 3 covers x from
        // 30 to 40.
        const platform::gfx::Rect cell{10 * v, 0, 10 * v + 10, 10};
        if (!LoadOwned(&art.blocks[size_t(v)], blocks.c_str(), &cell)) return false;
    }
    for (int v = 0; v < 16; ++v) {
        const platform::gfx::Rect cell{10 * v, 0, 10 * v + 10, 10};
        if (!LoadOwned(&art.concrete[size_t(v)], concrete.c_str(), &cell)) return false;
    }
    const std::pair<TextureRecord*, const char*> singles[] = {
        {&art.ice, "ice.tga"}, {&art.ladder, "ladder.tga"}, {&art.bar, "hbar.tga"},
        {&art.teleport, "teleport.tga"}, {&art.key, "key.dds"}};
    for (const auto& [record, name] : singles)
        if (!LoadOwned(record, (folder + name).c_str(), nullptr)) return false;
    // File names count from 1 and the array from 0, so "gem1.tga" fills gems[0].
    for (int g = 0; g < 6; ++g)
        if (!LoadOwned(&art.gems[size_t(g)], (folder + "gem" + std::to_string(g + 1) + ".tga").c_str(), nullptr))
            return false;
    return true;
}

int LevelPreview::Init() {
    CellSize = 10;
    // The position falls back to 600 when the layout file has no entry for it.
    LevPosX = platform::GetProfileInt("LevPos", "Xpos", 600, kLayoutIni);
    LevPosY = platform::GetProfileInt("LevPos", "Ypos", 600, kLayoutIni);

    const std::string common = kCommon;
    // The chain stops at the first failure. Textures loaded up to then stay listed, so Release
    // still frees them.
    bool ok = LoadOwned(&bomb, (common + "bomb.dds").c_str(), nullptr) &&
              LoadOwned(&fakeHero, (common + "fakehero.dds").c_str(), nullptr) &&
              LoadOwned(&trap, (common + "trap.dds").c_str(), nullptr) &&
              platform::Succeeded(LoadFrameStrip(&heroStrip, (common + "hero.dds").c_str())) &&
              platform::Succeeded(LoadAnimDesc(&heroAnim, "HEROAPPEAR", "Appear", kLayoutIni)) &&
              platform::Succeeded(LoadFrameStrip(&exitStrip, (common + "exit.dds").c_str())) &&
              platform::Succeeded(LoadAnimDesc(&exitAnim, "EXITANIM", "Exit", kLayoutIni));
    for (int w = 0; ok && w < kWorlds; ++w) ok = LoadWorld(w);

    // Even after a failure the exits, the bounds and the variants match the grid, so that drawing
    // never walks a stale rectangle or an exit without its state.
    FindExits();
    ComputeBounds();
    AutotileAll();
    return ok ? 0 : E_FAIL;
}

// Resetting each record and strip after its release makes a second call harmless, and lets Draw
// skip the sprites that have no texture any more.
void LevelPreview::Release() {
    for (TextureRecord* record : ownedTextures) {
        if (record->texture) record->texture->Release();
        *record = TextureRecord{};
    }
    ownedTextures.clear();
    // Strip pages are not in ownedTextures, so they are released separately here.
    for (FrameStrip* strip : {&heroStrip, &exitStrip}) {
        for (platform::gfx::Texture* page : strip->pages)
            if (page) page->Release();
        *strip = FrameStrip{};
    }
    exitStates.clear();
}

// Stores one copy of exitAnim per exit, so each exit keeps its own animation state. The copy is
// taken at once, which is why Init loads the animation first. Draw pairs states with exits by this
// row by row order.
void LevelPreview::FindExits() {
    exitStates.clear();
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            const uint16_t code = TileAt(col, row);
            if (code == preview_tiles::kExitA || code == preview_tiles::kExitB) exitStates.push_back(exitAnim);
        }
}

// Finds the smallest rectangle holding every tile that is not empty; tiles at column 3, row 5 and
// column 7, row 2 give columns 3 to 7 and rows 2 to 5. A negative first value means nothing has
// been found yet. Gems are not looked at, so they do not widen the rectangle.
void LevelPreview::ComputeBounds() {
    Bounds b;
    for (int col = 0; col < kColumns; ++col)
        for (int row = 0; row < kRows; ++row) {
            if (TileAt(col, row) == preview_tiles::kEmpty) continue;
            if (b.firstColumn < 0 || col < b.firstColumn) b.firstColumn = col;
            if (col > b.lastColumn) b.lastColumn = col;
            if (b.firstRow < 0 || row < b.firstRow) b.firstRow = row;
            if (row > b.lastRow) b.lastRow = row;
        }
    UsedBounds = b;
}

void LevelPreview::ComputeCellVariant(int col, int row) {
    if (col < 0 || col >= kColumns || row < 0 || row >= kRows) return;
    using preview_tiles::IsSolid;
    // Rows wrap around horizontally; nothing is solid above the top or below the bottom row.
    const bool up = row > 0 && IsSolid(TileAt(col, row - 1));
    const bool down = row < kRows - 1 && IsSolid(TileAt(col, row + 1));
    const bool left = IsSolid(TileAt(col > 0 ? col - 1 : kColumns - 1, row));
    const bool right = IsSolid(TileAt(col < kColumns - 1 ? col + 1 : 0, row));
    // The bits index the table above: solid cells above and to the right give 1 + 8 = 9, which
    // selects variant 5.
    const int sides = (up ? 1 : 0) | (down ? 2 : 0) | (left ? 4 : 0) | (right ? 8 : 0);
    CellVariants[size_t(Index(col, row))] = kVariantBySides[sides];
}

void LevelPreview::SetCell(int col, int row, uint16_t code) {
    if (col < 0 || col >= kColumns || row < 0 || row >= kRows) return;
    PreviewTiles[size_t(Index(col, row))] = code;
    ComputeCellVariant(col, row);
    // The neighbours' variants depend on this cell too, so they are refreshed with it. Diagonal
    // cells need nothing, since a variant looks only at the four sides. The range test keeps the
    // four neighbours inside the grid.
    if (col >= 1 && col <= kColumns - 2 && row >= 1 && row <= kRows - 2) {
        ComputeCellVariant(col, row - 1);
        ComputeCellVariant(col, row + 1);
        ComputeCellVariant(col - 1, row);
        ComputeCellVariant(col + 1, row);
    }
}

// Writes each tile back unchanged for the sake of the variants. The whole grid is already in
// place, so each variant is computed from final neighbours whatever the visiting order.
void LevelPreview::AutotileAll() {
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) SetCell(col, row, TileAt(col, row));
}

// Leaves the exit states alone; a caller that changed the tiles also runs FindExits, as
// menuw::ShowLevel does.
void LevelPreview::Prepare() {
    ComputeBounds();
    AutotileAll();
}

void LevelPreview::Draw(int dx, int dy, int alpha) {
    const Bounds b = UsedBounds;
    // Negative first values mean an empty level, which has nothing to draw.
    if (b.firstColumn < 0 || b.firstRow < 0 || b.lastColumn >= kColumns || b.lastRow >= kRows) return;
    // Clamping must precede the shift into the top byte: 300 would lose its high bit there and
    // come out as 44. An alpha of 128 gives 0x80FFFFFF.
    if (alpha < 0) alpha = 0;
    if (alpha > 255) alpha = 255;
    const uint32_t colour = uint32_t(alpha) << 24 | 0xFFFFFFu;
    // Free columns to the left of the used part. In a grid of 40 with columns 10 to 19 used, (10 -
    // 19 + 40) / 2 = 15, leaving 15 on either side. Rows work the same way.
    const int shiftCols = (b.firstColumn - b.lastColumn + kColumns) / 2;
    const int shiftRows = (b.firstRow - b.lastRow + kRows) / 2;
    auto cellX = [&](int col) { return LevPosX + dx + CellSize * (shiftCols + col - b.firstColumn); };
    auto cellY = [&](int row) { return LevPosY + dy + CellSize * (shiftRows + row - b.firstRow); };
    auto sprite = [&](const TextureRecord& record, double x, double y, int centred) {
        if (!record.texture) return;
        DrawSprite(record, x, y, 0, centred, colour, nullptr, nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
    };

    // An unknown world skips this pass, but the second pass still draws the items that do not
    // depend on world art.
    if (World >= 0 && World < kWorlds) {
        const WorldArt& art = worldArt[size_t(World)];
        for (int row = b.firstRow; row <= b.lastRow; ++row)
            for (int col = b.firstColumn; col <= b.lastColumn; ++col) {
                const size_t i = size_t(Index(col, row));
                const uint16_t code = PreviewTiles[i];
                // The mask keeps the index within the 16 pictures.
                const int variant = CellVariants[i] & 15;
                const int x = cellX(col), y = cellY(row);
                const uint16_t gem = PreviewGems[i];
                // A gem shows only where the tile itself is empty.
                if (code == preview_tiles::kEmpty && gem >= preview_tiles::kGemFirst && gem <= preview_tiles::kGemLast)
                    sprite(art.gems[size_t(gem - preview_tiles::kGemFirst)], x, y, 0);
                switch (code) {
                case preview_tiles::kBrick:
                case preview_tiles::kBrickHard:
                case preview_tiles::kBrickFake: sprite(art.blocks[size_t(variant)], x, y, 0); break;
                case preview_tiles::kConcrete: sprite(art.concrete[size_t(variant)], x, y, 0); break;
                case preview_tiles::kIce:
                    // Ice is a layer over the normal block, so the block is drawn first.
                    sprite(art.blocks[size_t(variant)], x, y, 0);
                    sprite(art.ice, x, y, 0);
                    break;
                case preview_tiles::kLadder: sprite(art.ladder, x, y, 0); break;
                case preview_tiles::kBar: sprite(art.bar, x, y, 0); break;
                default: break;
                }
                // Teleports span a range of codes, so they are tested outside the switch.
                if (code >= preview_tiles::kTeleportFirst && code <= preview_tiles::kTeleportLast)
                    sprite(art.teleport, x, y, 0);
            }
    }

    // Counts exits in the same row by row order as FindExits. Walking just the used rectangle does
    // not disturb that order, because the cells outside it are empty.
    size_t exitIndex = 0;
    for (int row = b.firstRow; row <= b.lastRow; ++row)
        for (int col = b.firstColumn; col <= b.lastColumn; ++col) {
            const uint16_t code = PreviewTiles[size_t(Index(col, row))];
            const int x = cellX(col), y = cellY(row);
            switch (code) {
            case preview_tiles::kExitA:
            case preview_tiles::kExitB:
                // The grid may have changed since the states were rebuilt: an exit without one is skipped.
                if (exitIndex < exitStates.size())
                    DrawAnimFrame(exitStrip, &exitStates[exitIndex], x + 4, y + 4, UiFrameTime, 1, 1, -1.0, 0, 1, 1,
                                  colour, nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
                // Advances even when the exit was skipped, so the count follows the grid and not
                // the states.
                ++exitIndex;
                break;
            case preview_tiles::kHeroStart:
                DrawAnimFrame(heroStrip, &heroAnim, x + 4, y, UiFrameTime, 1, 1, -1.0, 0, 1, 1, colour, nullptr,
                              nullptr, nullptr, 0.0f, 0, nullptr);
                break;
            case preview_tiles::kKey:
                // Key art belongs to a world, so the index is checked here again; trap, bomb and
                // fakeHero are common to the worlds.
                if (World >= 0 && World < kWorlds) sprite(worldArt[size_t(World)].key, x + 4, y, 1);
                break;
            case preview_tiles::kTrap: sprite(trap, x + 4, y, 1); break;
            case preview_tiles::kBomb: sprite(bomb, x + 4, y, 1); break;
            case preview_tiles::kFakeHero: sprite(fakeHero, x + 4, y, 1); break;
            default: break;
            }
        }
}
