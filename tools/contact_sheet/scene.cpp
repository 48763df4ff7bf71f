// The mock level scenes of the contact sheets.
#include "scene.h"

#include "art/catalog.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

// Draws one mock level per world and stacks the three panels in a single PNG. WriteScenes owns the
// sheet and one Art cache, and calls DrawScene once per world inside a translated and clipped
// panel. DrawScene reads the character map through At and paints back to front: backgrounds,
// ladders and bars, blocks, actors, status panel. Pictures are looked up by game path and rendered
// from the catalog on first request, and a path the catalog does not know draws nothing.
constexpr int kCols = 16, kRows = 9, kCell = 40;

// B brick, 2 second brick, C concrete, I ice, L ladder, H bar, and on top of the terrain:
// h hero, m climbing monster, s stone monster, g gem, e exit, t teleport pad, k key, b bonus.
const char* kMap[kRows] = {
    "................",
    "..e.......g.....",
    "BBBBL..HHHHHH...",
    "...BL...........",
    "...BL..........g",
    "..mBL...BBBB2222",
    "BBBBBIIBB..B...s",
    "CBBBBBBBBk.BBBBB",
    "CCCCCCCCCCCCCCCC",
};

// Cells outside the map read as empty, so callers can probe neighbours at the border without
// bounds checks.
char At(int c, int r) { return (c < 0 || r < 0 || c >= kCols || r >= kRows) ? '.' : kMap[r][c]; }
bool Solid(int c, int r) {
    char t = At(c, r);
    return t == 'B' || t == '2' || t == 'C' || t == 'I';
}

// Packs the four solid neighbours into a 4-bit index and maps it to a tile of the block texture.
// The brick at column 0, row 2 has just a right neighbour: index 1, variant 2, so its tile starts
// 80 px into the texture.
int Variant(int c, int r) {
    bool up = Solid(c, r - 1), down = Solid(c, r + 1), left = Solid(c - 1, r), right = Solid(c + 1, r);
    static const int table[16] = {0, 2, 4, 9, 3, 6, 7, 13, 1, 5, 8, 11, 10, 12, 14, 15};  // index: up down left right
    return table[(up ? 8 : 0) | (down ? 4 : 0) | (left ? 2 : 0) | (right ? 1 : 0)];
}

// The picture points into the static catalog; the surface belongs to Art and stays null for an
// unknown path.
struct Loaded {
    const art::Picture* picture = nullptr;
    cairo_surface_t* surface = nullptr;
};

class Art {
public:
    ~Art() {
        for (auto& [k, v] : cache_) cairo_surface_destroy(v.surface);
    }
    // Misses are cached too, so an unknown path is searched once. The returned reference survives
    // later calls because std::map does not move its entries.
    const Loaded& Get(const std::string& path) {
        auto it = cache_.find(path);
        if (it != cache_.end()) return it->second;
        Loaded l;
        l.picture = art::FindPicture(path);
        if (l.picture) l.surface = art::ToCairo(art::Render(*l.picture));
        return cache_[path] = l;
    }

private:
    std::map<std::string, Loaded> cache_;
};

void Blit(cairo_t* cr, cairo_surface_t* s, double dx, double dy, double sx, double sy, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, dx, dy, w, h);
    cairo_clip(cr);
    // Shifts the whole source so that its point (sx, sy) lands on (dx, dy); the clip hides the
    // rest.
    cairo_set_source_surface(cr, s, dx - sx, dy - sy);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A strip frame centred at (x, y), as the game draws sprites.
void Frame(cairo_t* cr, Art& a, const std::string& path, int frame, double x, double y) {
    const Loaded& l = a.Get(path);
    if (!l.surface) return;
    const art::StripLayout& s = l.picture->layout;
    frame %= s.frames;
    Blit(cr, l.surface, x - s.frameWidth / 2.0, y - s.frameHeight / 2.0, s.FrameX(frame), s.FrameY(frame), s.frameWidth,
         s.frameHeight);
}

// Places the top-left corner, unlike Frame. It suits texture entries, since a strip's width and
// height stay 0; a negative w means the full width.
void Texture(cairo_t* cr, Art& a, const std::string& path, double x, double y, double sx = 0, double w = -1) {
    const Loaded& l = a.Get(path);
    if (!l.surface) return;
    Blit(cr, l.surface, x, y, sx, 0, w < 0 ? l.picture->width : w, l.picture->height);
}

