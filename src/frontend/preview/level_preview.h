// A miniature of a whole level: each of the 40 by 30 cells as a 10-pixel sprite in the world's
// preview art, with joined blocks, gems, animated exits, the hero's start and the items.
#pragma once

#include "engine/drawable/drawable.h"
#include "engine/resources/records.h"

#include <array>
#include <cstdint>
#include <vector>

class LevelPreview : public Drawable {
public:
    static constexpr int kColumns = 40;
    static constexpr int kRows = 30;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kWorlds = 3;

    // The art of one world.
    struct WorldArt {
        std::array<TextureRecord, 16> blocks;
        std::array<TextureRecord, 16> concrete;
        TextureRecord ice;
        TextureRecord ladder;
        TextureRecord bar;
        TextureRecord teleport;
        TextureRecord key;
        std::array<TextureRecord, 6> gems;
    };

    // The used rectangle; all -1 when no cell holds a code.
    struct Bounds {
        int firstColumn = -1;
        int lastColumn = -1;
        int firstRow = -1;
        int lastRow = -1;
    };

    LevelPreview();
    ~LevelPreview();
    LevelPreview(const LevelPreview&) = delete;
    LevelPreview& operator=(const LevelPreview&) = delete;

    // Loads the art of every world; 0 or E_FAIL at the first piece that cannot be loaded. The exit
    // states, the bounds and the variants are rebuilt in either case.
    int Init();
    void Release();
    void FindExits();
    void ComputeBounds();
    void ComputeCellVariant(int col, int row);
    // Stores the code and recomputes the variants it changes.
    void SetCell(int col, int row, uint16_t code);
    void AutotileAll();
    void Prepare();
    // The used rectangle centred in the 400 by 300 field at LevPos, shifted by (dx, dy), faded by alpha.
    void Draw(int dx, int dy, int alpha);

    // Column-major index (col * 30 + row) of the three grids.
    static constexpr int Index(int col, int row) { return col * kRows + row; }

    int CellSize = 10;
    Bounds UsedBounds;
    int World = 0;
    std::vector<TextureRecord*> ownedTextures;
    std::array<WorldArt, kWorlds> worldArt;
    TextureRecord bomb;
    TextureRecord fakeHero;
    TextureRecord trap;
    FrameStrip exitStrip;
    FrameStrip heroStrip;
    AnimDesc heroAnim;
    AnimDesc exitAnim;
    std::vector<AnimDesc> exitStates;
    int LevPosX = 600;
    int LevPosY = 600;
    std::array<int, kCells> CellVariants{};
    std::array<uint16_t, kCells> PreviewTiles{};
    std::array<uint16_t, kCells> PreviewGems{};

private:
    // Loads one texture and keeps it owned; false when it failed.
    bool LoadOwned(TextureRecord* out, const char* path, const platform::gfx::Rect* source);
    bool LoadWorld(int world);
    uint16_t TileAt(int col, int row) const { return PreviewTiles[size_t(Index(col, row))]; }
};
