// The three records every drawing call takes: one loaded image, one sprite sheet cut into square
// pages, and one animation description.
#pragma once

#include "platform/gfx/surface.h"
#include "platform/gfx/types.h"

#include <vector>

// One image in the top-left corner of a square texture whose side is a power of two; the rest of
// the texture is transparent black.
struct TextureRecord {
    platform::gfx::Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    float uMax = 0.0f;  // width / side
    float vMax = 0.0f;  // height / side
    platform::gfx::Rect rectangle;  // (0, 0, width, height)
};

// A tall image cut into square pages of the image's width, top to bottom.
struct FrameStrip {
    std::vector<platform::gfx::Texture*> pages;
    int pageWidth = 0;
    int pageHeight = 0;
};

struct AnimDesc {
    int NumFrames = 0;     // the index of the last frame: 8 frames have 7
    int FramesInLine = 0;  // frames per row of a page
    double Frame = 0.0;    // the current frame
    int FrameWidth = 0;
    int FrameHeight = 0;
    double AnimSpeed = 0.0;  // frames per time unit
};
