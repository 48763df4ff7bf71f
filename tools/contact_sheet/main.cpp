// Contact sheets of the demo art: one PNG per subject with every strip's frames laid out and
// numbered and every texture at its size, so the whole set can be reviewed at a glance.
#include "art/catalog.h"
#include "art/paint.h"
#include "scene.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Draws the catalogue's pictures onto one PNG per subject, then writes a separate scenes picture.
// For each sheet the pictures are measured into tiles, the tiles are placed on shelves, and only
// then is the surface created, because its height follows from the placing. Measuring and drawing
// work out rows, gaps and label space separately with the same numbers, so a change to one must be
// made in the other or tiles will overlap.
constexpr int kSheetWidth = 2080;
constexpr int kMargin = 12;
constexpr int kLabel = 18;

// What a glow picture does to a mid-grey floor, so it reads as light rather than as a smudge.
art::Image ShowGlow(const art::Image& img) {
    art::Image out = img;
    for (uint32_t& p : out.pixels) {
        uint32_t a = p >> 24;
        if (a == 0) {
            p = 0;
            continue;
        }
        auto ch = [&](int shift) {
            uint32_t c = (p >> shift) & 0xFF;
            // The floor is grey 110 and the result is floor * (colour + alpha) / 255, capped at
            // 255. Colour 200 with alpha 60 gives 110 * 260 / 255 = 112; a sum of 255 leaves the
            // floor at 110.
            return std::min<uint32_t>(255, 110 * (c + a) / 255);
        };
        p = 0xFF000000u | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
    return out;
}

// Paints the backdrop that shows through transparent pixels. Glow pictures get the same flat grey
// 110 that ShowGlow computes with, so their edges blend in. The clip trims the 8-pixel squares
// that would stick out on the right and at the bottom.
void Checker(cairo_t* cr, double x, double y, double w, double h, bool glow) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if (glow) {
        cairo_set_source_rgb(cr, 110 / 255.0, 110 / 255.0, 110 / 255.0);
        cairo_paint(cr);
    } else {
        for (int yy = 0; yy < h; yy += 8)
            for (int xx = 0; xx < w; xx += 8) {
                double g = ((xx / 8 + yy / 8) % 2) ? 0.42 : 0.55;
                cairo_set_source_rgb(cr, g, g, g);
                cairo_rectangle(cr, x + xx, y + yy, 8, 8);
                cairo_fill(cr);
            }
    }
    cairo_restore(cr);
}

