// Pickups, placed items, bonuses, exits, gem pointers, teleport pads and the gems.
#include "art/objects.h"

#include "art/catalog.h"
#include "art/figure.h"
#include "art/worlds.h"

#include <cmath>
#include <string>

namespace art {

namespace {

// Draws items, bonuses, exits, pads and gems and registers them as animation strips. AddObjects
// runs the Add functions, which give the catalog a path, frame size, frame count and a callback
// for frame i of n. The callback turns i into a time: Once reaches 1 on the last frame for
// one-shot changes, while Loop stops a step short (0.875 for 8 frames) so a repeating strip does
// not show its first frame twice. That time drives shine, spark, opening and glow in the Draw
// functions. Many callbacks move the transform without restoring it, so they rely on each frame
// starting at its own origin.
double Once(int i, int n) { return n > 1 ? static_cast<double>(i) / (n - 1) : 1.0; }
double Loop(int i, int n) { return static_cast<double>(i) / n; }

// The three keys, one per world: gold, jade and ice-silver.
const Color kKeyMetal[3] = {Hex(0xF2C230), Hex(0x4FD08A), Hex(0xBFE6FF)};

}  // namespace

// Returns a reference into a static table, so the pointers AddWorldObjects takes stay valid for
// the whole run.
const GemStyle& Gem(int k) {
    // Six gems, each its own colour and cut, so they are told apart even by colour-blind players.
    static const GemStyle gems[6] = {{Hex(0xE8303A), 0}, {Hex(0x2FC85A), 1}, {Hex(0x3A7CF0), 2},
                                     {Hex(0xF4D02A), 3}, {Hex(0xB04AE0), 4}, {Hex(0x3FE0E0), 5}};
    // Numbers outside 1 to 6 fall back to the first gem, so the index never leaves the table.
    return gems[(k < 1 || k > 6) ? 0 : k - 1];
}

// Draws around the origin, so callers translate first. The cut is laid down as a path, filled,
// outlined and then used again as a clip for the facets and the glint. A shine from 0 to 1 carries
// the glint from left to right.
void DrawGem(cairo_t* cr, const GemStyle& g, double r, double shine) {
    switch (g.shape) {
        case 0: Circle(cr, 0, 0, r * 0.85); break;
        case 1: RoundRect(cr, -r * 0.75, -r * 0.75, r * 1.5, r * 1.5, r * 0.2); break;
        case 2: Polygon(cr, 0, 0, r, 4, -kPi / 2); break;
        // The centre is lowered by 0.15 r because a triangle reaches r above its centre but only
        // 0.5 r below; it now spans -0.85 r to 0.65 r.
        case 3: Polygon(cr, 0, r * 0.15, r, 3, -kPi / 2); break;
        case 4: Polygon(cr, 0, 0, r * 0.9, 6, 0); break;
        default: Polygon(cr, 0, 0, r, 5, -kPi / 2, r * 0.5); break;
    }
    // Copied now because the outline stroke empties the current path, and the clip further down
    // needs it. The copy belongs to this function, which frees it at the end.
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(-r * 0.3, -r * 0.35, r * 0.1, 0, 0, r * 1.1);
    Color lit = g.color.Lighter(0.55), deep = g.color.Darker(0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, g.color.r, g.color.g, g.color.b);
    cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    StrokeWith(cr, kInk, std::fmax(0.8, r * 0.11));
    // facet lines and a travelling glint
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, outline);
    cairo_clip(cr);
    Polygon(cr, 0, 0, r * 0.45, g.shape == 3 ? 3 : g.shape == 4 ? 6 : 4, g.shape == 2 || g.shape == 3 ? -kPi / 2 : kPi / 4);
    StrokeWith(cr, kWhite.Alpha(0.35), std::fmax(0.5, r * 0.06));
    // Maps shine to the glint's position: 0.3 with r 9 gives -9 + 5.4 = -3.6. The band leans, its
    // foot 0.6 r left of its top, and the clip cuts it at the gem's edge.
    double sx = -r + 2 * r * shine;
    cairo_move_to(cr, sx - r * 0.2, -r);
    cairo_line_to(cr, sx + r * 0.2, -r);
    cairo_line_to(cr, sx - r * 0.4, r);
    cairo_line_to(cr, sx - r * 0.8, r);
    cairo_close_path(cr);
    FillWith(cr, kWhite.Alpha(0.5));
    cairo_restore(cr);
    cairo_path_destroy(outline);
    cairo_new_path(cr);
}

