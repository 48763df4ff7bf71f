// The puppet every walking character is drawn with: a look (who it is) and a pose (what it does).
#pragma once

#include "art/paint.h"

namespace art {

// A two-segment limb: the upper segment's angle from straight down (positive leans toward the way
// the figure faces) and the bend of the lower segment relative to it.
struct Limb {
    double upper = 0;
    double bend = 0;
};

struct Pose {
    double x = 0, y = 0;   // offset of the hips from their resting place
    double lean = 0;       // torso tilt, positive forward
    Limb armNear, armFar, legNear, legFar;
    bool back = false;     // seen from behind, as on a ladder
    double spin = 0;       // whole-figure rotation about the waist, for tumbles
    double scale = 1;
    double alpha = 1;
    bool pick = false;     // holds the pick in the near hand
    double pickAngle = 0;  // the pick's handle direction, as limb angles
    bool eyesShut = false;
};

enum class Kind { Hero, Mummy, Cyclop, Troll, Decoy };

struct Look {
    Kind kind;
    Color skin, body, bodyShade, legs, feet, accent, eye;
    double limbWidth = 4.2;
    double torsoWidth = 9;
    double headRadius = 6;
    double limbLength = 7.5;  // each segment
};

const Look& HeroLook();
const Look& MummyLook();
const Look& CyclopLook();
const Look& TrollLook();
const Look& DecoyLook();

// Resting places inside a 64 by 64 frame: the hips sit 15 px above the ground line, which is
// 20 px below the frame's centre (the actors' height).
constexpr double kFrameCentre = 32;
constexpr double kGroundY = 52;

void DrawFigure(cairo_t* cr, const Look& look, const Pose& pose);

// Ready-made poses shared by the hero and the climbing monsters; t runs 0..1 over the animation.
Pose RunPose(double t);
Pose StandPose(double t);
Pose LadderPose(double t, bool moving);
Pose SideLadderPose(double t);
Pose HangPose(double t, bool moving);
Pose FallPose(double t);

}  // namespace art
