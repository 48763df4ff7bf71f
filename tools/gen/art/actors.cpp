// The hero and the monsters: every animation strip, drawn with the puppet and a few effects.
#include "art/catalog.h"
#include "art/figure.h"

#include <cmath>
#include <functional>
#include <string>

namespace art {

namespace {

// Actor frames are 64 by 64, the sprite centre 20 px above the feet; four frames to a 256 line.
constexpr int kActorFrame = 64;

using PoseFn = std::function<Pose(double t)>;

// Phase for a cycle: it stops short of 1, so the last frame does not repeat the first. Eight
// frames run from 0 to 0.875.
double Loop(int i, int n) { return static_cast<double>(i) / n; }
// Phase for a one-way action: the last frame lands exactly on 1. A single frame gets 1, which also
// avoids dividing by zero.
double Once(int i, int n) { return n > 1 ? static_cast<double>(i) / (n - 1) : 1.0; }

void Sparkle(cairo_t* cr, double x, double y, double r, const Color& c) {
    // The colour goes into the halo; the star on top stays white and takes just the alpha of c.
    SoftDot(cr, x, y, r * 1.8, c.Alpha(0.5));
    Polygon(cr, x, y, r, 4, 0, r * 0.3);
    FillWith(cr, kWhite.Alpha(c.a));
}

// The figure sliced into wavering bands that thin out: teleporting and similar magic.
void DrawShimmer(cairo_t* cr, const Look& look, Pose pose, double t, const Color& tint) {
    // The figure is drawn once into a group, and that group then serves as the source for all the
    // bands.
    cairo_push_group(cr);
    DrawFigure(cr, look, pose);
    cairo_pattern_t* figure = cairo_pop_group(cr);
    for (int band = 0; band < 24; ++band) {
        // 24 bands of 2.25 px cover y from 6 to 60.
        double y0 = 6 + band * 2.25;
        // The sway is scaled by t, so the bands line up at the start and drift up to 10 px by the
        // end.
        double shift = std::sin(band * 1.7 + t * 9) * 10 * t;
        cairo_save(cr);
        cairo_rectangle(cr, 0, y0, kActorFrame, 2.25);
        cairo_clip(cr);
        // Moving after the clip shifts the figure under a band that stays in place.
        cairo_translate(cr, shift, 0);
        cairo_set_source(cr, figure);
        // Opacity reaches zero at t of about 0.91, so in a 16-frame strip the figure is gone from
        // frames 14 and 15.
        cairo_paint_with_alpha(cr, std::fmax(0, 1 - t * 1.1));
        cairo_restore(cr);
    }
    cairo_pattern_destroy(figure);
    SoftDot(cr, kFrameCentre, kFrameCentre + 4, 26 * std::sin(kPi * t), tint.Alpha(0.45 * std::sin(kPi * t)));
    for (int k = 0; k < 6; ++k) {
        double a = k * 1.05 + t * 6;
        double r = 6 + 14 * t;
        // The sparkles rise and fade ahead of the strip's end: their alpha is back to zero once t
        // passes about 0.77.
        Sparkle(cr, kFrameCentre + std::cos(a) * r, kFrameCentre + 6 + std::sin(a) * r * 1.4 - 10 * t, 2.5,
                tint.Alpha(std::sin(kPi * std::fmin(1, t * 1.3))));
    }
}

// The strip's callback runs later, when the picture is rendered, and keeps the address of the
// look. The look must therefore outlive the catalog; the pose function is copied. The loops flag
// chooses between Loop and Once for the phase.
void AddFigure(Catalog& c, const std::string& path, const Look& look, int frames, bool loops, PoseFn pose) {
    const Look* l = &look;
    c.Strip(path, Subject::Actors, kActorFrame, kActorFrame, frames, [l, loops, pose](cairo_t* cr, int i, int n) {
        DrawFigure(cr, *l, pose(loops ? Loop(i, n) : Once(i, n)));
    });
}

Pose DigPose(double t, int where) {
    // where: 0 ground, 1 ladder, 2 bar. The swing comes from overhead behind and strikes the
    // brick in front and below, where the hole opens.
    Pose p = where == 0 ? StandPose(0) : where == 1 ? LadderPose(0, false) : HangPose(0, false);
    // On the ladder the figure gives up its back view and keeps the far arm raised, since arm
    // angles near kPi point up.
    if (where == 1) {
        p.back = false;
        p.armFar = {kPi - 0.3, -0.3};
    }
    if (where == 2) p.armFar = {kPi - 0.05, 0};
    // The blow lands at t = 0.55 and the arm stays down afterwards. With eight frames that is from
    // frame 4 on.
    double swing = t < 0.55 ? t / 0.55 : 1.0;
    // Smoothstep easing: the swing starts and ends at zero speed, and 0.5 stays 0.5.
    swing = swing * swing * (3 - 2 * swing);
    // After the blow a half sine lifts the arm and the pick by up to 0.25 radians and returns to
    // zero at t = 1.
    double recoil = t > 0.55 ? std::sin((t - 0.55) / 0.45 * kPi) * 0.25 : 0;
    p.pick = true;
    // Without recoil the upper arm goes from about 2.74 radians, nearly overhead, to about 0.24,
    // nearly straight down.
    p.armNear = {kPi - 0.4 - swing * 2.5 + recoil, 0.3};
    p.pickAngle = kPi + 0.6 - swing * 2.9 + recoil;
    // Only on the ground do both arms swing and the body lean into the blow; on the ladder and the
    // bar the far arm keeps its raised hold set above.
    if (where == 0) {
        p.lean = 0.1 + 0.35 * swing;
        p.armFar = {kPi - 0.5 - swing * 2.3 + recoil, 0.4};
        p.legNear = {0.35, -0.3};
        p.legFar = {-0.25, -0.1};
        p.y = 1.5 * swing;
    }
    return p;
}

// Nothing shows before the half-way point. Then five sparks fan out from (50, 56), at angles from
// -0.3 to -2.1, which is upward because y grows downward. Their distance grows from 3 to 13 px
// while their alpha falls to zero.
void DrawDigSpark(cairo_t* cr, double t) {
    if (t < 0.5) return;
    double k = (t - 0.5) / 0.5;
    for (int s = 0; s < 5; ++s) {
        double a = -0.3 - s * 0.45;
        double r = 3 + 10 * k;
        double x = 50 + std::cos(a) * r, y = 56 + std::sin(a) * r;
        Sparkle(cr, x, y, 2.2 * (1 - k) + 0.5, Hex(0xFFE08A).Alpha(1 - k));
    }
}

// One strip per place of digging, all with the same eight-frame timing and the same spark point.
// As in AddFigure, the look is kept by address and must outlive the catalog.
void AddDig(Catalog& c, const std::string& path, const Look& look, int where) {
    const Look* l = &look;
    c.Strip(path, Subject::Actors, kActorFrame, kActorFrame, 8, [l, where](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        DrawFigure(cr, *l, DigPose(t, where));
        DrawDigSpark(cr, t);
    });
}

void AddTeleport(Catalog& c, const std::string& path, const Look& look, const Color& tint) {
    // 16 frames: the game replays it backwards from frame 15 on arrival, so 15 is the vanished end.
    const Look* l = &look;
    c.Strip(path, Subject::Actors, kActorFrame, kActorFrame, 16, [l, tint](cairo_t* cr, int i, int n) {
        // The pose is held still, so all the change comes from the shimmer. At phase 0 it has no
        // sway, glow or sparkles, which leaves the plain standing figure to start from.
        DrawShimmer(cr, *l, StandPose(0), Once(i, n), tint);
    });
}

void DrawTombstone(cairo_t* cr, double squash, double alpha) {
    cairo_save(cr);
    // With the origin on the ground line, scaling squashes the stone against the ground instead of
    // moving its foot. A squash of 1 would make it 1.25 times as wide and 0.7 times as high.
    cairo_translate(cr, kFrameCentre, kGroundY);
    cairo_scale(cr, 1 + squash * 0.25, 1 - squash * 0.3);
    // Drawing into a group lets alpha fade the finished stone as one piece, so its overlapping
    // parts do not show through each other.
    cairo_push_group(cr);
    Ellipse(cr, 0, 0, 15, 3);
    FillWith(cr, Hex(0x3A5A22));
    cairo_move_to(cr, -10, 0);
    cairo_line_to(cr, -10, -20);
    // With y pointing down, the arc from kPi to 2 kPi passes over the top and joins the left side
    // to the right.
    cairo_arc(cr, 0, -20, 10, kPi, 2 * kPi);
    cairo_line_to(cr, 10, 0);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-10, 0, 10, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.75, 0.76, 0.8);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.47, 0.52);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    StrokeWith(cr, kInk, 1.4);
    TextCentred(cr, "RIP", 0, -17, 8, Hex(0x2A2A36));
    Line(cr, -6, -8, 6, -8, Hex(0x5A5C66), 1);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Registers the hero's strips; nothing is drawn yet. Plain cycles go through AddFigure, while
// strips with extra light, dust or sparkles pass their own callback to the catalog. The look is
// handed on by reference and its address is kept, so it has to last as long as the catalog.
void AddHero(Catalog& c) {
    const Look& hero = HeroLook();
    const std::string dir = "Data\\Game\\Hero\\";
    AddFigure(c, dir + "Run.dds", hero, 8, true, RunPose);
    AddFigure(c, dir + "Stand_Ground.dds", hero, 8, true, StandPose);
    AddFigure(c, dir + "Stand_Ladder.dds", hero, 4, true, [](double t) { return LadderPose(t, false); });
    AddFigure(c, dir + "Stand_HBar.dds", hero, 4, true, [](double t) { return HangPose(t, false); });
    AddFigure(c, dir + "Fall.dds", hero, 4, true, FallPose);
    AddFigure(c, dir + "ClimbSide.dds", hero, 8, true, SideLadderPose);
    AddFigure(c, dir + "ClimbUp.dds", hero, 8, true, [](double t) { return LadderPose(t, true); });
    // Climbing down is the climbing-up cycle with its phase run backwards.
    AddFigure(c, dir + "ClimbDown.dds", hero, 8, true, [](double t) { return LadderPose(1 - t, true); });
    AddFigure(c, dir + "Scramble.dds", hero, 8, true, [](double t) { return HangPose(t, true); });
    AddDig(c, dir + "Dig_Ground.dds", hero, 0);
    AddDig(c, dir + "Dig_Ladder.dds", hero, 1);
    AddDig(c, dir + "Dig_HBar.dds", hero, 2);
    // Leaving through the exit: the hero rises, shrinks and turns to light.
    c.Strip(dir + "Exit.dds", Subject::Actors, kActorFrame, kActorFrame, 16, [](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        // The glow goes down before the figure so that it stays behind him. It swells and fades
        // with a half sine, widest at mid-strip with a radius of 28.
        SoftDot(cr, kFrameCentre, kFrameCentre - 8 * t, 10 + 18 * std::sin(kPi * t), Hex(0xFFF6C0).Alpha(0.8 * std::sin(kPi * t)));
        Pose p = StandPose(0);
        p.armNear = {kPi - 0.6 * t, 0.2};
        p.armFar = {-(kPi - 0.8 * t), -0.2};
        // At the last frame the figure is at 0.3 of its size, 14 px higher and fully transparent,
        // so the strip ends empty.
        p.scale = 1 - 0.7 * t;
        p.y = -14 * t;
        p.alpha = 1 - t;
        DrawFigure(cr, HeroLook(), p);
        for (int k = 0; k < 4; ++k)
            Sparkle(cr, kFrameCentre + std::cos(k * 1.6 + t * 7) * (4 + 16 * t), kFrameCentre - 20 * t + k * 3, 2.4,
                    Hex(0xFFE87A).Alpha(std::sin(kPi * t)));
    });
    AddTeleport(c, dir + "Teleport.dds", hero, Hex(0x7FE0FF));
    // The two parts that fly off a caught hero: his tumbling body and his pick.
    AddFigure(c, dir + "Death.dds", hero, 8, true, [](double t) {
        Pose p = FallPose(t);
        // One full turn over the cycle is 45 degrees per frame. As Loop never reaches 1, the
        // upright frame is not shown twice when the strip repeats.
        p.spin = 2 * kPi * t;
        p.eyesShut = true;
        return p;
    });
    c.Strip(dir + "Death_Hammer.dds", Subject::Actors, kActorFrame, kActorFrame, 8, [](cairo_t* cr, int i, int n) {
        double a = 2 * kPi * Loop(i, n);
        cairo_save(cr);
        cairo_translate(cr, kFrameCentre, kFrameCentre);
        cairo_rotate(cr, a);
        // Each part is stroked twice, first wide in ink and then narrower in colour, which leaves
        // a thin dark outline.
        Line(cr, 0, 10, 0, -8, kInk, 4);
        Line(cr, 0, 10, 0, -8, Hex(0x9C6B3A), 2.4);
        Line(cr, -9, -9, 8, -8, kInk, 5);
        Line(cr, -9, -9, 8, -8, Hex(0xC8CDD4), 3);
        cairo_restore(cr);
    });
    // The tombstone lands, squashes, settles.
    c.Strip(dir + "RIP.dds", Subject::Actors, kActorFrame, kActorFrame, 12, [](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        // A single half sine, damped by 1 - t, flattens the stone during the first half; from t =
        // 0.5 on it keeps its true shape.
        double squash = t < 0.5 ? std::sin(t / 0.5 * kPi) * (1 - t) : 0;
        DrawTombstone(cr, squash, 1);
        if (t < 0.6)
            for (int k = 0; k < 4; ++k) {
                // Two puffs go to each side and drift outward: at t = 0 they sit at -12, -9, 12
                // and 15 px from the centre. Their alpha reaches zero at 0.6, where the condition
                // above stops drawing them.
                double dx = (k < 2 ? -1 : 1) * (12 + 22 * t) + (k % 2) * 3;
                SoftDot(cr, kFrameCentre + dx, kGroundY - 2 - 6 * t, 4, Hex(0xBBAA88).Alpha(0.7 * (1 - t / 0.6)));
            }
    });
    // Appearing at the level's start: light gathers into the hero.
    c.Strip(dir + "Appear.dds", Subject::Actors, kActorFrame, kActorFrame, 16, [](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        // The light shrinks from a radius of 34 to 6 but keeps an alpha of 0.1, so a faint glow is
        // left in the last frame.
        SoftDot(cr, kFrameCentre, kFrameCentre + 4, 28 * (1 - t) + 6, Hex(0xBFEFFF).Alpha(0.7 * (1 - t) + 0.1));
        Pose p = StandPose(0);
        // The hero is fully opaque from t of about 0.71, while the sparkles are still closing in
        // on him.
        p.alpha = std::fmin(1, t * 1.4);
        DrawFigure(cr, HeroLook(), p);
        for (int k = 0; k < 6; ++k) {
            double a = k * 1.047 + t * 3;
            double r = 26 * (1 - t);
            Sparkle(cr, kFrameCentre + std::cos(a) * r, kFrameCentre + 4 + std::sin(a) * r, 2.5, Hex(0xFFFFFF).Alpha(1 - t * 0.8));
        }
    });
}

// The climbing monsters share the hero's moves; their own animations are rising out of the
// ground, jumping out of a hole, being trapped and dying.
void AddClimber(Catalog& c, const std::string& folder, const Look& look, const Color& magic) {
    const std::string dir = "Data\\Game\\Monsters\\" + folder + "\\";
    // The callbacks below hold this pointer or a reference to the look, so it must outlive the
    // catalog.
    const Look* l = &look;
    // Appear2 comes first: a stain of the monster's colour spreads on the ground.
    c.Strip(dir + "Appear2.dds", Subject::Actors, kActorFrame, kActorFrame, 8, [l, magic](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        Ellipse(cr, kFrameCentre, kGroundY, 4 + 16 * t, 1.5 + 4 * t);
        FillOutlined(cr, l->bodyShade.Darker(0.3), kInk.Alpha(0.6), 1);
        for (int k = 0; k < 3; ++k)
            SoftDot(cr, kFrameCentre - 8 + k * 8, kGroundY - 4 - 14 * t * (0.6 + 0.2 * k), 3 + 3 * t, magic.Alpha(0.6 * t));
    });
    // Appear: the monster climbs up out of the stain.
    c.Strip(dir + "Appear.dds", Subject::Actors, kActorFrame, kActorFrame, 8, [l](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        // The stain starts at radii 22 by 5.5, close to the 20 by 5.5 at which Appear2 ends, and
        // shrinks from there. It is drawn before the clip, because its lower half lies below the
        // ground line.
        Ellipse(cr, kFrameCentre, kGroundY, 20 * (1 - t) + 2, 5 * (1 - t) + 0.5);
        FillWith(cr, l->bodyShade.Darker(0.3).Alpha(1 - t));
        cairo_save(cr);
        // Hides whatever is still under the ground while the figure, pushed down 34 px at first,
        // moves up to its place.
        cairo_rectangle(cr, 0, 0, kActorFrame, kGroundY + 1);
        cairo_clip(cr);
        // arms reach up out of the ground first, then settle into the standing pose
        Pose p = StandPose(0);
        // Squaring t holds the arms up longer: half-way through they have come just a quarter of
        // the way to the standing pose.
        const double settle = t * t;
        // The right-hand side still reads the arm angle of the standing pose, since the assignment
        // happens after the braces are evaluated.
        p.armNear = {(kPi - 0.5) * (1 - settle) + p.armNear.upper * settle, 0.2};
        p.armFar = {(kPi - 0.2) * (1 - settle) + p.armFar.upper * settle, 0.2};
        p.y = 34 * (1 - t);
        DrawFigure(cr, *l, p);
        cairo_restore(cr);
    });
    // The kind of the look decides the change to the shared run. A look that is neither Mummy nor
    // Troll keeps RunPose as it is.
    AddFigure(c, dir + "Run.dds", look, 8, true, [&look](double t) {
        Pose p = RunPose(t);
        if (look.kind == Kind::Mummy) p.armNear = p.armFar = {1.4, 0.1};  // arms stretched ahead
        if (look.kind == Kind::Troll) p.lean = 0.35;                      // hunched lope
        return p;
    });
    AddFigure(c, dir + "Stand_Ground.dds", look, 8, true, [&look](double t) {
        Pose p = StandPose(t);
        // The outstretched arms sway between 1.25 and 1.45 radians, once per cycle.
        if (look.kind == Kind::Mummy) p.armNear = p.armFar = {1.35 + 0.1 * std::sin(2 * kPi * t), 0.1};
        if (look.kind == Kind::Troll) p.lean = 0.3;
        return p;
    });
    AddFigure(c, dir + "Stand_Ladder.dds", look, 4, true, [](double t) { return LadderPose(t, false); });
    AddFigure(c, dir + "Stand_HBar.dds", look, 4, true, [](double t) { return HangPose(t, false); });
    AddFigure(c, dir + "Fall.dds", look, 4, true, FallPose);
    AddFigure(c, dir + "ClimbSide.dds", look, 8, true, SideLadderPose);
    AddFigure(c, dir + "ClimbUp.dds", look, 8, true, [](double t) { return LadderPose(t, true); });
    AddFigure(c, dir + "ClimbDown.dds", look, 8, true, [](double t) { return LadderPose(1 - t, true); });
    AddFigure(c, dir + "Scramble.dds", look, 8, true, [](double t) { return HangPose(t, true); });
    // Jump out of a hole: crouch, spring up with the arms high, land.
    AddFigure(c, dir + "Jump.dds", look, 8, false, [](double t) {
        Pose p = StandPose(0);
        // The crouch deepens until t = 0.3 and is released by 0.5, so at t = 0.4 it is at one
        // half.
        double crouch = t < 0.3 ? t / 0.3 : t < 0.5 ? 1 - (t - 0.3) / 0.2 : 0;
        // Positive y moves the figure down. The pose itself never rises above standing height; the
        // spring shows in the legs and arms.
        p.y = 5 * crouch;
        p.lean = 0.45 * crouch;
        p.legNear = {0.6 * crouch + 0.1, -1.4 * crouch};
        p.legFar = {0.5 * crouch - 0.1, -1.3 * crouch};
        // The arms start up as the crouch begins to release, peak at t = 0.65 and are down again
        // at 1. The fmin keeps rounding from carrying the sine past kPi.
        double up = t > 0.3 ? std::sin(std::fmin(1, (t - 0.3) / 0.7) * kPi) : 0;
        p.armNear = {kPi * up * 0.9 + 0.2, 0.3};
        p.armFar = {kPi * up * 0.8, 0.3};
        return p;
    });
    AddTeleport(c, dir + "Teleport.dds", look, magic);
    AddFigure(c, dir + "Death.dds", look, 8, true, [](double t) {
        Pose p = FallPose(t);
        // The monster tumbles the opposite way to the hero.
        p.spin = -2 * kPi * t;
        p.eyesShut = true;
        return p;
    });
    AddFigure(c, dir + "Trapped.dds", look, 4, true, [](double t) {
        Pose p = FallPose(t);
        p.y = 3;
        // The sine enters the two arms with opposite signs, so they wave as mirror images, both
        // staying raised.
        p.armNear = {kPi - 0.9 + 0.6 * std::sin(2 * kPi * t), 0.5};
        p.armFar = {kPi + 0.7 - 0.6 * std::sin(2 * kPi * t), -0.5};
        return p;
    });
}

// The colours of one boulder. The crystal colour is read only when crystals is set.
struct Stone {
    Color rock, shade, eye, crystal;
    bool crystals;
};

// A walking boulder: round body, stubby legs, glowing eyes. `facing` runs 1 (right) to -1 (left).
void DrawStoneman(cairo_t* cr, const Stone& s, double step, double facing, double spin, double crack) {
    // Here step is the walking phase in radians, spin turns the whole boulder about a point near
    // the frame centre, and crack is the opacity of the crack line, where 0 leaves it out.
    cairo_save(cr);
    cairo_translate(cr, kFrameCentre, kFrameCentre + 2);
    cairo_rotate(cr, spin);
    double f = facing;
    double legA = std::sin(step) * 5, legB = -legA;
    // The feet move in opposite directions by up to 3 px each, so the gap between their centres
    // varies from 4 to 16 px. They come before the body, which covers their tops.
    for (double dx : {-5.0 + legB * 0.6, 5.0 + legA * 0.6}) {
        RoundRect(cr, dx - 3, 10, 6, 9, 2);
        FillOutlined(cr, s.shade, kInk, 1.2);
    }
    // The absolute value lifts the body twice per walking cycle, once for each step, by up to 1.5
    // px. The feet do not use it and stay at their height.
    double bob = -std::fabs(std::sin(step)) * 1.5;
    Ellipse(cr, 0, bob, 15, 14);
    // The highlight sits on the side away from the face and crosses over as facing changes sign,
    // which helps the turn read as a rotation.
    cairo_pattern_t* g = cairo_pattern_create_radial(-4 * f, bob - 5, 2, 0, bob, 16);
    cairo_pattern_add_color_stop_rgb(g, 0, s.rock.r * 1.15, s.rock.g * 1.15, s.rock.b * 1.15);
    cairo_pattern_add_color_stop_rgb(g, 1, s.shade.r, s.shade.g, s.shade.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    StrokeWith(cr, kInk, 1.5);
    // lumps and cracks keep it from reading as a ball
    for (int k = 0; k < 4; ++k) {
        Circle(cr, -8 + k * 5 - 2 * f, bob + 7 - (k % 2) * 13, 2);
        FillWith(cr, s.shade.Alpha(0.8));
    }
    if (s.crystals)
        for (int k = 0; k < 3; ++k) {
            double x = -7 + k * 7;
            cairo_move_to(cr, x - 3, bob - 10 + std::fabs(k - 1.0) * 2);
            // The middle crystal is the tallest, 10 px against 9 for its neighbours, whose tips
            // lean outward by 2 px.
            cairo_line_to(cr, x + (k - 1) * 2, bob - 20 + std::fabs(k - 1.0) * 3);
            cairo_line_to(cr, x + 3, bob - 10 + std::fabs(k - 1.0) * 2);
            cairo_close_path(cr);
            FillOutlined(cr, s.crystal, kInk, 1);
        }
    // The face is left out when the boulder is nearly side-on to its own turn, where eyes and
    // mouth would collapse into one spot. The eight-frame turn gets no closer than about 0.22, so
    // its frames all keep the face.
    if (std::fabs(f) > 0.15) {
        for (double ex : {2.0, 8.0}) {
            SoftDot(cr, ex * f, bob - 3, 3.5, s.eye.Alpha(0.6));
            Circle(cr, ex * f, bob - 3, 1.7);
            FillWith(cr, s.eye.Lighter(0.4));
        }
        Line(cr, 1 * f, bob + 4, 9 * f, bob + 3, kInk, 1.6);
    }
    if (crack > 0) {
        cairo_move_to(cr, -2, bob - 14);
        cairo_line_to(cr, 2, bob - 6);
        cairo_line_to(cr, -3, bob + 1);
        cairo_line_to(cr, 3, bob + 13);
        StrokeWith(cr, kInk.Alpha(crack), 1.8);
    }
    cairo_restore(cr);
}

// The stone is captured by value, so unlike the looks it may be a temporary, as it is in
// AddActors.
void AddStoneman(Catalog& c, const std::string& folder, const Stone& s) {
    const std::string dir = "Data\\Game\\Monsters\\" + folder + "\\";
    c.Strip(dir + "Run.dds", Subject::Actors, kActorFrame, kActorFrame, 8, [s](cairo_t* cr, int i, int n) {
        DrawStoneman(cr, s, 2 * kPi * Loop(i, n), 1, 0, 0);
    });
    // Turning round: frame 0 faces right, the last frame faces left; drawn as it is, not mirrored.
    c.Strip(dir + "Turn.dds", Subject::Actors, kActorFrame, kActorFrame, 8, [s](cairo_t* cr, int i, int n) {
        // The cosine takes facing from 1 to -1, slow at both ends and fast in the middle, with the
        // feet at rest.
        DrawStoneman(cr, s, 0, std::cos(kPi * Once(i, n)), 0, 0);
    });
    c.Strip(dir + "Death.dds", Subject::Actors, kActorFrame, kActorFrame, 8, [s](cairo_t* cr, int i, int n) {
        // Dying is a full roll on the spot with the crack at full strength in all frames.
        DrawStoneman(cr, s, 0, 1, 2 * kPi * Loop(i, n), 1);
    });
}

}  // namespace

// The folder names become part of the picture paths, and lookups by path depend on them. The
// colour given to a climber tints its Appear2 wisps and its teleport.
void AddActors(Catalog& c) {
    AddHero(c);
    AddClimber(c, "Mummy", MummyLook(), Hex(0xFFB040));
    AddClimber(c, "Cyclop", CyclopLook(), Hex(0x9CFF70));
    AddClimber(c, "Troll", TrollLook(), Hex(0xD090FF));
    // The desert world's sandstone boulder and the slate boulder with crystals of the other two.
    AddStoneman(c, "Stoneman", {Hex(0xC4A57A), Hex(0x8A6E4A), Hex(0xFF4020), Hex(0), false});
    AddStoneman(c, "Stoneman2", {Hex(0x6E7F96), Hex(0x3E4A5E), Hex(0x7FE3FF), Hex(0x9FF0FF), true});
}

}  // namespace art