void DrawKey(cairo_t* cr, const Color& metal, double s) {
    cairo_save(cr);
    cairo_scale(cr, s, s);
    Circle(cr, -6, 0, 6);
    Circle(cr, -6, 0, 2.5);
    // Both circles run the same way round, so the default winding rule would fill the hole;
    // even-odd leaves it open.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillOutlined(cr, metal, kInk, 1.4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, -0.5, -2, 13, 4);
    cairo_rectangle(cr, 7, 2, 2.5, 4);
    cairo_rectangle(cr, 10.5, 2, 2.5, 5);
    FillOutlined(cr, metal, kInk, 1.2);
    Line(cr, -9, -3, -6, -4.5, kWhite.Alpha(0.7), 1.2);
    cairo_restore(cr);
}

void DrawBomb(cairo_t* cr, double s, double spark) {
    cairo_save(cr);
    cairo_scale(cr, s, s);
    Circle(cr, 0, 2, 9);
    cairo_pattern_t* p = cairo_pattern_create_radial(-3, -1, 1, 0, 2, 10);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.58, 0.66);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.1, 0.16);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    StrokeWith(cr, kInk, 1.2);
    cairo_rectangle(cr, -3, -9, 6, 4);
    FillOutlined(cr, Hex(0x50545E), kInk, 1);
    cairo_move_to(cr, 0, -9);
    cairo_curve_to(cr, 1, -12, 5, -11, 6, -14);
    StrokeWith(cr, Hex(0xC8A070), 1.4);
    // At 0 or less the fuse is bare. Above that the glow grows to radius 5 at spark 1, and the
    // star turns with the same value, so a changing spark also twists it.
    if (spark > 0) {
        SoftDot(cr, 6, -14, 4 * spark + 1, Hex(0xFFD040, 0.9));
        Polygon(cr, 6, -14, 3.5 * spark + 0.5, 4, spark * 2, 1);
        FillWith(cr, kWhite);
    }
    cairo_restore(cr);
}

void DrawTrap(cairo_t* cr, double s, double open) {
    // a toothed snare seen from the side: the base plate and two jaws hinged at its middle
    cairo_save(cr);
    cairo_scale(cr, s, s);
    RoundRect(cr, -13, 0, 26, 4, 1.5);
    FillOutlined(cr, Hex(0x6A6E78), kInk, 1.1);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 0, 1);
        // Open 1 gives angle 0, jaws flat along the plate; 0 turns the right jaw by -90 degrees
        // and the left by +90, so both point up and meet. Since y grows downwards, a negative turn
        // lifts the right side.
        cairo_rotate(cr, side * (kPi / 2) * (1 - open) * -1);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, side * 12, 0);
        // Teeth run from the tip inwards, 3 wide: the first peaks at 10.5 and ends at 9, the
        // fourth ends at 0, the hinge.
        for (int t = 0; t < 4; ++t) {
            cairo_line_to(cr, side * (12 - t * 3 - 1.5), -3.5);
            cairo_line_to(cr, side * (12 - t * 3 - 3), 0);
        }
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0xB8BCC6), kInk, 1);
        cairo_restore(cr);
    }
    Circle(cr, 0, 1, 2);
    FillOutlined(cr, Hex(0xD04030), kInk, 0.8);
    cairo_restore(cr);
}

