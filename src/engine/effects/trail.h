// A fading row of ghost copies following a moving sprite (the flying message letters use one).
#pragma once

#include "engine/drawable/drawable.h"
#include "engine/resources/records.h"
#include "platform/gfx/types.h"

#include <cstdint>
#include <vector>

// Where and how the sprite was drawn when a ghost was recorded. The corner colours, source
// rectangle, scale, pivot and corner offsets are not kept: a ghost is drawn with those of the
// current call, which is what the caller's arrays hold when the ghost is drawn.
struct TrailPoint {
    int x = 0, y = 0;  // truncated
    double age = 0.0;  // time units
    int mirror = 0;
    int centred = 0;
    float angle = 0.0f;
    int bilinear = 0;
};

struct Trail {
    double alphaMax = 0.0;  // alpha of a new ghost
    // A ghost of age a has alpha alphaMax - a / ageDivisor * alphaFactor.
    double ageDivisor = 1.0;
    double alphaFactor = 0.0;
    int maxPoints = 0;         // most ghosts drawn and kept
    double minDistance = 0.0;  // pixels the sprite moves before a new ghost is recorded
    int drawSprite = 1;        // draw the sprite itself after its ghosts
    std::vector<TrailPoint> points;  // oldest first
};

// Records, ages, draws and trims the ghosts, then draws the sprite (the arguments after the age
// step are those of Drawable::DrawSprite).
void DrawWithTrail(Drawable& drawer, const TextureRecord& texture, Trail* trail, double x, double y, double ageStep,
                   int mirror, int centred, uint32_t colour, const uint32_t* cornerColours,
                   const platform::gfx::Rect* source, const float* scale, const float* pivot, float angle, int bilinear,
                   const float* cornerOffsets);
