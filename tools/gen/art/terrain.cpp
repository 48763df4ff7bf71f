// Terrain art: block strips, ladders, bars, ice glints, skies and clouds of the three worlds.
#include "art/terrain.h"

#include "art/catalog.h"

#include <cmath>
#include <string>

namespace art {

namespace {

// Draws the terrain pictures from palettes and fixed-seed noise, so a repeated run gives the same
// pixels. AddTerrain pairs each path and size with a lambda that calls one drawing function. A
// block goes from its variant number through VariantSides to DrawBlock, which clips to BlockShape,
// fills the face and ends with Bevel. The skies are painted from back to front, so the order of
// calls there is the order of depth, and Ridge supplies the ground in both layers.
constexpr int kCell = 40;
constexpr double kBarY = 6;  // the rod's centre below the cell's top; the hanging pose matches it

// Edges only the open sides, light on top and left, dark below and right. At width 3 a line
// centred 1.5 from the border covers the outer three pixels.
void Bevel(cairo_t* cr, Sides s, const Color& light, const Color& dark, double w) {
    if (!s.up) Line(cr, 1, 1.5, kCell - 1, 1.5, light, w);
    if (!s.left) Line(cr, 1.5, 1, 1.5, kCell - 1, light, w);
    if (!s.down) Line(cr, 1, kCell - 1.5, kCell - 1, kCell - 1.5, dark, w);
    if (!s.right) Line(cr, kCell - 1.5, 1, kCell - 1.5, kCell - 1, dark, w);
}

// The block's outline: corners are rounded only where both sides that meet there are open.
void BlockShape(cairo_t* cr, Sides s) {
    const double r = 5, e = kCell;
    // With y pointing down, growing angles turn clockwise, so an arc from a0 = kPi runs from the
    // left side to the top. A closed corner goes out to the square's own corner instead: at the
    // top left 5 + 5 * cos(1.25 * kPi) * 1.4142 is about 0.
    auto corner = [&](bool open, double cx, double cy, double a0) {
        if (open) cairo_arc(cr, cx, cy, r, a0, a0 + kPi / 2);
        else cairo_line_to(cr, cx + r * std::cos(a0 + kPi / 4) * 1.4142, cy + r * std::sin(a0 + kPi / 4) * 1.4142);
    };
    // The path must start empty, since cairo_arc and cairo_line_to both join on to an existing
    // current point. The corners then follow clockwise from the top left.
    cairo_new_path(cr);
    corner(!s.up && !s.left, r, r, kPi);
    corner(!s.up && !s.right, e - r, r, 1.5 * kPi);
    corner(!s.down && !s.right, e - r, e - r, 0);
    corner(!s.down && !s.left, r, e - r, 0.5 * kPi);
    cairo_close_path(cr);
}

}  // namespace

// Expects the origin at the cell's top left corner. The seed varies the shades of the bricks only;
// concrete looks the same for any seed.
void DrawBlock(cairo_t* cr, const WorldStyle& w, BlockKind kind, Sides s, int seed) {
    cairo_save(cr);
    BlockShape(cr, s);
    // The clip holds until cairo_restore and bounds the paint calls below, which would otherwise
    // cover the whole strip and the blocks already drawn in it.
    cairo_clip(cr);
    if (kind == BlockKind::Concrete) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kCell, kCell);
        Color a = w.concrete.Lighter(0.12), b = w.concrete.Darker(0.12);
        cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        // The context holds its own reference to the pattern while it is the source, so this only
        // gives up ours.
        cairo_pattern_destroy(g);
        // a riveted slab: it cannot be dug, and should look like it
        RoundRect(cr, 5, 5, 30, 30, 3);
        StrokeWith(cr, w.concreteEdge.Alpha(0.7), 1.5);
        for (double x : {9.0, 31.0})
            for (double y : {9.0, 31.0}) {
                Circle(cr, x, y, 2);
                FillOutlined(cr, w.concrete.Lighter(0.35), w.concreteEdge, 0.8);
            }
        Line(cr, 12, 20, 28, 20, w.concreteEdge.Alpha(0.35), 1);
    } else {
        const Color base = kind == BlockKind::Brick ? w.brick : w.brick2;
        const Color mortar = kind == BlockKind::Brick ? w.brickMortar : w.brick2Mortar;
        // Mortar goes over the whole face first; bricks of 18 by 8 on a grid of 20 by 10 then
        // leave joints two pixels wide.
        SetColor(cr, mortar);
        cairo_paint(cr);
        for (int row = 0; row < 4; ++row) {
            // Odd rows span -10 to 50, so half a brick is cut at each side and meets the other
            // half in the next block. The clip removes the overhang.
            double off = (row % 2) ? -10 : 0;
            for (int col = 0; col < 3; ++col) {
                double x = off + col * 20, y = row * 10;
                // Three columns per seed give each variant its own noise inputs: seed 2 uses
                // columns 6, 7 and 8.
                double n = Noise(col + seed * 3, row, w.seed + static_cast<int>(kind));
                // The first mix darkens by at most 0.25 * 0.6, or 15 percent. The second leans
                // towards a lighter tone and leaves the seed out, so it repeats in every variant.
                Color c = base.Mix(base.Darker(0.25), n * 0.6).Mix(base.Lighter(0.2), Noise(row, col, w.seed) * 0.4);
                RoundRect(cr, x + 1, y + 1, 18, 8, 1.5);
                FillWith(cr, c);
                Line(cr, x + 2, y + 2, x + 18, y + 2, c.Lighter(0.3), 1);
                // a few pits in the surface
                for (int k = 0; k < 3; ++k) {
                    // The centres stay within x + 3 to x + 17 and y + 3 to y + 8, so a pit of
                    // radius 0.7 does not spill into the mortar.
                    double px = x + 3 + Noise(k, row * 7 + col, w.seed) * 14, py = y + 3 + Noise(row, k * 5 + col, w.seed) * 5;
                    Circle(cr, px, py, 0.7);
                    FillWith(cr, c.Darker(0.3));
                }
            }
        }
    }
    // The bevel has to come after the face, which would cover it, and before the restore, so that
    // the clip trims its ends to the rounded corners.
    Bevel(cr, s, kWhite.Alpha(0.6), kBlack.Alpha(0.55), 3);
    cairo_restore(cr);
    BlockShape(cr, s);
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_new_path(cr);
}