namespace {

// Works in 64-pixel frame coordinates. The leaves slide from shut at open 0 to hidden at 1, and
// light sets the glow's opacity separately, so a strip can animate either.
void DrawExitDoor(cairo_t* cr, const WorldStyle& w, double open, double light) {
    // An arch whose bottom is the frame's bottom row, the exit's ground line.
    const double cx = 32, bottom = 64, half = 15, top = 16;
    cairo_move_to(cr, cx - half - 5, bottom);
    cairo_line_to(cr, cx - half - 5, top + half);
    cairo_arc(cr, cx, top + half, half + 5, kPi, 2 * kPi);
    cairo_line_to(cr, cx + half + 5, bottom);
    cairo_close_path(cr);
    FillOutlined(cr, w.concrete.Mix(w.accent, 0.25), kInk, 1.5);
    // the doorway
    cairo_move_to(cr, cx - half, bottom);
    cairo_line_to(cr, cx - half, top + half);
    cairo_arc(cr, cx, top + half, half, kPi, 2 * kPi);
    cairo_line_to(cr, cx + half, bottom);
    cairo_close_path(cr);
    // Kept because the fill empties the path; as a clip it holds glow and leaves inside the
    // doorway.
    cairo_path_t* door = cairo_copy_path(cr);
    FillWith(cr, Hex(0x140E1C));
    cairo_save(cr);
    cairo_append_path(cr, door);
    cairo_clip(cr);
    if (light > 0) {
        SoftDot(cr, cx, 44, 22, w.accent.Lighter(0.5).Alpha(light));
        SoftDot(cr, cx, 44, 10, kWhite.Alpha(light));
    }
    // two door leaves slide apart as the exit opens
    double gap = half * open;
    // Leaves are 15 wide and cover the glow painted before them. At open 0 they span 17 to 32 and
    // 32 to 47; at 0.5 each has moved 7.5, leaving a 15-wide gap; at 1 they are past the clip.
    for (int side : {-1, 1}) {
        cairo_rectangle(cr, side < 0 ? cx - half - gap : cx + gap, top, half, bottom - top);
        FillOutlined(cr, w.ladder.Darker(0.2), kInk, 1);
        Line(cr, side < 0 ? cx - half / 2 - gap : cx + half / 2 + gap, top + 4, side < 0 ? cx - half / 2 - gap : cx + half / 2 + gap,
             bottom, kInk.Alpha(0.4), 1);
    }
    // Lifts the clip, which would otherwise cut off the part of the keystone above the doorway.
    cairo_restore(cr);
    cairo_path_destroy(door);
    cairo_new_path(cr);
    // keystone
    Polygon(cr, cx, top - 3, 5, 4, -kPi / 2);
    FillOutlined(cr, w.accent, kInk, 1);
}

// A glow of 0 leaves only the disc. The rings and the shimmer repeat with each whole step of t, so
// a strip that covers a whole number of steps loops without a jump.
void DrawPadBase(cairo_t* cr, const Color& ring, double glow, double t) {
    // Pads lie on the cell's ground (frame row 52); a light column rises above an active pad.
    if (glow > 0) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 14, 0, 52);
        cairo_pattern_add_color_stop_rgba(p, 0, ring.r, ring.g, ring.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, ring.r, ring.g, ring.b, 0.6 * glow);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, 18, 14, 28, 38);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        for (int k = 0; k < 3; ++k) {
            // Three rings 13 apart climb from row 52 to 14 and wrap: at t 0 they lie at 52, 39 and
            // 26, at t 0.5 at 33, 20 and 45.
            double y = 52 - std::fmod(t * 38 + k * 13, 38);
            Ellipse(cr, 32, y, 12, 2.5);
            StrokeWith(cr, kWhite.Alpha(glow * 0.7), 1);
        }
    }
    Ellipse(cr, 32, 52, 17, 5);
    FillOutlined(cr, Hex(0x3A3A4A), kInk, 1.3);
    Ellipse(cr, 32, 51, 12, 3.2);
    FillOutlined(cr, ring.Mix(kWhite, 0.3 * std::sin(2 * kPi * t) + 0.3), kInk, 1);
}

void AddPickups(Catalog& c) {
    const std::string dir = "Data\\Game\\Items\\";
    const char* keys[3] = {"Key.dds", "Key2.dds", "Key3.dds"};
    for (int k = 0; k < 3; ++k) {
        Color metal = kKeyMetal[k];
        c.Strip(dir + keys[k], Subject::Objects, 32, 32, 8, [metal](cairo_t* cr, int i, int n) {
            double t = Loop(i, n);
            cairo_translate(cr, 16, 16 + std::sin(2 * kPi * t) * 1.5);
            // Width swings between 0.4 and 1, so the key narrows but never mirrors or vanishes.
            cairo_scale(cr, std::cos(2 * kPi * t) * 0.3 + 0.7, 1);  // turning slowly
            DrawKey(cr, metal, 1);
        });
    }
    c.Strip(dir + "FakeHero.dds", Subject::Objects, 32, 32, 8, [](cairo_t* cr, int i, int n) {
        double t = Loop(i, n);
        cairo_translate(cr, 16, 16);
        // a golden hero doll, standing on a base
        cairo_scale(cr, 0.6, 0.6);
        // Applied after the scale, so it counts in figure pixels: point (32, 40) of the figure
        // lands on the cell's centre, and the bob of 2 becomes 1.2 in the picture.
        cairo_translate(cr, -32, -40 + std::sin(2 * kPi * t) * 2);
        DrawFigure(cr, DecoyLook(), StandPose(t));
    });
    c.Strip(dir + "Trap.dds", Subject::Objects, 32, 32, 8, [](cairo_t* cr, int i, int n) {
        double t = Loop(i, n);
        cairo_translate(cr, 16, 20 + std::sin(2 * kPi * t) * 1.5);
        DrawTrap(cr, 1, 0.55 + 0.45 * std::sin(2 * kPi * t));
    });
    c.Strip(dir + "Bomb.dds", Subject::Objects, 32, 32, 8, [](cairo_t* cr, int i, int n) {
        double t = Loop(i, n);
        cairo_translate(cr, 16, 17 + std::sin(2 * kPi * t) * 1.5);
        // Two flickers per loop: spark peaks at frames 1 and 5 and drops to 0 at 3 and 7.
        DrawBomb(cr, 1, 0.5 + 0.5 * std::sin(4 * kPi * t));
    });
}

