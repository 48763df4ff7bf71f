// Positional sounds, object animation frames and the glow blend of the level objects.
#include "game/objects/object_drawing.h"

#include "engine/core/timer.h"
#include "engine/renderer/renderer.h"
#include "engine/sound/sound.h"
#include "game/object/game_object.h"
#include "game/world/game_globals.h"

// Gives level objects their sounds and animation frames. PlayPanned turns a level x into an offset
// from the camera target, which is 0 at CameraTargetX + 400. DrawObjectAnim converts level to view
// coordinates, and FreezeAnimations decides whether the frame advances by StepTime.
void PlayPanned(Sound* sound, double x, bool loop) {
    if (sound) sound->Play(loop, static_cast<int>(x - (CameraTargetX + 400)), 6, true);
}

void PlayCentred(Sound* sound, bool loop) {
    if (sound) sound->Play(loop, 0, 10, true);
}

void DrawObjectAnim(GameObject& object, const FrameStrip& strip, AnimDesc* anim, double x, double y, bool loop,
                    const float* scale, float angle, int bilinear) {
    // The camera is cut to whole pixels first: a CameraX of 100.7 shifts the object by 100.
    const double screenX = x - static_cast<int>(CameraX);
    const double screenY = y - static_cast<int>(CameraY);
    const double timeFactor = FreezeAnimations ? 0.0 : StepTime;
    object.sprite.DrawAnimFrame(strip, anim, screenX, screenY, timeFactor, FreezeAnimations, loop ? 1 : 0, -1.0, 0, 1,
                                1, 0xFFFFFFFFu, nullptr, scale, nullptr, angle, bilinear, nullptr);
}