void DrawLadder(cairo_t* cr, const WorldStyle& w) {
    for (int k = 0; k < 4; ++k) {
        // Rungs fall at 5, 15, 25 and 35, so the step of 10 carries on into the cell below.
        double y = 5 + k * 10;
        Line(cr, 8, y, 32, y, kInk, 4);
        Line(cr, 8, y, 32, y, w.ladder.Lighter(0.1), 2.2);
    }
    // The rails come last to cover the rung ends, which stop at the rails' centres.
    for (double x : {8.0, 32.0}) {
        cairo_rectangle(cr, x - 2.5, 0, 5, kCell);
        FillOutlined(cr, w.ladder, kInk, 1);
        Line(cr, x - 1, 0, x - 1, kCell, w.ladder.Lighter(0.35), 1);
    }
}

void DrawBar(cairo_t* cr, const WorldStyle& w) {
    // The rod overshoots the cell by 2 pixels on both sides, which puts its outlined ends outside
    // the picture and lets neighbouring cells join without a seam.
    cairo_rectangle(cr, -2, kBarY - 2.5, kCell + 4, 5);
    FillOutlined(cr, w.bar, kInk, 1);
    Line(cr, 0, kBarY - 1, kCell, kBarY - 1, w.bar.Lighter(0.5), 1);
}

