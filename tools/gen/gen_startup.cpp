// What the program shows while it starts: the logo screens and their settings, the loading
// pictures of the menu and the three worlds, the name plate and the progress bar segment.
#include "gen.h"

#include "art/image.h"
#include "art/paint.h"
#include "art/worlds.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace {

using art::Color;
using art::Hex;

using Painter = std::function<void(cairo_t*, int width, int height)>;

// Runs one painter on a fresh ARGB32 surface and returns the picture as DDS bytes, ready for
// Output::Write. The painter is called before Paint returns, so it may hold references to the
// caller's locals. Pixels it leaves alone stay transparent, since a new cairo image surface starts
// cleared. The surface is already destroyed when the image is encoded, so the image must not
// depend on its memory.
std::vector<uint8_t> Paint(int width, int height, const Painter& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr, width, height);
    cairo_destroy(cr);
    // Pending drawing has to reach the pixel memory before that memory is read directly.
    cairo_surface_flush(surface);
    art::Image image = art::FromCairo(surface);
    cairo_surface_destroy(surface);
    return art::EncodeDds(image);
}

// Sizes follow the height, so the layout scales with the canvas. Later shapes cover earlier ones,
// so the glow has to come first. At 256 by 256 the hexagon is centred at y 97.28 and the text at y
// 199.68.
void StudioLogo(cairo_t* cr, int w, int h) {
    art::SoftDot(cr, w / 2.0, h / 2.0, h * 0.5, Hex(0xF0B040, 0.35));
    art::Polygon(cr, w / 2.0, h * 0.38, h * 0.22, 6, art::kPi / 6);
    art::FillOutlined(cr, Hex(0xC07830), Hex(0xFFE0A0), 4);
    art::TextCentred(cr, "VANTOREL", w / 2.0, h * 0.78, h * 0.16, Hex(0xFFE8C0));
}

void TitleLogo(cairo_t* cr, int w, int h) {
    art::RoundRect(cr, 8, 8, w - 16, h - 16, 24);
    art::FillOutlined(cr, Hex(0x2A3A68, 0.9), Hex(0x90B0FF), 5);
    art::TextCentred(cr, "DUNFORGE 2", w / 2.0, h / 2.0, h * 0.34, Hex(0xFFFFFF), true, &art::kInk);
}

// Draws no backing shape, so everything around the letters stays transparent.
void Caption(cairo_t* cr, int w, int h) {
    art::TextCentred(cr, "a digging adventure", w / 2.0, h / 2.0, h * 0.55, Hex(0xC8D8FF));
}

// Sky, ground and the glow of the gems: the menu's own, then each world's from its tile art.
struct Palette {
    Color sky, ground, glow;
    std::string title;
};

// Picture 0 is the menu; 1 to 3 map to art::World(0) to art::World(2), so picture 2 takes the
// colours of World(1) and the title "WORLD 2".
Palette PaletteOf(int picture) {
    if (picture == 0) return {Hex(0x283860), Hex(0x6A4A30), Hex(0xFFD060), "DUNFORGE 2"};
    const art::WorldStyle& world = art::World(picture - 1);
    return {world.skyTop, world.brick, world.accent, "WORLD " + std::to_string(picture)};
}

// The base: a dim framed view of the world.
void LoadingBase(const Palette& p, cairo_t* cr, int w, int h) {
    // The frame and the ground band use the same numbers as LoadingOverlay. Change both together,
    // or the picture shifts where the overlay covers the base.
    art::RoundRect(cr, 4, 4, w - 8, h - 8, 18);
    art::FillOutlined(cr, p.sky.Darker(0.55), p.glow.Darker(0.3), 4);
    // At 256 by 256 the band runs from y 174.08 to 238.88, inside the frame that ends at 252.
    cairo_rectangle(cr, 12, h * 0.68, w - 24, h * 0.3 - 12);
    art::FillWith(cr, p.ground.Darker(0.6));
}

