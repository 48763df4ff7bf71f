// Deterministic noise and the small shapes behind every drawing.
#include "art/paint.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace art {

// Gives the art code repeatable noise, path builders, paint helpers and text. Circle, Ellipse,
// RoundRect and Polygon only add to the current path; FillWith, StrokeWith and FillOutlined then
// paint that path and empty it, so a builder has to come first. Line, SoftDot and TextCentred do
// both steps themselves. Noise hashes its three integers with wrapping unsigned arithmetic and
// keeps 24 bits, giving the same value from 0 to 1, both ends included, for the same input.
double Noise(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double SmoothNoise(double x, double y, int seed) {
    // Using floor rather than a plain cast keeps negative positions right: -0.25 gives cell -1 and
    // fraction 0.75, not cell 0 and -0.25.
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    double fx = x - xi, fy = y - yi;
    // Eases the fraction so the slope is 0 at the grid points and cells join without a crease;
    // 0.25 becomes 0.156.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = Noise(xi, yi, seed), b = Noise(xi + 1, yi, seed);
    double c = Noise(xi, yi + 1, seed), d = Noise(xi + 1, yi + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

void SetColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void FillWith(cairo_t* cr, const Color& c) {
    SetColor(cr, c);
    cairo_fill(cr);
}

void StrokeWith(cairo_t* cr, const Color& c, double width) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void FillOutlined(cairo_t* cr, const Color& fill, const Color& line, double width) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    StrokeWith(cr, line, width);
}

void Circle(cairo_t* cr, double x, double y, double r) {
    // Starts afresh so that no line joins the circle to an earlier point; this lets DrawKey put
    // two in one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    // A scale of 0 would put the Cairo context into an error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& c, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWith(cr, c, width);
}

void Polygon(cairo_t* cr, double x, double y, double r, int points, double turn, double inner) {
    // A positive inner radius doubles the corners and alternates the two radii, which makes a
    // star.
    int n = inner > 0 ? points * 2 : points;
    for (int i = 0; i < n; ++i) {
        double rr = (inner > 0 && (i % 2)) ? inner : r;
        double a = turn + 2 * kPi * i / n;
        double px = x + rr * std::cos(a), py = y + rr * std::sin(a);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

void SoftDot(cairo_t* cr, double x, double y, double r, const Color& c) {
    if (r <= 0) return;
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, c.a * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    Circle(cr, x, y, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

namespace {

// Text pulls in Cairo's font cache and fontconfig's configuration; both are handed back at exit
// so leak checkers see a clean run.
void ReleaseTextCaches() {
    // Cairo's caches can still hold fontconfig objects, so they are released before fontconfig
    // shuts down.
    cairo_debug_reset_static_data();
    FcFini();
}

void ReleaseTextCachesAtExit() {
    // A local static is initialised once, so repeated calls register the handler a single time.
    static const bool registered = std::atexit(ReleaseTextCaches) == 0;
    (void)registered;
}

}  // namespace

void TextCentred(cairo_t* cr, std::string_view text, double x, double y, double size, const Color& fill,
                 bool bold, const Color* outline) {
    ReleaseTextCachesAtExit();
    std::string s(text);
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres the ink rather than the advance: for width 40 and bearing 2, x 100 starts the text
    // at 78 and the ink covers 80 to 120.
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, s.c_str());
    if (outline) {
        SetColor(cr, *outline);
        cairo_set_line_width(cr, size / 6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Stroked under the fill, which hides the inner half: at size 28 about 2.3 of the 4.7
        // width shows.
        cairo_stroke_preserve(cr);
    }
    FillWith(cr, fill);
    cairo_restore(cr);
}

}  // namespace art