namespace {

void DrawLadderKnob(cairo_t* cr, const WorldStyle& w) {
    // Capped rail ends centred on the knob's middle row, which lands on the ladder's end.
    for (double x : {8.0, 32.0}) {
        RoundRect(cr, x - 4, 16, 8, 8, 3);
        FillOutlined(cr, w.ladder.Lighter(0.15), kInk, 1.2);
        Circle(cr, x - 1, 19, 1.2);
        FillWith(cr, kWhite.Alpha(0.6));
    }
}

// Placed with that offset, the ball's centre (8, 5) lands on (2, 6) of the bar's cell, which is
// the rod's centre line.
void DrawBarKnob(cairo_t* cr, const WorldStyle& w) {
    // drawn 6 px left of the bar's first cell and 1 px down: the ball sits on the rod's end
    Circle(cr, 8, kBarY - 1, 4.5);
    FillOutlined(cr, w.bar.Lighter(0.1), kInk, 1.2);
    Circle(cr, 6.5, kBarY - 2.5, 1.3);
    FillWith(cr, kWhite.Alpha(0.7));
}

// Mountains, dunes and hills as a ridge line from smooth noise.
void Ridge(cairo_t* cr, int width, double base, double height, double scale, int seed, const Color& c) {
    cairo_move_to(cr, 0, 1024);
    for (int x = 0; x <= width; x += 4) {
        // The weights add up to 1, so n stays in 0..1 and the ridge between base - height and
        // base: base 560 with height 90 gives 470 to 560. The second term has shorter waves and
        // roughens the outline.
        double n = SmoothNoise(x / scale, 0.5, seed) * 0.65 + SmoothNoise(x / (scale * 0.3), 3.5, seed + 1) * 0.35;
        cairo_line_to(cr, x, base - n * height);
    }
    cairo_line_to(cr, width, 1024);
    cairo_close_path(cr);
    FillWith(cr, c);
}

void DrawFarSky(cairo_t* cr, int wi) {
    const WorldStyle& w = World(wi);
    // The gradient ends at y = 720, and below that Cairo continues the bottom colour.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 720);
    cairo_pattern_add_color_stop_rgb(g, 0, w.skyTop.r, w.skyTop.g, w.skyTop.b);
    cairo_pattern_add_color_stop_rgb(g, 1, w.skyBottom.r, w.skyBottom.g, w.skyBottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    if (wi == 0) {
        SoftDot(cr, 700, 260, 120, Hex(0xFFF4C0, 0.8));
        Circle(cr, 700, 260, 46);
        FillWith(cr, Hex(0xFFF8D8));
        // This ridge is solid from y = 560 down at every x, so the pyramids standing on that line
        // have ground beneath them.
        Ridge(cr, 1024, 560, 90, 260, 5, w.far);
        for (double x : {180.0, 430.0, 560.0}) {  // pyramids on the horizon
            double s = x == 430 ? 110 : 70;
            cairo_move_to(cr, x - s, 560);
            cairo_line_to(cr, x, 560 - s * 0.9);
            cairo_line_to(cr, x + s, 560);
            cairo_close_path(cr);
            FillWith(cr, w.far.Darker(0.12));
            // The shaded face shares the apex and the right foot: for the pyramid at 430 it meets
            // the base from 463 to 540.
            cairo_move_to(cr, x, 560 - s * 0.9);
            cairo_line_to(cr, x + s, 560);
            cairo_line_to(cr, x + s * 0.3, 560);
            cairo_close_path(cr);
            FillWith(cr, w.far.Darker(0.28));
        }
        Ridge(cr, 1024, 640, 60, 180, 6, w.far.Darker(0.2));
    } else if (wi == 1) {
        SoftDot(cr, 240, 180, 90, Hex(0xFFFFFF, 0.7));
        Ridge(cr, 1024, 520, 260, 200, 7, w.far);
        Ridge(cr, 1024, 520, 250, 200, 7, w.far);  // snow caps read from a lighter, thinner ridge
        Ridge(cr, 1024, 600, 160, 150, 8, w.far.Darker(0.25));
        Ridge(cr, 1024, 680, 90, 110, 9, Hex(0x3F7A4A));
    } else {
        for (int k = 0; k < 220; ++k) {  // stars
            // The second argument acts as a channel, giving each star separate numbers for x, y,
            // radius and brightness. Changing 77 moves them all.
            double x = Noise(k, 1, 77) * 1024, y = Noise(k, 2, 77) * 620, r = 0.6 + Noise(k, 3, 77) * 1.4;
            Circle(cr, x, y, r);
            FillWith(cr, kWhite.Alpha(0.5 + 0.5 * Noise(k, 4, 77)));
        }
        for (int band = 0; band < 3; ++band) {  // aurora
            cairo_move_to(cr, 0, 200 + band * 40);
            for (int x = 0; x <= 1024; x += 16)
                cairo_line_to(cr, x, 200 + band * 40 + std::sin(x / 130.0 + band) * 40);
            // The bands get thinner downwards, 26, 20 and 14 pixels, and their low alpha lets the
            // stars show through.
            cairo_set_line_width(cr, 26 - band * 6);
            SetColor(cr, Hex(band == 1 ? 0x8FFFC0 : 0x6FE0FF, 0.16));
            cairo_stroke(cr);
        }
        Circle(cr, 820, 150, 40);
        FillWith(cr, Hex(0xE8F0FF));
        // A second disc in the sky's colour, moved right and up, leaves a crescent. The mix of 0.2
        // matches the gradient at its centre, 140 / 720 or about 0.19; moving the moon means
        // changing it too.
        Circle(cr, 836, 140, 36);
        FillWith(cr, w.skyTop.Mix(w.skyBottom, 0.2));
        Ridge(cr, 1024, 560, 240, 120, 10, w.far);
        Ridge(cr, 1024, 640, 150, 90, 11, w.far.Darker(0.3));
    }
}

void DrawNearLayer(cairo_t* cr, int wi) {
    // Transparent above, a foreground silhouette below; the clouds drift between the two layers.
    const WorldStyle& w = World(wi);
    if (wi == 0) {
        Ridge(cr, 1024, 760, 80, 300, 12, w.near.Lighter(0.15));
        for (int k = 0; k < 5; ++k) {  // broken temple columns
            // Tops lie between y = 520 and 660. The shaft runs on to 1080, below the picture, and
            // the last ridge hides its foot.
            double x = 90 + k * 210, h = 120 + Noise(k, 0, 3) * 140;
            cairo_rectangle(cr, x - 16, 780 - h, 32, h + 300);
            FillOutlined(cr, w.nearTop, w.near.Darker(0.3), 3);
            cairo_rectangle(cr, x - 22, 780 - h - 10, 44, 12);
            FillOutlined(cr, w.nearTop.Lighter(0.1), w.near.Darker(0.3), 3);
            for (int f = -1; f <= 1; ++f) Line(cr, x + f * 8, 790 - h, x + f * 8, 1024, w.near.Alpha(0.5), 2);
        }
        Ridge(cr, 1024, 860, 60, 200, 13, w.near);
    } else if (wi == 1) {
        Ridge(cr, 1024, 780, 120, 160, 14, w.near.Lighter(0.1));
        for (int k = 0; k < 7; ++k) {  // pines
            double x = 60 + k * 150 + Noise(k, 1, 4) * 50, base = 800, h = 140 + Noise(k, 2, 4) * 80;
            for (int tier = 0; tier < 3; ++tier) {
                // Each tier is 0.45 h tall but starts only 0.25 h lower, so it overlaps the one
                // above: h = 160 puts the tops at 640, 680 and 720 and the lower edges at 712, 752
                // and 792.
                double top = base - h + tier * h * 0.25, half = 30 + tier * 14;
                cairo_move_to(cr, x, top);
                cairo_line_to(cr, x - half, top + h * 0.45);
                cairo_line_to(cr, x + half, top + h * 0.45);
                cairo_close_path(cr);
                FillWith(cr, w.near.Darker(0.1 * tier));
            }
        }
        Ridge(cr, 1024, 880, 50, 140, 15, w.near.Darker(0.35));
    } else {
        Ridge(cr, 1024, 800, 160, 90, 16, w.near.Lighter(0.15));
        for (int k = 0; k < 6; ++k) {  // ice spires
            // The spires stand on y = 840, below the lowest point of the ridge behind them, 800,
            // so no sky shows under them.
            double x = 80 + k * 170 + Noise(k, 3, 5) * 60, h = 160 + Noise(k, 4, 5) * 160;
            cairo_move_to(cr, x - 28, 840);
            cairo_line_to(cr, x, 840 - h);
            cairo_line_to(cr, x + 28, 840);
            cairo_close_path(cr);
            FillOutlined(cr, w.nearTop, w.accent.Alpha(0.6), 2);
            Line(cr, x, 840 - h, x - 8, 840, kWhite.Alpha(0.35), 3);
        }
        Ridge(cr, 1024, 900, 50, 120, 17, w.near);
    }
}

void DrawCloud(cairo_t* cr, int style, int seed) {
    // a flat-bottomed heap of puffs, grey underneath
    const int puffs = 5 + style;
    // Both passes use the same noise, so the white puffs repeat the grey ones 6 pixels higher and
    // leave a grey rim below.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < puffs; ++k) {
            double x = 40 + k * (176.0 / (puffs - 1)) + (Noise(k, 1, seed) - 0.5) * 14;
            double r = 20 + 18 * std::sin(kPi * (k + 0.5) / puffs) + Noise(k, 2, seed) * 10;
            // Lifting the centre by 0.55 r keeps the underside nearly level while the top swells:
            // from r = 26 to r = 38 the lower edge drops about 5 pixels and the upper rises about
            // 19.
            double y = 84 - r * 0.55 + (pass ? -3 : 3);
            SoftDot(cr, x, y, r * 1.15, pass ? Hex(0xFFFFFF, 0.95) : Hex(0xB8C4D8, 0.8));
        }
}

void DrawIceGlint(cairo_t* cr, int kind, double t) {
    // The block lies at (10, 12)..(50, 52) of the frame; the glint plays over its face.
    if (kind == 0) {
        // The slanted stripe moves 50 pixels to the right as t goes from 0 to 1, and the clip
        // keeps it on the block's face. Its alpha is zero at both ends, so the sweep starts and
        // stops unseen.
        double x = 4 + 50 * t;
        cairo_save(cr);
        cairo_rectangle(cr, 10, 12, 40, 40);
        cairo_clip(cr);
        cairo_move_to(cr, x, 12);
        cairo_line_to(cr, x + 8, 12);
        cairo_line_to(cr, x - 12, 52);
        cairo_line_to(cr, x - 20, 52);
        cairo_close_path(cr);
        FillWith(cr, kWhite.Alpha(0.55 * std::sin(kPi * t)));
        cairo_restore(cr);
    } else {
        double a = std::sin(kPi * t);
        // The added constants keep the radii above zero when a is 0, and an inner radius above
        // zero is what makes Polygon draw a star.
        SoftDot(cr, 16, 18, 8 * a + 0.5, Hex(0xE0F8FF, 0.7 * a));
        Polygon(cr, 16, 18, 9 * a + 0.5, 4, t, 1.5 * a + 0.2);
        FillWith(cr, kWhite.Alpha(a));
    }
}

}  // namespace

