// The rasteriser behind the device: a quad fan of screen-space vertices into a 32-bit target, with
// pixel centres on integer coordinates and the top-left fill rule, so a quad whose corners sit half
// a pixel before whole coordinates covers exactly the pixels it names.
#pragma once

#include "platform/gfx/surface.h"
#include "platform/gfx/types.h"

#include <cstdint>

namespace platform::gfx::raster {

struct Target {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool rgb565 = false;  // every written pixel is reduced to 5-6-5
};

struct ScreenVertex {
    float x, y;  // pixels, y down
    uint32_t diffuse;
    float u, v;
};

struct PixelState {
    const Surface* texture = nullptr;  // null: the diffuse colour alone
    bool linear = false;
    uint32_t colorOp = kOpModulate;
    uint32_t alphaOp = kOpModulate;
    bool blend = false;
    uint32_t srcBlend = kBlendOne;
    uint32_t destBlend = kBlendZero;
    bool alphaTest = false;
    uint32_t alphaFunc = kCmpAlways;
    uint32_t alphaRef = 0;
};

// Triangles (0, 1, 2) and (0, 2, 3).
void DrawQuad(const Target& target, const PixelState& state, const ScreenVertex v[4]);
void DrawTriangle(const Target& target, const PixelState& state, const ScreenVertex& a, const ScreenVertex& b,
                  const ScreenVertex& c);
void Clear(const Target& target, uint32_t colour);

// Off: every quad takes the triangle path (tests compare both).
void SetFastPathsEnabled(bool enabled);

}  // namespace platform::gfx::raster