// Each appear strip ends at the size its standing strip begins with, so the switch does not jump:
// the decoy reaches scale 1, the trap 0.5 + 0.8 = 1.3, the bomb 0.3 + 0.7 = 1.
void AddPlacedItems(Catalog& c) {
    const std::string dir = "Data\\Game\\Items\\";
    c.Strip(dir + "FakeHero_Stand.dds", Subject::Objects, 64, 64, 8, [](cairo_t* cr, int i, int n) {
        Pose p = StandPose(Loop(i, n));
        p.armNear = {kPi - 0.3 - 0.3 * std::sin(2 * kPi * Loop(i, n)), 0.2};  // waving to lure monsters
        DrawFigure(cr, DecoyLook(), p);
    });
    c.Strip(dir + "FakeHero_Appear.dds", Subject::Objects, 64, 64, 8, [](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        SoftDot(cr, 32, 40, 24 * (1 - t) + 4, Hex(0xFFE080, 0.7 * (1 - t)));
        Pose p = StandPose(0);
        p.scale = 0.3 + 0.7 * t;
        p.alpha = t;
        p.y = 10 * (1 - t);
        DrawFigure(cr, DecoyLook(), p);
    });
    c.Strip(dir + "FakeHero_Disappear.dds", Subject::Objects, 64, 64, 8, [](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        Pose p = StandPose(0);
        p.scale = 1 - 0.6 * t;
        p.alpha = 1 - t;
        p.y = 10 * t;
        DrawFigure(cr, DecoyLook(), p);
        // A step of 1.26 is about a fifth of a full turn, so the five sparks spread evenly; they
        // start together and fade while moving out 20 pixels.
        for (int k = 0; k < 5; ++k) SoftDot(cr, 32 + std::cos(k * 1.26) * 20 * t, 36 + std::sin(k * 1.26) * 20 * t, 3, Hex(0xFFE080, 1 - t));
    });
    // The trap lies on the ground: its frame centre is 20 px above the feet like the actors'.
    c.Strip(dir + "Trap_Stand.dds", Subject::Objects, 64, 64, 4, [](cairo_t* cr, int i, int n) {
        cairo_translate(cr, 32, 48);
        DrawTrap(cr, 1.3, 1);
        SoftDot(cr, 0, 1, 3 + std::sin(2 * kPi * Loop(i, n)), Hex(0xFF5030, 0.8));
    });
    c.Strip(dir + "Trap_Appear.dds", Subject::Objects, 64, 64, 8, [](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        cairo_translate(cr, 32, 48);
        DrawTrap(cr, 0.5 + 0.8 * t, t);
    });
    c.Strip(dir + "Trap_Catch.dds", Subject::Objects, 64, 64, 8, [](cairo_t* cr, int i, int n) {
        double t = Loop(i, n);
        cairo_translate(cr, 32, 48);
        // The absolute value gives two rattles per loop, each opening the jaws by at most 0.15 of
        // 90 degrees, which is 13.5.
        DrawTrap(cr, 1.3, 0.15 * std::fabs(std::sin(2 * kPi * t)));  // jaws shut, rattling
    });
    c.Strip(dir + "Bomb_Stand.dds", Subject::Objects, 32, 32, 8, [](cairo_t* cr, int i, int n) {
        double t = Loop(i, n);
        cairo_translate(cr, 16, 18);
        double pulse = 1 + 0.06 * std::sin(4 * kPi * t);  // ticking
        // Noise depends only on the frame number here, so the flicker looks irregular yet comes
        // out the same on each run.
        DrawBomb(cr, pulse, 0.4 + 0.6 * Noise(i, 0, 9));
    });
    c.Strip(dir + "Bomb_Appear.dds", Subject::Objects, 32, 32, 8, [](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        cairo_translate(cr, 16, 18);
        DrawBomb(cr, 0.3 + 0.7 * t, t);
    });
}

