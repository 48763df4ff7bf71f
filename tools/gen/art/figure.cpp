// The character puppet: limbs, torso and the heads that tell the hero and the monsters apart.
#include "art/figure.h"

#include <cmath>

namespace art {

namespace {

// Draws a character as a jointed puppet from a Look and a Pose, and builds the ready-made poses.
// The pose functions turn a phase t into hip offsets and limb angles in radians. DrawFigure then
// works outward from the hips, using Along to find each joint and the Draw helpers to paint the
// parts. Depth comes from paint order alone, so the sequence of calls in DrawFigure decides what
// covers what. The finished puppet is composited as one group.
struct Point {
    double x, y;
};

// Angle 0 points down the screen, kPi / 2 toward +x and kPi straight up, hence sine for x and
// cosine for y. From (32, 37), angle kPi and length 12 reach (32, 25).
Point Along(Point p, double angle, double length) { return {p.x + std::sin(angle) * length, p.y + std::cos(angle) * length}; }

// The ink line is 2 px wider and drawn first, leaving a 1 px outline on each side. It takes the
// colour's alpha, so outline and fill fade together.
void Segment(cairo_t* cr, Point a, Point b, const Color& c, double w) {
    Line(cr, a.x, a.y, b.x, b.y, kInk.Alpha(c.a), w + 2);
    Line(cr, a.x, a.y, b.x, b.y, c, w);
}

Point DrawLimb(cairo_t* cr, Point root, const Limb& limb, double len, const Color& c, double w, bool leg) {
    Point mid = Along(root, limb.upper, len);
    // The bend adds to the upper angle, so the lower segment swings with the upper one. An upper
    // of 0.5 with a bend of -1.2 puts the lower segment at -0.7, trailing behind.
    Point end = Along(mid, limb.upper + limb.bend, len);
    Segment(cr, root, mid, c, w);
    Segment(cr, mid, end, leg ? c : c, w * 0.9);
    return end;
}

// From the side the foot is longer and shifted forward so that the toe shows the facing; from
// behind it is centred under the leg.
void DrawFoot(cairo_t* cr, Point p, const Look& look, bool back) {
    if (back) Ellipse(cr, p.x, p.y, 2.3, 1.8);
    else Ellipse(cr, p.x + 1.5, p.y, 3.2, 1.8);
    FillOutlined(cr, look.feet, kInk, 1);
}

void DrawPick(cairo_t* cr, Point hand, double angle) {
    // The handle passes through the hand, 13 px ahead of it and 3 px behind.
    Point end = Along(hand, angle, 13);
    Point start = Along(hand, angle + kPi, 3);
    Line(cr, start.x, start.y, end.x, end.y, kInk, 3.4);
    Line(cr, start.x, start.y, end.x, end.y, Hex(0x9C6B3A), 2);
    // the head crosses the handle's end
    double across = angle + kPi / 2;
    // The head is uneven on purpose of shape: 6 px on one side of the handle and 4 px on the
    // other.
    Point h1 = Along(end, across, 6), h2 = Along(end, across + kPi, 4);
    cairo_move_to(cr, h1.x, h1.y);
    cairo_line_to(cr, h2.x, h2.y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWith(cr, kInk, 4);
    cairo_move_to(cr, h1.x, h1.y);
    cairo_line_to(cr, h2.x, h2.y);
    StrokeWith(cr, Hex(0xC8CDD4), 2.4);
}

void DrawHead(cairo_t* cr, const Look& look, const Pose& pose, Point c) {
    const double r = look.headRadius;
    const double face = pose.back ? 0 : 1;  // forward offset of the face features
    switch (look.kind) {
        case Kind::Hero:
        case Kind::Decoy: {
            Circle(cr, c.x, c.y, r);
            FillOutlined(cr, look.skin, kInk, 1.2);
            // miner's helmet with its lamp: the hero's mark
            cairo_new_path(cr);
            // With y pointing down, the sweep from kPi to 2 * kPi passes over the top, giving a
            // dome that close_path finishes with a flat edge. The cleared path beforehand keeps
            // the arc from being joined to an older point.
            cairo_arc(cr, c.x, c.y - 0.5, r + 1.2, kPi, 2 * kPi);
            cairo_close_path(cr);
            FillOutlined(cr, look.accent, kInk, 1.2);
            // The brim overhangs the head by 2 px at the left end. At the right end it does so
            // only in side view; from behind, face is 0 and it stops at the head's radius.
            Line(cr, c.x - r - 2, c.y - 0.5, c.x + r + 2 * face, c.y - 0.5, look.accent.Darker(0.25), 1.6);
            if (!pose.back) {
                Circle(cr, c.x + r * 0.8, c.y - 3.2, 1.9);
                FillOutlined(cr, Hex(0xFFFBD0), kInk, 0.8);
                if (!pose.eyesShut) {
                    Circle(cr, c.x + 3, c.y + 1.8, 1.2);
                    FillWith(cr, kInk);
                } else {
                    Line(cr, c.x + 1.8, c.y + 1.8, c.x + 4.2, c.y + 1.8, kInk, 0.9);
                }
            }
            break;
        }
        case Kind::Mummy: {
            Circle(cr, c.x, c.y, r);
            FillOutlined(cr, look.skin, kInk, 1.2);
            for (int i = -2; i <= 2; ++i) {
                double y = c.y + i * 2.4;
                // The left end shifts by 0.8 per band against the 2.4 spacing, so bands sit 1.6
                // apart on the left and 2.4 apart on the right, converging toward the back of the
                // head.
                Line(cr, c.x - r + 1, y - 0.8 * i, c.x + r - 1, y + 0.6, look.bodyShade, 0.9);
            }
            if (!pose.back) {
                RoundRect(cr, c.x + 0.5, c.y - 1.6, 5.2, 2.4, 1);
                FillWith(cr, kInk);
                Circle(cr, c.x + 3.8, c.y - 0.4, 0.9);
                FillWith(cr, look.eye);
            }
            break;
        }
        case Kind::Cyclop: {
            // a horn, then the big round head with its single eye
            cairo_move_to(cr, c.x - 2, c.y - r + 1);
            cairo_line_to(cr, c.x + 0.5, c.y - r - 5);
            cairo_line_to(cr, c.x + 2.5, c.y - r + 1);
            cairo_close_path(cr);
            FillOutlined(cr, Hex(0xF1E8C8), kInk, 1);
            // The head is painted after the horn so that it hides the horn's base.
            Circle(cr, c.x, c.y, r);
            FillOutlined(cr, look.skin, kInk, 1.2);
            if (!pose.back) {
                Circle(cr, c.x + 2.2, c.y - 0.5, 3.3);
                FillOutlined(cr, kWhite, kInk, 1);
                Circle(cr, c.x + 3.2, c.y - 0.5, 1.6);
                FillWith(cr, look.eye);
                Line(cr, c.x + 1, c.y + 4, c.x + 5, c.y + 3.4, kInk, 1);
            }
            break;
        }
        case Kind::Troll: {
            // pointed ears, shaggy hair, a big nose and a tusk
            Polygon(cr, c.x - r + 1, c.y - 1, 3.5, 3, kPi);
            FillOutlined(cr, look.skin, kInk, 1);
            Circle(cr, c.x, c.y, r);
            FillOutlined(cr, look.skin, kInk, 1.2);
            cairo_new_path(cr);
            // The hair arc starts slightly below the horizontal at the back, passes over the top
            // and stops 18 degrees above it in front, leaving the face open.
            cairo_arc(cr, c.x - 0.5, c.y - 1, r + 0.8, kPi * 0.95, kPi * 1.9);
            cairo_close_path(cr);
            FillOutlined(cr, look.accent, kInk, 1);
            if (!pose.back) {
                Ellipse(cr, c.x + r - 0.5, c.y + 1.2, 3, 2.4);
                FillOutlined(cr, look.skin.Darker(0.15), kInk, 1);
                Circle(cr, c.x + 2, c.y - 1.5, 1.3);
                FillWith(cr, look.eye);
                cairo_move_to(cr, c.x + 1.5, c.y + 3.5);
                cairo_line_to(cr, c.x + 2.5, c.y + 1.2);
                cairo_line_to(cr, c.x + 3.5, c.y + 3.8);
                FillOutlined(cr, Hex(0xF6F0DA), kInk, 0.7);
            }
            break;
        }
    }
}

void DrawTorso(cairo_t* cr, const Look& look, Point hip, Point shoulder, bool back) {
    // From behind the torso is 15 percent wider, so a width of 9 becomes 10.35.
    double w = look.torsoWidth * (back ? 1.15 : 1);
    Segment(cr, hip, shoulder, look.body, w);
    switch (look.kind) {
        case Kind::Hero:
        case Kind::Decoy:
            Line(cr, hip.x - 0.3, hip.y - 1, hip.x + 0.3, hip.y - 1, Hex(0x6B4A22), w);  // belt
            Line(cr, hip.x, hip.y - 1, hip.x + 0.1, hip.y - 1, look.accent, 2);
            break;
        case Kind::Mummy:
            for (int i = 1; i < 4; ++i) {
                double t = i / 4.0;
                // The bands sit at a quarter, half and three quarters of the way from hip to
                // shoulder, so they follow the torso when it leans.
                double x = hip.x + (shoulder.x - hip.x) * t, y = hip.y + (shoulder.y - hip.y) * t;
                Line(cr, x - w / 2 + 1, y + 1, x + w / 2 - 1, y - 1, look.bodyShade, 1);
            }
            break;
        case Kind::Cyclop:
            Line(cr, hip.x - 0.3, hip.y - 1.5, hip.x + 0.3, hip.y - 1.5, look.accent, w + 1);  // loincloth
            break;
        case Kind::Troll:
            Line(cr, shoulder.x - 0.2, shoulder.y + 3, shoulder.x + 0.2, shoulder.y + 3, look.accent, w);  // fur
            break;
    }
}

}  // namespace

// The look is built on the first call and then shared by reference. Its values are positional, so
// reordering the fields of Look would silently swap colours or sizes here and in the other looks.
const Look& HeroLook() {
    static const Look l{Kind::Hero, Hex(0xF1C27D), Hex(0x2F6FD8), Hex(0x22509E), Hex(0x2B3A67), Hex(0x5A3A1E),
                        Hex(0xF2C230), Hex(0x1A1420), 4.2, 9, 6, 7.5};
    return l;
}
// The four sizes must stay equal to HeroLook's for the outlines to match. DrawHead and DrawTorso
// already send both kinds through the same branches.
const Look& DecoyLook() {
    // the decoy is the hero cast in gold: the same outline fools monsters, the colour tells players
    static const Look l{Kind::Decoy, Hex(0xF6D77A), Hex(0xE6A723), Hex(0xB37A12), Hex(0xC98F1A), Hex(0x8A5C10),
                        Hex(0xFFF1A8), Hex(0x1A1420), 4.2, 9, 6, 7.5};
    return l;
}
const Look& MummyLook() {
    static const Look l{Kind::Mummy, Hex(0xE3D6B0), Hex(0xD8C99E), Hex(0x9F8E6A), Hex(0xCDBE93), Hex(0xA8987A),
                        Hex(0xE3D6B0), Hex(0xFF5030), 4.4, 9, 6, 7.5};
    return l;
}
const Look& CyclopLook() {
    static const Look l{Kind::Cyclop, Hex(0x6DBF4B), Hex(0x5AA83C), Hex(0x3F7F2A), Hex(0x5AA83C), Hex(0x3A5E22),
                        Hex(0x8B5A2B), Hex(0xD02020), 5.2, 11, 7, 7.5};
    return l;
}
const Look& TrollLook() {
    static const Look l{Kind::Troll, Hex(0x9A7FB8), Hex(0x7D64A0), Hex(0x5A4778), Hex(0x6B5690), Hex(0x3F3155),
                        Hex(0x5B4632), Hex(0xFFD23A), 5.4, 12, 6.5, 7.5};
    return l;
}

void DrawFigure(cairo_t* cr, const Look& look, const Pose& pose) {
    // Drawing into a group lets pose.alpha apply once to the finished picture. Fading each part
    // separately would let overlapping limbs show through one another.
    cairo_push_group(cr);
    const double len = look.limbLength;
    // With segments of 7.5 the resting hips are at y = 52 - 15 = 37, so straight legs end on the
    // ground line. A negative pose.y raises the figure.
    Point hip{kFrameCentre + pose.x, kGroundY - 2 * len + pose.y};
    cairo_save(cr);
    // Spin and scale pivot on a point 4 px above the hips: the origin moves there, the transforms
    // apply, and the last translate moves it back. Changing this order would make the figure orbit
    // the frame's corner.
    cairo_translate(cr, hip.x, hip.y - 4);
    cairo_rotate(cr, pose.spin);
    cairo_scale(cr, pose.scale, pose.scale);
    cairo_translate(cr, -hip.x, -(hip.y - 4));

    const double torso = 12;
    Point shoulder = Along(hip, pose.lean + kPi, torso);
    // The extra pixel beyond the head's radius leaves a small gap between shoulder and head
    // circle.
    Point head = Along(shoulder, pose.lean + kPi, look.headRadius + 1);
    // In side view the limb pairs share one root. From behind, the hips are 6 px apart and the
    // shoulders 11 px apart and 1 px lower.
    const double spread = pose.back ? 1 : 0;
    Point hipNear{hip.x + 3 * spread, hip.y}, hipFar{hip.x - 3 * spread, hip.y};
    Point shNear{shoulder.x + 5.5 * spread, shoulder.y + spread}, shFar{shoulder.x - 5.5 * spread, shoulder.y + spread};
    Limb armFar = pose.armFar, legFar = pose.legFar;
    if (pose.back) {  // the left side mirrors the right when seen from behind
        // Poses give both sides angles in the same sense, and negating them flips the limb in x.
        // An arm at kPi - 0.35 becomes the equivalent of kPi + 0.35, reaching up on the other
        // side.
        armFar = {-armFar.upper, -armFar.bend};
        legFar = {-legFar.upper, -legFar.bend};
    }
    // Darker far limbs separate the pairs in side view; from behind both sides are equally near,
    // so they share a colour.
    const Color farShade = pose.back ? look.body : look.bodyShade;
    const Color farLegs = pose.back ? look.legs : look.legs.Darker(0.25);

    Point footFar = DrawLimb(cr, hipFar, legFar, len, farLegs, look.limbWidth, true);
    DrawFoot(cr, footFar, look, pose.back);
    DrawLimb(cr, shFar, armFar, len * 0.82, farShade, look.limbWidth * 0.85, false);
    Point footNear = DrawLimb(cr, hipNear, pose.legNear, len, look.legs, look.limbWidth, true);
    DrawFoot(cr, footNear, look, pose.back);
    DrawTorso(cr, look, hip, shoulder, pose.back);
    DrawHead(cr, look, pose, head);
    // The hand is worked out here, ahead of the arm, because the pick must be painted first for
    // the arm and hand to cover its handle. The angles and the 0.82 factor must match the DrawLimb
    // call below, or the hand will part from the arm.
    Point hand = Along(shNear, pose.armNear.upper, len * 0.82);
    hand = Along(hand, pose.armNear.upper + pose.armNear.bend, len * 0.82);
    if (pose.pick) DrawPick(cr, hand, pose.pickAngle);
    DrawLimb(cr, shNear, pose.armNear, len * 0.82, look.body.Lighter(0.1), look.limbWidth * 0.85, false);
    Circle(cr, hand.x, hand.y, look.limbWidth * 0.55);
    FillOutlined(cr, look.kind == Kind::Mummy ? look.skin : look.skin, kInk, 0.8);
    // The transform is undone before the group is popped, so saves and groups stay properly
    // nested.
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, pose.alpha);
}

Pose RunPose(double t) {
    Pose p;
    double ph = 2 * kPi * t;
    p.lean = 0.18;
    // The absolute sine lifts the body twice per cycle, once for each leg's stride, by up to 1.6
    // px.
    p.y = -std::fabs(std::sin(ph)) * 1.6;
    // The knee term runs about a quarter cycle ahead of the thigh and is clipped at zero. At t = 0
    // the thigh is vertical and swinging forward with the knee folded to -1.1; at t = 0.25 it is
    // fully forward at 0.75 and the knee is back to -0.2. The far leg is half a cycle behind.
    p.legNear = {0.75 * std::sin(ph), -0.2 - 0.9 * std::fmax(0, std::sin(ph + 1.6))};
    p.legFar = {0.75 * std::sin(ph + kPi), -0.2 - 0.9 * std::fmax(0, std::sin(ph + kPi + 1.6))};
    // The minus sign swings each arm against the leg on its own side.
    p.armNear = {-0.8 * std::sin(ph), 0.9};
    p.armFar = {-0.8 * std::sin(ph + kPi), 0.9};
    return p;
}

Pose StandPose(double t) {
    Pose p;
    double b = std::sin(2 * kPi * t);
    // The breathing offset stays within 0..1, so the body only sinks from its resting place and
    // never rises above it.
    p.y = 0.5 + 0.5 * b;
    p.legNear = {0.08, -0.05};
    p.legFar = {-0.1, 0};
    p.armNear = {0.15 + 0.05 * b, 0.25};
    p.armFar = {-0.15, 0.2};
    // Both bounds are exclusive: of eight frames at multiples of 0.125, only 0.625 shuts the eyes.
    p.eyesShut = t > 0.6 && t < 0.75;  // a blink now and then
    return p;
}

Pose LadderPose(double t, bool moving) {
    Pose p;
    p.back = true;
    double ph = 2 * kPi * t;
    // Standing still keeps the same cycle at 15 percent strength, so the figure sways slightly and
    // does not freeze.
    double s = moving ? std::sin(ph) : 0.15 * std::sin(ph);
    // The arms use s with opposite signs, so one rises as the other lowers. DrawFigure mirrors the
    // far side because back is set.
    p.armNear = {kPi - 0.35 - 0.35 * s, -0.5 + 0.3 * s};
    p.armFar = {kPi - 0.35 + 0.35 * s, -0.5 - 0.3 * s};
    // Clipping s for one leg and -s for the other bends just one knee further at a time while the
    // other keeps its base angles.
    p.legNear = {0.25 + 0.3 * std::fmax(0, s), -0.2 - 0.9 * std::fmax(0, s)};
    p.legFar = {0.25 + 0.3 * std::fmax(0, -s), -0.2 - 0.9 * std::fmax(0, -s)};
    p.y = moving ? -1.5 * std::fabs(s) : 0;
    return p;
}

Pose SideLadderPose(double t) {
    // The idle ladder pose supplies back = true and a zero y; all four limbs are replaced below.
    Pose p = LadderPose(t, false);
    double ph = 2 * kPi * t;
    // sideways on the rungs: reach with the leading side, follow with the other
    p.x = 2 * std::sin(ph);
    p.armNear = {kPi - 0.7 - 0.4 * std::sin(ph), -0.3};
    p.armFar = {kPi - 0.2 + 0.2 * std::sin(ph), -0.4};
    p.legNear = {0.5 + 0.3 * std::sin(ph), -0.5};
    p.legFar = {0.1 - 0.2 * std::sin(ph), -0.2};
    return p;
}

Pose HangPose(double t, bool moving) {
    Pose p;
    double ph = 2 * kPi * t;
    // hands on the bar 6 px below the cell's top: the body hangs lower than when standing
    p.y = 5;
    double s = moving ? std::sin(ph) : 0.2 * std::sin(ph);
    // The arms swing in opposite senses around straight up. At s = 1 the near arm is at kPi - 0.45
    // and the far arm at kPi + 0.45; at s = -1 they have crossed, giving a hand-over-hand motion.
    p.armNear = {kPi - 0.35 * s - 0.1, 0.1};
    p.armFar = {kPi + 0.35 * s + 0.1, -0.1};
    p.legNear = {0.25 * s + 0.1, -0.3};
    p.legFar = {-0.25 * s - 0.05, -0.4};
    p.lean = 0.05 * s;
    return p;
}

Pose FallPose(double t) {
    Pose p;
    double s = std::sin(2 * kPi * t);
    p.y = -2;
    // The arms flap together: s = 1 brings both close to vertical, at kPi - 0.35 and kPi + 0.15,
    // and s = -1 spreads them.
    p.armNear = {kPi - 0.7 + 0.35 * s, -0.4};
    p.armFar = {kPi + 0.5 - 0.35 * s, 0.4};
    p.legNear = {0.5 + 0.2 * s, -1.2};
    p.legFar = {-0.2 - 0.2 * s, -0.8};
    return p;
}

}  // namespace art
