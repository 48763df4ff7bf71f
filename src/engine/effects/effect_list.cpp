// The four operations every effect list shares; what is particular to a kind is its own pass.
#include "engine/effects/effect_list.h"

#include "engine/core/timer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Keeps effects by value through their whole life. AddEffect builds a record from the given blocks
// or their defaults, UpdateEffects changes its position, scale, angle and alpha, DrawEffects draws
// it and RemoveFinishedEffects erases it. Animation frames advance in DrawEffects and not in
// UpdateEffects, so removal by mode 0 depends on drawing. A null list makes each of these calls do
// nothing.
void AddEffect(EffectList* list, const AnimDesc& anim, double x, double y, const EffectMotion* motion,
               const EffectScale* scale, const EffectSpin* spin, const EffectFade* fade, int loop, int mirror,
               uint32_t colour, const double* kindData) {
    if (!list) return;
    const EffectMotion m = motion ? *motion : EffectMotion{};
    const EffectScale s = scale ? *scale : EffectScale{};
    const EffectSpin r = spin ? *spin : EffectSpin{};
    const EffectFade f = fade ? *fade : EffectFade{};
    EffectRecord e;
    e.x = e.startX = x;
    e.y = e.startY = y;
    std::copy(std::begin(m.values), std::end(m.values), e.motion);
    e.scale = s.scale;
    e.scaleSpeed = s.speed;
    e.scaleTarget = s.target;
    e.scaleDir = s.direction;
    e.angle = r.angle;
    e.spin = r.speed;
    e.alpha = f.alpha;
    e.alphaSpeed = f.speed;
    e.alphaDir = f.direction;
    e.colour = colour;
    e.mirror = mirror;
    e.loop = loop;
    if (kindData) std::copy(kindData, kindData + kEffectKindValues, e.kindData);
    e.anim = anim;
    list->push_back(e);
}

void UpdateEffects(EffectList* list, double f, int move, int scale, int spin, int fade) {
    if (!list) return;
    for (EffectRecord& e : *list) {
        if (move) {
            e.x += f * e.motion[0];
            e.y += f * e.motion[1];
        }
        if (scale) {
            if (e.scaleDir == 1) {
                if (e.scale < e.scaleTarget) e.scale += f * e.scaleSpeed;
                // Cuts the overshoot, so the scale rests on its target: 0.9 with speed 0.2 and
                // factor 1 gives 1.1, which becomes 1.0.
                if (e.scale > e.scaleTarget) e.scale = e.scaleTarget;
            } else if (e.scaleDir == -1) {
                if (e.scale > e.scaleTarget) e.scale -= f * e.scaleSpeed;
                if (e.scale < e.scaleTarget) e.scale = e.scaleTarget;
            }
        }
        if (spin) e.angle += f * e.spin;
        if (fade) {
            // Stopping at exactly 255.0 or 0.0 is what lets Finished compare alpha with ==.
            if (e.alphaDir == 1) e.alpha = std::min(e.alpha + f * e.alphaSpeed, 255.0);
            else if (e.alphaDir == -1) e.alpha = std::max(e.alpha - f * e.alphaSpeed, 0.0);
        }
    }
}

namespace {

bool Finished(const EffectRecord& e, int mode) {
    switch (mode) {
        case 0: return !e.loop && e.anim.Frame == double(e.anim.NumFrames);
        // The default scale block starts at its target with direction 1, so mode 1 removes such a
        // record at the first call.
        case 1: return (e.scaleDir == 1 && e.scale >= e.scaleTarget) || (e.scaleDir == -1 && e.scale <= e.scaleTarget);
        case 2: return (e.alphaDir == 1 && e.alpha == 255.0) || (e.alphaDir == -1 && e.alpha == 0.0);
        default: return false;
    }
}

// An alpha set outside 0..255 (a block with no fade direction) would spill out of the alpha byte.
uint32_t AlphaByte(double alpha) {
    // Written as a negated test so that an alpha that is not a number also gives 0.
    if (!(alpha > 0.0)) return 0;
    if (alpha >= 255.0) return 255;
    return uint32_t(std::trunc(alpha));
}

}  // namespace

void RemoveFinishedEffects(EffectList* list, int mode) {
    if (!list) return;
    list->erase(std::remove_if(list->begin(), list->end(), [mode](const EffectRecord& e) { return Finished(e, mode); }),
                list->end());
}

void DrawEffects(Drawable& drawer, EffectList* list, const FrameStrip& strip, double t, int draw, int bilinear,
                 double offsetX, double offsetY) {
    if (!list) return;
    if (t == -1.0) t = GameFrameTime;
    // One coordinate equal to kNoDrawOffset switches the offset off for both axes.
    const bool own = offsetX == kNoDrawOffset || offsetY == kNoDrawOffset;
    for (EffectRecord& e : *list) {
        // The fade changes only the alpha value; here it replaces the top byte and the other three
        // stay. An alpha of 127.9 becomes 0x7F.
        e.colour = AlphaByte(e.alpha) << 24 | (e.colour & 0x00FFFFFFu);
        // The offset loses its fraction but the position keeps its own: 100.5 with an offset of
        // 10.7 gives 90.5.
        const double x = own ? e.x : e.x - std::trunc(offsetX);
        const double y = own ? e.y : e.y - std::trunc(offsetY);
        const float scale[2] = {float(e.scale), float(e.scale)};
        drawer.DrawAnimFrame(strip, &e.anim, x, y, t, draw, e.loop, -1.0, e.mirror, 1, 1, e.colour, nullptr, scale,
                             nullptr, float(e.angle), bilinear, nullptr);
    }
}
