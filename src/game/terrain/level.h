// The level's terrain: tiles, sky and clouds, drawn in three layers; base of the game scene and
// of the in-game interface.
#pragma once

#include "engine/effects/effect_list.h"
#include "engine/resources/records.h"
#include "game/object/game_object.h"
#include "game/resources/texture_group.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/tile_grids.h"

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kTileVariants = 16;
inline constexpr int kCloudLayers = 3;
inline constexpr double kCloudGoneX = 1150.0;  // a cloud past this is faded out at once

// The glint that plays now and then on one ice block.
struct IceGlint {
    double x = 0.0;  // top-left of the glint picture in level pixels
    double y = 0.0;
    double wait = 0.0;  // time units until it plays again
    int strip = 0;      // 0 ice strip 1, 1 ice strip 2
    AnimDesc animation;
};

class Level : public GameObject {
public:
    Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    // Releases the terrain's textures and strips.
    virtual ~Level();

    // Loads the terrain of WorldIndex and the settings of Level.ini, then starts the level; 0 or
    // E_FAIL. The level is started even when some art is missing, so the grids are always ready.
    int Init() override;
    // Prepares the grids and the sky for a level (re)start.
    void Start();
    // Spawns and moves the clouds of worlds 0 and 1.
    void Update() override;
    using GameObject::Draw;
    // Layer 0 sky, 1 ladders and bars, 2 blocks, ice glints and holes.
    void Draw(int layer);
    // Releases the terrain's textures and frame strips; harmless when nothing is loaded.
    void ReleaseTextures();

    // Computes LevelBounds and writes the concrete frame around it.
    void ComputeBounds();
    void ComputeTileVariant(int col, int row);
    // Writes the code into LevelGrid and recomputes the variant of the cell and its neighbours.
    void SetCell(int col, int row, uint16_t code);
    void ComputeAllTileVariants();
    void SpawnClouds();
    void MoveClouds();
    void DrawCloudLayer(EffectList& clouds, const FrameStrip& strip, double timeFactor, int draw, int bilinear,
                        double offsetX, double offsetY);

    // The variant of a cell (0 outside the grid).
    int VariantAt(int col, int row) const;

    TextureGroup group;  // every texture and strip the terrain loaded
    TextureRecord background1;
    TextureRecord background2;
    std::array<TextureRecord, kTileVariants> brick;
    std::array<TextureRecord, kTileVariants> brick2;
    std::array<TextureRecord, kTileVariants> concrete;
    TextureRecord ladder;
    TextureRecord ladderKnob;
    TextureRecord bar;
    TextureRecord barKnob;
    FrameStrip iceStrip1;
    FrameStrip iceStrip2;
    AnimDesc iceAnimation;
    std::vector<IceGlint> iceGlints;
    std::array<EffectList, kCloudLayers> clouds;
    std::array<FrameStrip, kCloudLayers> cloudStrips;
    AnimDesc cloudAnimation;
    std::array<double, kCloudLayers> cloudTimers{};
    std::array<int, kCloudLayers> cloudAlphas{};
    std::array<int, kGridCells> TileVariant{};  // column by column, as the grids
};

extern Level TerrainLevel;