void AddTerrain(Catalog& c) {
    // Dividing by n - 1 lets t reach both 0 and 1: with eight frames the last is 7 / 7. The cast
    // matters, as whole-number division would give 0 for all the earlier frames.
    for (int k = 0; k < 2; ++k)
        c.Strip("Data\\Game\\Worlds\\Common\\Ice" + std::to_string(k + 1) + ".dds", Subject::Terrain, 60, 64, 8,
                [k](cairo_t* cr, int i, int n) { DrawIceGlint(cr, k, static_cast<double>(i) / (n - 1)); });
    for (int wi = 0; wi < 3; ++wi) {
        const WorldStyle* w = &World(wi);
        const std::string dir = std::string("Data\\Game\\Worlds\\") + w->folder + "\\";
        c.Texture(dir + "BackGround\\BackGround1.dds", Subject::Terrain, 1024, 1024,
                  [wi](cairo_t* cr, int, int) { DrawFarSky(cr, wi); });
        c.Texture(dir + "BackGround\\BackGround2.dds", Subject::Terrain, 1024, 1024,
                  [wi](cairo_t* cr, int, int) { DrawNearLayer(cr, wi); });
        // The seeds are 0 to 2 for the first world and 10 to 12 for the second, so no two clouds
        // share their noise.
        if (wi < 2)  // the frozen world has a clear sky
            for (int k = 0; k < 3; ++k)
                c.Strip(dir + "BackGround\\Cloud" + std::to_string(k + 1) + ".dds", Subject::Terrain, 256, 128, 1,
                        [k, wi](cairo_t* cr, int, int) { DrawCloud(cr, k, wi * 10 + k); });
        const struct {
            const char* name;
            BlockKind kind;
        } blocks[] = {{"Block.tga", BlockKind::Brick}, {"Block2.tga", BlockKind::Brick2}, {"Concrete.tga", BlockKind::Concrete}};
        for (const auto& b : blocks) {
            // A copy for the lambda to capture, so that it does not depend on the local table,
            // which ends with this pass of the loop.
            BlockKind kind = b.kind;
            c.Texture(dir + "Blocks\\" + b.name, Subject::Terrain, 16 * kCell, kCell, [w, kind](cairo_t* cr, int, int) {
                // The variant number serves as position, shape and seed at once: variant 5 starts
                // at x = 200.
                for (int v = 0; v < 16; ++v) {
                    cairo_save(cr);
                    cairo_translate(cr, v * kCell, 0);
                    DrawBlock(cr, *w, kind, VariantSides(v), v);
                    cairo_restore(cr);
                }
            });
        }
        c.Texture(dir + "Blocks\\Ladder.tga", Subject::Terrain, kCell, kCell, [w](cairo_t* cr, int, int) { DrawLadder(cr, *w); });
        c.Texture(dir + "Blocks\\Ladder_Knob.tga", Subject::Terrain, kCell, kCell,
                  [w](cairo_t* cr, int, int) { DrawLadderKnob(cr, *w); });
        c.Texture(dir + "Blocks\\HBar.tga", Subject::Terrain, kCell, kCell, [w](cairo_t* cr, int, int) { DrawBar(cr, *w); });
        c.Texture(dir + "Blocks\\HBar_Knob.dds", Subject::Terrain, 16, 16, [w](cairo_t* cr, int, int) { DrawBarKnob(cr, *w); });
    }
}

}  // namespace art
