// Ghost copies of a moving sprite, fading with their age.
#include "engine/effects/trail.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// Draws a sprite over ghosts of its earlier positions. Each call first records the position if it
// is far enough from the newest ghost, then draws and trims the ghosts, draws the sprite and ages
// what is left, so a new ghost has age 0 when first drawn.
void DrawWithTrail(Drawable& drawer, const TextureRecord& texture, Trail* trail, double x, double y, double ageStep,
                   int mirror, int centred, uint32_t colour, const uint32_t* cornerColours,
                   const platform::gfx::Rect* source, const float* scale, const float* pivot, float angle, int bilinear,
                   const float* cornerOffsets) {
    if (!trail) return;
    auto& points = trail->points;
    const bool moved = !points.empty() && std::hypot(x - points.back().x, y - points.back().y) > trail->minDistance;
    if (points.empty() || moved) points.push_back({int(x), int(y), 0.0, mirror, centred, angle, bilinear});

    const int shown = std::min<int>(trail->maxPoints, int(points.size()));
    // Running from high to low index keeps the remaining indices valid after an erase.
    for (int k = shown - 1; k >= 0; --k) {
        const TrailPoint p = points[size_t(k)];
        // With alphaMax 200, divisor 2 and factor 10, age 4 gives 180.
        const double a = std::trunc(trail->alphaMax - p.age / trail->ageDivisor * trail->alphaFactor);
        // Also a ghost whose alpha is no number (an age divisor of 0) is gone.
        if (!(a >= 0.0)) {
            points.erase(points.begin() + k);
            continue;
        }
        const uint32_t alpha = a >= 255.0 ? 255u : uint32_t(a);
        drawer.DrawSprite(texture, p.x, p.y, p.mirror, p.centred, alpha << 24 | 0x00FFFFFFu, cornerColours, source,
                          scale, pivot, p.angle, p.bilinear, cornerOffsets);
    }
    // A negative maximum would turn into a huge size_t, so it counts as 0.
    const size_t keep = trail->maxPoints > 0 ? size_t(trail->maxPoints) : 0;
    if (points.size() > keep) points.erase(points.begin(), points.end() - ptrdiff_t(keep));

    if (trail->drawSprite)
        drawer.DrawSprite(texture, x, y, mirror, centred, colour, cornerColours, source, scale, pivot, angle, bilinear,
                          cornerOffsets);
    for (TrailPoint& p : points) p.age += ageStep;
}
