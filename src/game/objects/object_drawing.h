// What the level objects share for their sounds and drawing: positional sounds, animation frames
// drawn at the object's place in the view (the glow blend is the drawing base's).
#pragma once

#include "engine/resources/records.h"

class GameObject;
class Sound;

// An animation has ended when its current frame stands on its last frame index.
inline bool AnimEnded(const AnimDesc& anim) { return anim.Frame == anim.NumFrames; }

// Plays a sample panned by the object's x against the camera target; a sound that was never
// loaded plays nothing.
void PlayPanned(Sound* sound, double x, bool loop);
// Plays a sample in the centre.
void PlayCentred(Sound* sound, bool loop);

// One animation frame of a level object at (x, y) in level pixels: the update-step call advances
// the frame and renders nothing, the layer call renders and advances nothing.
void DrawObjectAnim(GameObject& object, const FrameStrip& strip, AnimDesc* anim, double x, double y, bool loop,
                    const float* scale = nullptr, float angle = 0.0f, int bilinear = 0);
