// Effects: foam, stars, vortices, leaves, waves, dust, blasts, splinters and the glows.
#include "art/catalog.h"
#include "art/paint.h"

#include <cmath>
#include <string>

namespace art {

namespace {

// Registers the effect animations in the catalog and holds the small cairo helpers that draw their
// frames. AddEffects gives each strip a path, frame size, frame count and a lambda that receives
// the frame index and count. Most lambdas turn these into a phase, using Loop for cycles and Once
// for waves that play out and end, then feed it to a helper as an angle, radius or alpha. Captures
// are by value, so a lambda does not depend on the locals of the loop that made it.
double Once(int i, int n) { return n > 1 ? static_cast<double>(i) / (n - 1) : 1.0; }
// Dividing by n instead of n - 1 leaves the wrap to frame 0 as one more equal step: eight frames
// give 0 to 0.875, never 1. n must not be zero.
double Loop(int i, int n) { return static_cast<double>(i) / n; }

void Puff(cairo_t* cr, double cx, double cy, double r, const Color& c, int seed) {
    for (int k = 0; k < 5; ++k) {
        // 1.256 rad is a fifth of a turn, so the five dots ring the centre. The seed is added as
        // radians, so a new seed turns the cluster as well as changing the dot sizes.
        double a = k * 1.256 + seed;
        SoftDot(cr, cx + std::cos(a) * r * 0.35, cy + std::sin(a) * r * 0.3, r * (0.55 + 0.2 * Noise(k, seed, 3)), c);
    }
}

void Ring(cairo_t* cr, double cx, double cy, double r, double width, const Color& c) {
    if (r <= 0) return;
    // Alpha peaks midway between the two gradient radii, which is r itself while r >= width. A
    // smaller r clamps the inner radius to 0 and moves the peak: r 4 and width 5 run from 0 to 9
    // and peak at 4.5.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, std::fmax(0, r - width), cx, cy, r + width);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    // The whole disc is filled, but its middle stays clear because the gradient's transparent
    // first stop extends inward.
    Circle(cr, cx, cy, r + width);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Star(cairo_t* cr, double cx, double cy, double r, double turn, const Color& c) {
    Polygon(cr, cx, cy, r, 5, turn - kPi / 2, r * 0.45);
    // The outline scales with the star, 0.72 at radius 9, but stops thinning below radius 7.5,
    // where the 0.6 floor takes over.
    FillOutlined(cr, c, c.Darker(0.4), std::fmax(0.6, r * 0.08));
    // The highlight's offset ignores turn, so the shine stays at the upper left while the star
    // spins.
    Circle(cr, cx - r * 0.15, cy - r * 0.15, r * 0.18);
    FillWith(cr, kWhite.Alpha(0.8));
}

void Leaf(cairo_t* cr, double cx, double cy, double len, double turn, const Color& a, const Color& b) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    // The squeeze comes after the rotation, so it acts across the leaf's own axis. Turns of 0, 45,
    // 90 and 135 degrees give 1, 0.2, 1 and 0.2; the floor also keeps the matrix invertible, which
    // cairo requires.
    cairo_scale(cr, 1, std::fmax(0.2, std::fabs(std::cos(turn * 2))));  // flutter
    cairo_move_to(cr, -len, 0);
    cairo_curve_to(cr, -len * 0.4, -len * 0.7, len * 0.5, -len * 0.6, len, 0);
    cairo_curve_to(cr, len * 0.5, len * 0.6, -len * 0.4, len * 0.7, -len, 0);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(-len, 0, len, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    // The path is preserved because the outline stroke below reuses it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    StrokeWith(cr, a.Darker(0.5), 0.8);
    Line(cr, -len * 0.9, 0, len * 0.8, 0, a.Darker(0.4), 0.6);
    cairo_restore(cr);
}

void Shard(cairo_t* cr, double cx, double cy, double r, double turn, int shape) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    // Each row is one four-cornered outline stored as x, y pairs around the centre.
    const double pts[4][8] = {{-r, -r * 0.3, r * 0.2, -r, r, r * 0.4, -r * 0.3, r},
                              {-r * 0.4, -r, r * 0.6, -r * 0.5, r * 0.3, r, -r, r * 0.2},
                              {0, -r, r, 0, 0, r * 0.4, -r * 0.8, 0},
                              {-r, -r, r, -r * 0.2, r * 0.5, r, -r * 0.5, r * 0.3}};
    // The mask keeps the row index within 0..3 whatever shape is passed.
    const double* p = pts[shape & 3];
    cairo_move_to(cr, p[0], p[1]);
    for (int k = 2; k < 8; k += 2) cairo_line_to(cr, p[k], p[k + 1]);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xCFF0FF, 0.9), Hex(0x4A8AC0), 0.8);
    // The highlight is the first edge pulled halfway toward the centre, so it lies parallel to
    // that edge.
    Line(cr, p[0] * 0.5, p[1] * 0.5, p[2] * 0.5, p[3] * 0.5, kWhite.Alpha(0.8), 0.8);
    cairo_restore(cr);
}

