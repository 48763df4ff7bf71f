// The painter's kit every subject draws with: colours, deterministic noise and a few Cairo shapes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

namespace art {

constexpr double kPi = 3.14159265358979323846;

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
    Color Alpha(double alpha) const { return {r, g, b, a * alpha}; }
    Color Lighter(double k) const { return {r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a}; }
    Color Darker(double k) const { return {r * (1 - k), g * (1 - k), b * (1 - k), a}; }
    Color Mix(const Color& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
};

constexpr Color Hex(uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

inline constexpr Color kWhite = Hex(0xFFFFFF);
inline constexpr Color kBlack = Hex(0x000000);
inline constexpr Color kInk = Hex(0x1A1420);  // outlines: near black, slightly warm

// Hash noise in 0..1: the same numbers on every run and machine, no global generator.
double Noise(int x, int y, int seed);
// Smooth value noise in 0..1 for textures and skies.
double SmoothNoise(double x, double y, int seed);

void SetColor(cairo_t* cr, const Color& c);
void FillWith(cairo_t* cr, const Color& c);           // fills the current path
void StrokeWith(cairo_t* cr, const Color& c, double width);
void FillOutlined(cairo_t* cr, const Color& fill, const Color& line, double width);

void Circle(cairo_t* cr, double x, double y, double r);
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& c, double width);
// Regular polygon or star (inner radius > 0) with its first point at angle `turn`.
void Polygon(cairo_t* cr, double x, double y, double r, int points, double turn, double inner = 0);

// A soft round light: full colour in the middle, fading to nothing at radius r.
void SoftDot(cairo_t* cr, double x, double y, double r, const Color& c);

// Text centred on (x, y) in the sans face; sizes in pixels.
void TextCentred(cairo_t* cr, std::string_view text, double x, double y, double size, const Color& fill,
                 bool bold = true, const Color* outline = nullptr);

}  // namespace art
