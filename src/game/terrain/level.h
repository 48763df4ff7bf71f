// The level's terrain: tiles, sky and clouds, drawn in three layers; base of the game scene and
// of the in-game interface.
#pragma once

#include "game/object/game_object.h"

// Not yet built: no terrain art is loaded and nothing is drawn.
class Level : public GameObject {
public:
    Level();
    ~Level();

    // Loads the terrain of WorldIndex and starts it; 0 or E_FAIL.
    int Init() override;
    // Prepares the grids and the sky for a level (re)start.
    void Start();
    void Update() override;
    using GameObject::Draw;
    // Layer 0 sky, 1 ladders and bars, 2 blocks and holes.
    void Draw(int layer);
    // Releases the terrain's textures and frame strips.
    void ReleaseTextures();
};

extern Level TerrainLevel;