void DrawScene(cairo_t* cr, Art& a, int world) {
    const std::string w = std::to_string(world + 1);
    const std::string dir = "Data\\Game\\Worlds\\" + w + "\\";
    Texture(cr, a, dir + "BackGround\\BackGround1.dds", 0, -300);
    if (world < 2) Frame(cr, a, dir + "BackGround\\Cloud1.dds", 0, 420, 60);
    Texture(cr, a, dir + "BackGround\\BackGround2.dds", 0, -560);
    // Ladders and bars get their own pass before the blocks, because their knobs reach into
    // neighbouring cells and blocks must cover them there.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            double x = c * kCell, y = r * kCell;
            if (At(c, r) == 'L') {
                Texture(cr, a, dir + "Blocks\\Ladder.tga", x, y);
                if (At(c, r - 1) != 'L') Texture(cr, a, dir + "Blocks\\Ladder_Knob.tga", x, y - 20);
                if (At(c, r + 1) != 'L') Texture(cr, a, dir + "Blocks\\Ladder_Knob.tga", x, y + 18);
            }
            if (At(c, r) == 'H') {
                Texture(cr, a, dir + "Blocks\\HBar.tga", x, y);
                if (At(c - 1, r) != 'H') Texture(cr, a, dir + "Blocks\\HBar_Knob.dds", x - 6, y + 1);
                if (At(c + 1, r) != 'H') Texture(cr, a, dir + "Blocks\\HBar_Knob.dds", x + 30, y + 1);
            }
        }
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            char t = At(c, r);
            std::string strip = t == 'C' ? "Concrete.tga" : t == '2' ? "Block2.tga" : "Block.tga";
            if (Solid(c, r)) Texture(cr, a, dir + "Blocks\\" + strip, c * kCell, r * kCell, Variant(c, r) * kCell, kCell);
            // Ice lies over an ordinary block tile. The offsets add up to the cell centre: column
            // 5, row 6 gives (220, 260).
            if (t == 'I') Frame(cr, a, "Data\\Game\\Worlds\\Common\\Ice1.dds", 3, c * kCell - 10 + 30, r * kCell - 12 + 32);
        }
    const char* monsters[3] = {"Mummy", "Cyclop", "Troll"};
    // Actors wait until all blocks are down: a 64 px frame overhangs its 40 px cell by 12 px on
    // each side.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            double cx = c * kCell + 20, cy = r * kCell + 20;
            switch (At(c, r)) {
                case 'h': Frame(cr, a, "Data\\Game\\Hero\\Scramble.dds", 1, cx, cy); break;
                case 'm':
                    Frame(cr, a, "Data\\Game\\Monsters\\" + std::string(monsters[world]) + "\\Run.dds", 2, cx, cy);
                    break;
                case 's':
                    Frame(cr, a, std::string("Data\\Game\\Monsters\\") + (world ? "Stoneman2" : "Stoneman") + "\\Run.dds", 1,
                          cx, cy);
                    break;
                // Column and world together choose the gem: column 10 in world 0 gives Gem5.
                case 'g': Frame(cr, a, dir + "Gems\\Gem" + std::to_string(1 + (c + world) % 6) + ".dds", 0, cx, cy); break;
                case 'e': Frame(cr, a, dir + "Blocks\\Exit_Stand.dds", 0, cx, cy - 12); break;
                case 'k': Frame(cr, a, "Data\\Game\\Items\\Key.dds", 0, cx, cy); break;
                default: break;
            }
        }
    Frame(cr, a, "Data\\Game\\Hero\\ClimbUp.dds", 1, 4 * kCell + 20, 4 * kCell + 20);       // on the ladder
    Frame(cr, a, "Data\\Game\\Hero\\Dig_Ground.dds", 5, 9 * kCell + 20, 4 * kCell + 20);    // digging the brick ahead
    Frame(cr, a, "Data\\Game\\Hero\\Scramble.dds", 1, 11 * kCell + 20, 2 * kCell + 20);     // along the bar
    Texture(cr, a, "Data\\Game\\Interface\\StatusPanel" + std::string(world ? std::to_string(world + 1) : "") + ".dds", 0,
            kRows * kCell, 0, kCols * kCell);
}

}  // namespace

void WriteScenes(const std::filesystem::path& file) {
    const int w = kCols * kCell, h = kRows * kCell + 64;
    // Panels are 424 px high with 20 px gaps, so they start at 0, 444 and 888 and end exactly at
    // 1312.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, 3 * h + 40);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.15, 0.2);
    cairo_paint(cr);
    Art a;
    for (int world = 0; world < 3; ++world) {
        cairo_save(cr);
        cairo_translate(cr, 0, world * (h + 20));
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_clip(cr);
        DrawScene(cr, a, world);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(sheet, file.c_str());
    cairo_surface_destroy(sheet);
    std::printf("%s\n", file.c_str());
}
