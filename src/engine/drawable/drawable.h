// The drawing base of everything on screen: textured quads in screen pixels, animation frames and
// their advance, full-screen fills, the frame-rate text, and the global brightness and screen shake.
#pragma once

#include "engine/core/timer.h"
#include "engine/resources/records.h"
#include "engine/resources/resource_base.h"
#include "platform/gfx/matrix.h"

#include <cstdint>

struct ShakeEntry {
    int dx = 0;  // current offset, pixels
    int dy = 0;
    double amplitude = 0.0;  // pixels
    double decay = 0.0;      // taken off the amplitude at each new offset
    double timer = 0.0;      // time units since the last new offset
};

inline constexpr int kShakeChannels = 30;

extern double BrightnessPercent;  // applied to the red, green and blue of every sprite vertex
extern ShakeEntry ShakeTable[kShakeChannels];
extern int ShakeActive;  // non-zero: sprites are offset by channel ShakeIndex
extern int ShakeIndex;
extern float SinTable[360];  // whole degrees, filled by every Sprite construction
extern float CosTable[360];

class Drawable : public ResourceBase {
public:
    Drawable() = default;

    void BeginScene();
    void EndScene();
    // Callers pass four nulls: the whole frame to the window.
    void Present(const void* source = nullptr, const void* dest = nullptr, void* window = nullptr,
                 const void* dirty = nullptr);
    void Clear(uint32_t colour);
    void DrawFPS(int x, int y, uint32_t colour);
    void SetBrightness(double percent);
    // An untextured quad of the colour over the whole screen, blended by its alpha; no shake.
    void FillRect(uint32_t colour);

    void ClearShake();
    void StartShake(int channel);
    void StopShake();
    void SetShake(double amplitude, double decay, int channel);
    void UpdateShake();

    // Pivot to the origin, scale, rotate (positive: counter-clockwise), pivot back.
    void BuildSpriteTransform(platform::gfx::Matrix* out, const float pivot[2], const float scale[2], float angle);

    // One textured quad. (x, y) is the top-left corner in screen pixels, or the centre when centred;
    // corner colours, source rectangle, scale, pivot and corner offsets may each be null.
    void DrawSprite(const TextureRecord& record, double x, double y, int mirror, int centred, uint32_t colour,
                    const uint32_t* cornerColours, const platform::gfx::Rect* source, const float* scale,
                    const float* pivot, float angle, int bilinear, const float* cornerOffsets);

    // Draws the current frame of `anim` from the strip (when `draw` is set) and advances the frame by
    // timeFactor * speed (-1 for either: GameFrameTime, the animation's own speed).
    void DrawAnimFrame(const FrameStrip& strip, AnimDesc* anim, double x, double y, double timeFactor, int draw,
                       int loop, double speed, int mirror, int forward, int centred, uint32_t colour,
                       const uint32_t* cornerColours, const float* scale, const float* pivot, float angle,
                       int bilinear, const float* cornerOffsets);

    Timer timer;  // counts frames for the frame-rate text

private:
    void DrawQuad(platform::gfx::Texture* texture, double x, double y, int w, int h, int mirror, int centred,
                  uint32_t colour, const uint32_t* cornerColours, const float uv[4], const float* scale,
                  const float* pivot, float angle, int bilinear, const float* cornerOffsets, bool draw);
};

// The glow (exits, items, the life bonus, stars, menu buttons): source colour times destination
// colour plus destination colour times source alpha, until EndGlowBlend restores ordinary alpha
// blending. Both do nothing without a device.
void BeginGlowBlend();
void EndGlowBlend();

// True when left < x < right and top < y < bottom: the edges are outside.
bool PointInRect(int left, int top, int right, int bottom, int x, int y);

// The frame-rate text in the form of the original runtime's gcvt: 4 significant digits, and a
// decimal point even for whole numbers ("60.").
std::string FormatFrameRate(double value);

// The plain drawable the per-frame driver brackets each frame with.
extern Drawable FrameDrawable;