// A soft glow with rays, for the glow blend: colour says how much light, alpha how far it reaches.
void Glow(cairo_t* cr, double cx, double cy, double r, int rays, double turn, const Color& c) {
    SoftDot(cr, cx, cy, r, c.Alpha(0.75));
    for (int k = 0; k < rays; ++k) {
        // Rays are spaced evenly over a full turn, so turning by 2 * kPi / rays maps the set onto
        // itself. Callers rely on this to loop.
        double a = turn + 2 * kPi * k / rays;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a - 0.12) * r, cy + std::sin(a - 0.12) * r);
        cairo_line_to(cr, cx + std::cos(a + 0.12) * r, cy + std::sin(a + 0.12) * r);
        cairo_close_path(cr);
        // The gradient ends at the ray's own length, so each wedge fades out at its tip without a
        // hard edge.
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// The name completes the strip's file name; a and b are the gradient colours at the leaf's two
// ends.
struct LeafColors {
    const char* name;
    Color a, b;
};

}  // namespace

void AddEffects(Catalog& c) {
    const std::string fx = "Data\\Game\\Effects\\";
    // Foam: dirt thrown out of a dug hole, drawn dark and then light over it; each pair shares
    // one animation, so the pair shares one layout.
    for (const char* tone : {"black", "white"}) {
        // The std::string makes this a comparison of text; == on the bare pointers would compare
        // addresses.
        bool dark = std::string(tone) == "black";
        Color col = dark ? Hex(0x2A2018, 0.8) : Hex(0xFFF4E0, 0.75);
        c.Strip(fx + "edgefoam_" + tone + ".dds", Subject::Effects, 32, 32, 8, [col, dark](cairo_t* cr, int i, int n) {
            double t = Loop(i, n);
            // The dark puff sits 1 px right and down and the light one 1 px left and up, so a dark
            // rim shows past the light. Both use the same seed per frame, which keeps their lumps
            // aligned.
            Puff(cr, 16 + (dark ? 1 : -1), 18 - 4 * t + (dark ? 1 : -1), 9 + 3 * std::sin(2 * kPi * t), col, i);
        });
        c.Strip(fx + "foam_" + tone + ".dds", Subject::Effects, 16, 16, 8, [col, dark](cairo_t* cr, int i, int n) {
            double t = Loop(i, n);
            Puff(cr, 8 + (dark ? 0.5 : -0.5), 8 + (dark ? 0.5 : -0.5), 5 + 1.2 * std::sin(2 * kPi * t), col, i + 7);
        });
    }
    // The star and its halo: both are drawn with the star animations, so both use its layout.
    c.Strip("data\\game\\effects\\gemstar.dds", Subject::Effects, 32, 32, 8, [](cairo_t* cr, int i, int n) {
        // The strip turns the star by one fifth of a circle, 9 degrees a frame, so the step from
        // frame 7 to frame 0 matches the others.
        Star(cr, 16, 16, 9 + std::sin(2 * kPi * Loop(i, n)), 2 * kPi * Loop(i, n) / 5, Hex(0xFFE45A));
    });
    c.Strip("data\\game\\effects\\gemstar_field.dds", Subject::Effects, 32, 32, 8,
            [](cairo_t* cr, int i, int n) { Glow(cr, 16, 16, 15, 6, 2 * kPi * Loop(i, n) / 6, Hex(0xFFF0A0)); },
            Blend::Glow);
    // Vortex: a white swirl that the game tints by bonus kind.
    c.Strip("data\\game\\effects\\vortex.dds", Subject::Effects, 64, 64, 8, [](cairo_t* cr, int i, int n) {
        double t = Loop(i, n);
        for (int arm = 0; arm < 3; ++arm) {
            cairo_new_path(cr);
            for (int s = 0; s <= 24; ++s) {
                // 2.094 rad is a third of a turn. It spaces the three arms and is also the
                // rotation over one cycle, so each arm ends where the next began. The k * 4 term
                // winds the arm as its radius grows from 4 to 28.
                double k = s / 24.0, a = arm * 2.094 + t * 2.094 + k * 4, r = 4 + 24 * k;
                double x = 32 + std::cos(a) * r, y = 32 + std::sin(a) * r;
                if (s == 0) cairo_move_to(cr, x, y);
                else cairo_line_to(cr, x, y);
            }
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            StrokeWith(cr, kWhite.Alpha(0.8), 3);
        }
        Ring(cr, 32, 32, 26, 4, kWhite.Alpha(0.5));
    });
    c.Strip("data\\game\\effects\\leaf_big.dds", Subject::Effects, 32, 32, 4, [](cairo_t* cr, int i, int n) {
        Leaf(cr, 16, 16, 12, kPi * Loop(i, n), Hex(0x5FBF3A), Hex(0xC8E040));
    });
    const LeafColors leaves[] = {{"blue", Hex(0x3A7CF0), Hex(0x9FD0FF)},   {"bluered", Hex(0x3A6CF0), Hex(0xF04A4A)},
                                 {"green", Hex(0x2FA040), Hex(0xA8F070)},  {"orange", Hex(0xF08A20), Hex(0xFFC870)},
                                 {"red", Hex(0xD02030), Hex(0xFF7A7A)},    {"white", Hex(0xE8E8F0), Hex(0xFFFFFF)},
                                 {"white2", Hex(0xD8E0FF), Hex(0xFFF8E8)}, {"yellow", Hex(0xE8C020), Hex(0xFFF080)},
                                 {"yellowred", Hex(0xF0D020), Hex(0xE03020)}};
    for (const LeafColors& l : leaves) {
        // The lambda captures these two colours by value and so keeps no reference to the local
        // leaves array.
        Color a = l.a, b = l.b;
        c.Strip(std::string("data\\game\\effects\\leaf_") + l.name + ".dds", Subject::Effects, 16, 16, 4,
                [a, b](cairo_t* cr, int i, int n) { Leaf(cr, 8, 8, 6.5, kPi * Loop(i, n), a, b); });
    }
    c.Strip(fx + "SmallStar.dds", Subject::Effects, 16, 16, 4,
            [](cairo_t* cr, int i, int n) {
                SoftDot(cr, 8, 8, 7, Hex(0xFFF6C0, 0.8));
                Polygon(cr, 8, 8, 7, 4, kPi / 4 * Loop(i, n), 1.5);
                FillWith(cr, kWhite);
            },
            Blend::Glow);
    struct Wave {
        const char* path;
        Color color;
        Blend blend;
    };
    const Wave waves[] = {{"data\\game\\effects\\teleport_wave1.dds", Hex(0x7FE0FF), Blend::Normal},
                          {"data\\game\\effects\\Exit_wave.dds", Hex(0xFFF0B0), Blend::Glow},
                          {"data\\game\\effects\\Life_wave.dds", Hex(0xFF7A9A), Blend::Normal},
                          {"data\\game\\effects\\Hero_Wave.dds", Hex(0xC0F0FF), Blend::Glow}};
    for (const Wave& w : waves) {
        Color col = w.color;
        c.Strip(w.path, Subject::Effects, 64, 64, 12,
                [col](cairo_t* cr, int i, int n) {
                    // Once reaches 1 on the last frame, so both rings end at zero alpha and the
                    // wave does not vanish abruptly. The outer ring's edge grows from 9 to 31,
                    // just inside the 32 px half frame.
                    double t = Once(i, n);
                    Ring(cr, 32, 32, 4 + 24 * t, 5 - 2 * t, col.Alpha(1 - t));
                    Ring(cr, 32, 32, 2 + 14 * t, 3, col.Alpha(0.6 * (1 - t)));
                },
                w.blend);
    }
    c.Strip("data\\game\\effects\\Dust.dds", Subject::Effects, 16, 16, 4, [](cairo_t* cr, int i, int n) {
        // With four frames the seeds are 4, 7, 10 and 13. Steps of 3 rad swing the cluster almost
        // half a turn each time, so the dust churns.
        Puff(cr, 8, 8, 6, Hex(0xC8B090, 0.7), i * 3 + static_cast<int>(n));
    });
    // The bomb's blast: a flash at the bomb, then fire in every cell of the diamond.
    c.Strip("data\\game\\items\\bomb_field.dds", Subject::Effects, 64, 64, 8, [](cairo_t* cr, int i, int n) {
        double t = Loop(i, n);
        SoftDot(cr, 32, 32, 26 + 4 * std::sin(2 * kPi * t), Hex(0xFFB030, 0.9));
        Polygon(cr, 32, 32, 24, 8, t, 12);
        FillWith(cr, Hex(0xFFE070, 0.9));
        SoftDot(cr, 32, 32, 10, kWhite);
    });
    c.Strip("data\\game\\items\\bomb_field2.dds", Subject::Effects, 64, 64, 8, [](cairo_t* cr, int i, int n) {
        double t = Loop(i, n);
        for (int k = 0; k < 7; ++k) {
            // The frame index feeds the noise, so each dot's distance changes from frame to frame
            // while its angle advances steadily.
            double a = k * 0.9 + t * 2, r = 8 + 6 * Noise(k, i, 4);
            SoftDot(cr, 32 + std::cos(a) * r, 32 + std::sin(a) * r - 4 * t, 14, Hex(k % 2 ? 0xFF6020 : 0xFFB030, 0.85));
        }
        SoftDot(cr, 32, 30, 9, Hex(0xFFF0A0));
    });
    // k counts from 1 for the file names, and k - 1 picks one of Shard's four outlines.
    for (int k = 1; k <= 4; ++k)
        c.Strip("data\\game\\effects\\splinter_ice" + std::to_string(k) + ".dds", Subject::Effects, 16, 16, 4,
                [k](cairo_t* cr, int i, int n) { Shard(cr, 8, 8, 5.5, kPi / 2 * Loop(i, n), k - 1); });
    c.Strip("data\\game\\effects\\Item_Lightfield.dds", Subject::Effects, 64, 64, 8,
            [](cairo_t* cr, int i, int n) { Glow(cr, 32, 32, 30, 8, 0, Hex(0xFFF4C8).Alpha(0.85 + 0.15 * std::sin(2 * kPi * Loop(i, n)))); },
            Blend::Glow);
    c.Strip(fx + "Exit_Glow.dds", Subject::Effects, 64, 64, 8,
            [](cairo_t* cr, int i, int n) {
                double t = Loop(i, n);
                // The rays turn by one twelfth of a circle per cycle, one ray spacing, so the loop
                // closes. The radius peaks at 31, inside the half frame.
                Glow(cr, 32, 32, 28 + 3 * std::sin(2 * kPi * t), 12, 2 * kPi * t / 12, Hex(0xFFFFE0));
            },
            Blend::Glow);
}

}  // namespace art