// Here y is the baseline of the text, not its top, so callers add an offset to get below an edge.
void Text(cairo_t* cr, const std::string& s, double x, double y, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

struct Tile {
    const art::Picture* picture;
    int w, h;  // including its label
};

// Lays out frames of a strip in rows no wider than the sheet.
int StripRowWidth(const art::Picture& p) { return std::max(1, (kSheetWidth - 2 * kMargin) / (p.layout.frameWidth + 6)); }

std::string LabelOf(const art::Picture& p) {
    std::string label = p.path + (p.blend == art::Blend::Glow ? "  [glow]" : "");
    if (p.isStrip)
        label += "  " + std::to_string(p.layout.frames) + " x " + std::to_string(p.layout.frameWidth) + "x" +
                 std::to_string(p.layout.frameHeight) + " in " + std::to_string(p.layout.pageSide) + "-px pages";
    else
        label += "  " + std::to_string(p.width) + "x" + std::to_string(p.height);
    return label;
}

// Tiny pictures are shown again four times larger beside their true size.
constexpr int kZoom = 4;
bool Tiny(const art::Picture& p) { return !p.isStrip && p.width <= 16 && p.height <= 16; }

// An estimate of 6.6 pixels per character, since no drawing context exists yet while tiles are
// measured. A label of 51 characters gets 336 + 8 = 344 pixels.
int LabelWidth(const art::Picture& p) { return static_cast<int>(LabelOf(p).size() * 6.6) + 8; }

Tile Measure(const art::Picture& p) {
    // The width holds the true size, a gap of 8 and the enlarged copy: a 10 x 10 picture needs 10
    // * 5 + 8 = 58 pixels, unless its label is wider.
    if (Tiny(p)) return {&p, std::max(p.width * (kZoom + 1) + 8, LabelWidth(p)), p.height * kZoom + kLabel + 6};
    if (!p.isStrip) return {&p, std::max(p.width, LabelWidth(p)), p.height + kLabel + 6};
    int perRow = std::min(p.layout.frames, StripRowWidth(p));
    // Rounds up to whole rows. Frames 40 wide fit 2056 / 46 = 44 to a row, so 100 frames take 3
    // rows.
    int rows = (p.layout.frames + perRow - 1) / perRow;
    // Very narrow frames still get 14 pixels, which leaves room for the number below them.
    int fw = std::max(p.layout.frameWidth, 14);
    return {&p, std::max(perRow * (fw + 6), LabelWidth(p)), rows * (p.layout.frameHeight + 18) + kLabel + 6};
}

void DrawTile(cairo_t* cr, const Tile& t, double x, double y) {
    const art::Picture& p = *t.picture;
    art::Image img = art::Render(p);
    if (p.blend == art::Blend::Glow) img = ShowGlow(img);
    cairo_surface_t* s = art::ToCairo(img);
    Text(cr, LabelOf(p), x, y + 13, 11);
    y += kLabel;
    if (!p.isStrip) {
        Checker(cr, x, y, p.width, p.height, p.blend == art::Blend::Glow);
        cairo_set_source_surface(cr, s, x, y);
        cairo_paint(cr);
        if (Tiny(p)) {
            double zx = x + p.width + 8;
            Checker(cr, zx, y, p.width * kZoom, p.height * kZoom, p.blend == art::Blend::Glow);
            cairo_save(cr);
            cairo_translate(cr, zx, y);
            cairo_scale(cr, kZoom, kZoom);
            cairo_set_source_surface(cr, s, 0, 0);
            // Nearest-neighbour filtering keeps the enlarged pixels sharp. The filter belongs to
            // the current source, so it has to be set after the source surface.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    } else {
        int perRow = std::min(p.layout.frames, StripRowWidth(p));
        int fw = std::max(p.layout.frameWidth, 14);
        for (int i = 0; i < p.layout.frames; ++i) {
            double fx = x + (i % perRow) * (fw + 6), fy = y + (i / perRow) * (p.layout.frameHeight + 18);
            Checker(cr, fx, fy, p.layout.frameWidth, p.layout.frameHeight, p.blend == art::Blend::Glow);
            cairo_save(cr);
            cairo_rectangle(cr, fx, fy, p.layout.frameWidth, p.layout.frameHeight);
            cairo_clip(cr);
            // Shifts the whole strip so that frame i lands on (fx, fy), while the clip hides its
            // neighbours. With fx = 100 and the frame at 80 in the strip, the strip is drawn from
            // x = 20.
            cairo_set_source_surface(cr, s, fx - p.layout.FrameX(i), fy - p.layout.FrameY(i));
            cairo_paint(cr);
            cairo_restore(cr);
            Text(cr, std::to_string(i), fx, fy + p.layout.frameHeight + 12, 10);
        }
    }
    cairo_surface_destroy(s);
}

void WriteSheet(art::Subject subject, const std::filesystem::path& file) {
    std::vector<Tile> tiles;
    for (const art::Picture& p : art::AllPictures().pictures())
        if (p.subject == subject) tiles.push_back(Measure(p));
    // shelf packing: left to right, a new shelf when the sheet is full
    struct Placed {
        Tile tile;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = kMargin, y = kMargin + 30, shelf = 0;
    for (const Tile& t : tiles) {
        // The second condition lets a tile wider than the sheet stay on a shelf that is still
        // empty, instead of leaving a blank shelf above it.
        if (x + t.w > kSheetWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += shelf + kMargin;
            shelf = 0;
        }
        placed.push_back({t, x, y});
        x += t.w + kMargin * 2;
        // A shelf is as high as its tallest tile, and the next shelf starts below that.
        shelf = std::max(shelf, t.h);
    }
    const int height = y + shelf + kMargin;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.15, 0.2);
    cairo_paint(cr);
    Text(cr, std::string("Dunforge 2 demo art: ") + art::SubjectName(subject), kMargin, 26, 20);
    for (const Placed& p : placed) DrawTile(cr, p.tile, p.x, p.y);
    cairo_destroy(cr);
    cairo_surface_write_to_png(sheet, file.c_str());
    cairo_surface_destroy(sheet);
    std::printf("%s\n", file.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument is accepted; anything else prints the usage and returns 2 before a
    // folder is created.
    if (argc != 2) {
        std::fprintf(stderr, "usage: df2_contact_sheet <output folder>\n");
        return 2;
    }
    std::filesystem::path dir(argv[1]);
    std::filesystem::create_directories(dir);
    for (art::Subject s : {art::Subject::Terrain, art::Subject::Actors, art::Subject::Objects, art::Subject::Effects,
                           art::Subject::Interface, art::Subject::Preview})
        WriteSheet(s, dir / (std::string(art::SubjectName(s)) + ".png"));
    WriteScenes(dir / "scenes.png");
    return 0;
}
