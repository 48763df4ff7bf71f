// Effect lists: short-lived sprites (foam, stars, leaves, dust...) kept by value, one list per kind,
// moved, scaled, turned and faded together, removed when finished and drawn with one frame strip.
#pragma once

#include "engine/drawable/drawable.h"
#include "engine/resources/records.h"

#include <cstdint>
#include <vector>

inline constexpr int kEffectMotionValues = 5;
inline constexpr int kEffectKindValues = 20;
// An offset that means "the records' own coordinates" to DrawEffects.
inline constexpr double kNoDrawOffset = -10000000.0;

struct EffectRecord {
    double x = 0.0, y = 0.0;  // level pixels
    double startX = 0.0, startY = 0.0;
    // vx, vy in pixels per time unit, then three values for the kind's own pass.
    double motion[kEffectMotionValues] = {};
    double scale = 1.0;
    double scaleSpeed = 0.0;
    double scaleTarget = 1.0;
    int scaleDir = 1;  // +1 grows toward the target, -1 shrinks toward it, else no change
    double angle = 0.0;  // radians
    double spin = 0.0;
    double alpha = 255.0;
    double alphaSpeed = 0.0;
    int alphaDir = -1;  // +1 fades in, -1 fades out, else no change
    uint32_t colour = 0xFFFFFFFFu;  // its alpha byte is the alpha of the last draw
    int mirror = 0;
    int loop = 0;
    double kindData[kEffectKindValues] = {};
    AnimDesc anim;
};

using EffectList = std::vector<EffectRecord>;

// The optional blocks of AddEffect; a null block takes these defaults.
struct EffectMotion {
    double values[kEffectMotionValues] = {};  // vx, vy, three kind values
};
struct EffectScale {
    double scale = 1.0, speed = 0.0, target = 1.0;
    int direction = 1;
};
struct EffectSpin {
    double angle = 0.0, speed = 0.0;
};
struct EffectFade {
    double alpha = 255.0, speed = 0.0;
    int direction = -1;
};

// Appends one record at (x, y) with its own copy of the animation; kindData points at 20 doubles,
// or is null for zeros.
void AddEffect(EffectList* list, const AnimDesc& anim, double x, double y, const EffectMotion* motion,
               const EffectScale* scale, const EffectSpin* spin, const EffectFade* fade, int loop, int mirror,
               uint32_t colour, const double* kindData);

// Advances every record by the time factor; each of the four motions only when its flag is set.
void UpdateEffects(EffectList* list, double factor, int move, int scale, int spin, int fade);

// Erases, keeping the order, the records finished by one rule: 0 a non-looping animation at its
// last frame, 1 the scale at its target, 2 the alpha at the end of its fade. Other modes: nothing.
void RemoveFinishedEffects(EffectList* list, int mode);

// Draws every record in list order through `drawer` with the strip, advancing each animation by
// timeFactor (-1: GameFrameTime) times its speed. The offset (the camera) is taken off the positions
// unless one of its coordinates is kNoDrawOffset.
void DrawEffects(Drawable& drawer, EffectList* list, const FrameStrip& strip, double timeFactor, int draw, int bilinear,
                 double offsetX, double offsetY);