// The overlay, revealed from the bottom up as loading goes on: the lit view with its title.
void LoadingOverlay(const Palette& p, cairo_t* cr, int w, int h) {
    art::RoundRect(cr, 4, 4, w - 8, h - 8, 18);
    art::FillOutlined(cr, p.sky, p.glow, 4);
    art::SoftDot(cr, w * 0.72, h * 0.28, h * 0.2, p.glow.Alpha(0.8));
    cairo_rectangle(cr, 12, h * 0.68, w - 24, h * 0.3 - 12);
    art::FillWith(cr, p.ground);
    // Fixed pixel steps suited to a width of 256: the centres fall at x 40, 84, 128, 172 and 216,
    // symmetric about the middle.
    for (int i = 0; i < 5; ++i) {
        art::Polygon(cr, 40 + i * 44, h * 0.6, 10, 4, 0);
        art::FillOutlined(cr, p.glow, art::kWhite, 2);
    }
    art::TextCentred(cr, p.title.c_str(), w / 2.0, h * 0.45, 22, art::kWhite, true, &art::kInk);
}

void NamePlate(cairo_t* cr, int w, int h) {
    // The corner value is half the plate's own height (22 of 44 when h is 48), which makes the
    // ends fully round.
    art::RoundRect(cr, 2, 2, w - 4, h - 4, h / 2.0 - 2);
    art::FillOutlined(cr, Hex(0x302040, 0.85), Hex(0xF0C060), 3);
    art::TextCentred(cr, "LOADING", w / 2.0, h / 2.0, h * 0.5, Hex(0xFFE8C0));
}

void BarSegment(cairo_t* cr, int w, int h) {
    art::RoundRect(cr, 1, 1, w - 2, h - 2, 2);
    art::FillOutlined(cr, Hex(0xF0B040), Hex(0xFFF0C0), 1);
}

void WriteStartup(const gen::Output& out) {
    // The path values leave out the leading "data/" that the Write calls below carry, so renaming
    // a logo means changing both places.
    out.WriteText("data/config/logo.ini",
                  "[COMMON]\r\n"
                  "centered=1\r\n"
                  "LogoSpeedAppear=3\r\n"
                  "LogoSpeedDisappear=4\r\n"
                  "\r\n"
                  "[Logo_1]\r\n"
                  "path=menu/logos/studio.dds\r\n"
                  "position_X=400\r\n"
                  "position_Y=300\r\n"
                  "sleep_sec=1.5\r\n"
                  "screen=0\r\n"
                  "\r\n"
                  "[Logo_2]\r\n"
                  "path=menu/logos/title.dds\r\n"
                  "position_X=400\r\n"
                  "position_Y=280\r\n"
                  "sleep_sec=2\r\n"
                  "screen=1\r\n"
                  "\r\n"
                  "[Logo_3]\r\n"
                  "path=menu/logos/caption.dds\r\n"
                  "position_X=400\r\n"
                  "position_Y=400\r\n"
                  "sleep_sec=2\r\n"
                  "screen=1\r\n");
    out.Write("data/menu/logos/studio.dds", Paint(256, 256, StudioLogo));
    out.Write("data/menu/logos/title.dds", Paint(480, 160, TitleLogo));
    out.Write("data/menu/logos/caption.dds", Paint(320, 40, Caption));

    // Here w is the picture number, not a width. The loop writes loading0_1.dds and loading0_2.dds
    // up to loading3_2.dds, with suffix 1 for the base and 2 for the overlay.
    for (int w = 0; w < 4; ++w) {
        const Palette p = PaletteOf(w);
        const std::string stem = "data/menu/loading" + std::to_string(w) + "_";
        out.Write(stem + "1.dds", Paint(256, 256, [&p](cairo_t* cr, int x, int y) { LoadingBase(p, cr, x, y); }));
        out.Write(stem + "2.dds", Paint(256, 256, [&p](cairo_t* cr, int x, int y) { LoadingOverlay(p, cr, x, y); }));
    }
    out.Write("data/menu/custom/name.dds", Paint(240, 48, NamePlate));
    out.Write("data/menu/progress.dds", Paint(8, 12, BarSegment));

    // Other sections of this file belong to the menu's own surfaces.
    gen::AddIniSection("Data/Config/MenuSurfaces.ini", "Name", "Xpos=400\r\nYpos=520\r\n");
    // Unlike the files above, this is only collected in memory; main writes the assembled file
    // after every step has run.
    gen::AddIniSection("Data/Config/MenuSurfaces.ini", "Localization", "CodePage=1250\r\nLanguage=00000409\r\n");
}

// Constructing this object registers the step before main runs. The registry is a map sorted by
// name, so the numeric prefix sets the order: "10-texts" runs before "20-startup". A second step
// with the same name would replace the first.
gen::Step step("20-startup", &WriteStartup);

}  // namespace