void AddBonuses(Catalog& c) {
    const std::string dir = "Data\\Game\\Bonuses\\";
    c.Strip(dir + "Life.dds", Subject::Objects, 32, 32, 8, [](cairo_t* cr, int i, int n) {
        double t = Loop(i, n);
        double s = 1 + 0.1 * std::sin(2 * kPi * t);  // a beating heart
        cairo_translate(cr, 16, 16);
        cairo_scale(cr, s, s);
        cairo_move_to(cr, 0, 11);
        cairo_curve_to(cr, -16, 0, -9, -14, 0, -5);
        cairo_curve_to(cr, 9, -14, 16, 0, 0, 11);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0xF0304A), kInk, 1.4);
        Circle(cr, -5, -4, 2);
        FillWith(cr, kWhite.Alpha(0.7));
        TextCentred(cr, "1UP", 0, 1, 7, kWhite, true, &kInk);
    });
    // Score bonuses: coins worth 100 x (number + 1); bronze, silver and gold within each world.
    const Color metals[3] = {Hex(0xD08A4A), Hex(0xD6DCE4), Hex(0xF6C83A)};
    // Metal changes with each number and the world tint every three: number 5 gives silver,
    // World(1) and a value of 600.
    for (int n = 1; n <= 9; ++n) {
        Color metal = metals[(n - 1) % 3].Mix(World((n - 1) / 3).accent, 0.15);
        std::string value = std::to_string(100 * (n + 1));
        c.Strip(dir + "Score" + std::to_string(n) + ".dds", Subject::Objects, 32, 32, 8,
                [metal, value](cairo_t* cr, int i, int cnt) {
                    double t = Loop(i, cnt);
                    // The width goes from full to a sliver and back within one loop. The floor of
                    // 0.15 keeps the coin visible edge-on and the scale away from 0, which Cairo
                    // rejects.
                    double sx = std::fmax(0.15, std::fabs(std::cos(kPi * t)));  // spinning
                    cairo_translate(cr, 16, 16);
                    cairo_save(cr);
                    cairo_scale(cr, sx, 1);
                    Circle(cr, 0, 0, 13);
                    FillOutlined(cr, metal, kInk, 1.5);
                    Circle(cr, 0, 0, 10);
                    StrokeWith(cr, metal.Darker(0.3), 1);
                    // Frames 3 to 5 are too narrow for the number (0.38 at frame 3). Four digits
                    // occur only for number 9, worth 1000, and get the smaller size.
                    if (sx > 0.45) TextCentred(cr, value, 0, 0.5, value.size() > 3 ? 7 : 8.5, metal.Darker(0.55));
                    cairo_restore(cr);
                    Line(cr, -6 * sx, -8, -2 * sx, -10, kWhite.Alpha(0.7), 1.5);
                });
    }
}

void AddWorldObjects(Catalog& c, int wi) {
    // The callbacks keep this pointer, so the style has to outlive them.
    const WorldStyle* w = &World(wi);
    const std::string blocks = std::string("Data\\Game\\Worlds\\") + w->folder + "\\Blocks\\";
    const std::string objects = std::string("Data\\Game\\Worlds\\") + w->folder + "\\Objects\\";
    c.Strip(blocks + "Exit_Appear.dds", Subject::Objects, 64, 64, 16, [w](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        // The door is composed in a group and faded as a whole; fading each part separately would
        // let overlapping shapes show through.
        cairo_push_group(cr);
        cairo_save(cr);
        cairo_rectangle(cr, 0, 64 - 64 * t, 64, 64 * t);  // it rises out of the ground
        cairo_clip(cr);
        DrawExitDoor(cr, *w, 1, t);
        cairo_restore(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.3 + 0.7 * t);
    });
    c.Strip(blocks + "Exit_Stand.dds", Subject::Objects, 64, 64, 8, [w](cairo_t* cr, int i, int n) {
        DrawExitDoor(cr, *w, 1, 0.75 + 0.25 * std::sin(2 * kPi * Loop(i, n)));
    });
    c.Strip(blocks + "Exit_Closed.dds", Subject::Objects, 64, 64, 4, [w](cairo_t* cr, int i, int n) {
        DrawExitDoor(cr, *w, 0, 0);
        // a padlock: this exit needs the key
        double glow = 0.5 + 0.5 * std::sin(2 * kPi * Loop(i, n));
        RoundRect(cr, 26, 38, 12, 10, 2);
        FillOutlined(cr, Hex(0xF2C230).Mix(kWhite, 0.3 * glow), kInk, 1.2);
        cairo_arc(cr, 32, 38, 4, kPi, 2 * kPi);
        StrokeWith(cr, kInk, 2);
        Circle(cr, 32, 43, 1.5);
        FillWith(cr, kInk);
    });
    c.Strip(blocks + "Exit_Closed_Open.dds", Subject::Objects, 64, 64, 12, [w](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        // One value drives leaves and light, from shut and dark to the fully open doorway that
        // Exit_Stand shows.
        DrawExitDoor(cr, *w, t, t);
    });
    c.Strip(objects + "Pointer.dds", Subject::Objects, 32, 32, 8, [w](cairo_t* cr, int i, int n) {
        // points down at a gem buried in the block below
        double bob = std::sin(2 * kPi * Loop(i, n)) * 3;
        // A quarter turn points the first corner down, as y grows downwards; the tip moves between
        // rows 22 and 28.
        Polygon(cr, 16, 14 + bob, 11, 3, kPi / 2);
        FillOutlined(cr, w->accent, kInk, 1.5);
        Line(cr, 12, 10 + bob, 16, 20 + bob, kWhite.Alpha(0.5), 1.5);
    });
    c.Strip(objects + "Pointer_Death.dds", Subject::Objects, 32, 32, 8, [w](cairo_t* cr, int i, int n) {
        double t = Once(i, n);
        cairo_push_group(cr);
        // At t 0 this matches the resting pointer with no bob; it then doubles in size while the
        // group fades to nothing.
        Polygon(cr, 16, 14, 11 * (1 + t), 3, kPi / 2);
        FillOutlined(cr, w->accent, kInk, 1.5);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 1 - t);
    });
    const Color in = Hex(0x4FC0FF), out = Hex(0xFF8A3A);  // entrance blue, exit orange, in every world
    for (int side = 0; side < 2; ++side) {
        Color ring = (side == 0 ? in : out).Mix(w->accent, 0.2);
        std::string name = side == 0 ? "Teleport_in_" : "Teleport_out_";
        c.Strip(objects + name + "stand.dds", Subject::Objects, 64, 64, 8, [ring](cairo_t* cr, int i, int n) {
            DrawPadBase(cr, ring, 0.25, Loop(i, n));
        });
        c.Strip(objects + name + "work.dds", Subject::Objects, 64, 64, 16, [ring](cairo_t* cr, int i, int n) {
            double t = Once(i, n);
            // Glow rises from 0 to full and back, while the rings climb three times and end where
            // they began.
            DrawPadBase(cr, ring, std::sin(kPi * t), t * 3);
        });
    }
    for (int k = 1; k <= 6; ++k) {
        const GemStyle* g = &Gem(k);
        c.Strip(std::string("Data\\Game\\Worlds\\") + w->folder + "\\Gems\\Gem" + std::to_string(k) + ".dds",
                Subject::Objects, 32, 32, 8, [g, wi](cairo_t* cr, int i, int n) {
                    double t = Loop(i, n);
                    cairo_translate(cr, 16, 16 + std::sin(2 * kPi * t) * 1.2);
                    // each world sets its gems differently: gold mount, leaf, frost
                    if (wi == 0) {
                        Circle(cr, 0, 0, 13);
                        StrokeWith(cr, Hex(0xF2C230, 0.8), 1.5);
                    } else if (wi == 1) {
                        Ellipse(cr, 0, 11, 10, 3);
                        FillWith(cr, Hex(0x2F8A3A, 0.8));
                    } else {
                        SoftDot(cr, 0, 0, 15, Hex(0xCFF4FF, 0.5));
                    }
                    // Shine follows t, so the glint crosses once per loop, over the setting
                    // painted beneath.
                    DrawGem(cr, *g, 11, t);
                });
    }
}

}  // namespace

void AddObjects(Catalog& c) {
    AddPickups(c);
    AddPlacedItems(c);
    AddBonuses(c);
    for (int wi = 0; wi < 3; ++wi) AddWorldObjects(c, wi);
}

}  // namespace art
