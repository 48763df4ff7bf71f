// The art set's index and the strip renderer shared by every subject.
#include "art/catalog.h"

#include <algorithm>
#include <cctype>

namespace art {

// Keeps the index of the art set and turns its entries into pixels and file bytes. The subjects'
// Add functions call Strip or Texture, which store a path, a layout or size, and a drawing
// callback. AllPictures builds the catalog on first use and FindPicture returns pointers into it.
// Drawing waits until Render runs the callback on a new surface, and Encode then picks the file
// format from the path.
const char* SubjectName(Subject s) {
    switch (s) {
        case Subject::Terrain: return "terrain";
        case Subject::Actors: return "actors";
        case Subject::Objects: return "objects";
        case Subject::Effects: return "effects";
        case Subject::Interface: return "interface";
        case Subject::Preview: return "preview";
    }
    return "other";
}

// For eight 64 by 64 frames the side doubles to 64, then on to 256, giving four frames to a line
// and one page. Frame sizes must be positive, as the layout divides by them.
StripLayout MakeStripLayout(int frameWidth, int frameHeight, int frames) {
    StripLayout l{frameWidth, frameHeight, frames, 1};
    while (l.pageSide < frameWidth || l.pageSide < frameHeight) l.pageSide *= 2;
    while (l.pageSide < 256 && l.FramesInLine() < frames && l.pageSide * 2 <= 256) l.pageSide *= 2;
    return l;
}

void Catalog::Strip(std::string path, Subject s, int frameW, int frameH, int frames, FrameFn fn, Blend blend) {
    Picture p;
    p.path = std::move(path);
    p.subject = s;
    p.isStrip = true;
    p.layout = MakeStripLayout(frameW, frameH, frames);
    p.blend = blend;
    p.drawFrame = std::move(fn);
    pictures_.push_back(std::move(p));
}

void Catalog::Texture(std::string path, Subject s, int w, int h, TextureFn fn, Blend blend) {
    Picture p;
    p.path = std::move(path);
    p.subject = s;
    p.width = w;
    p.height = h;
    p.blend = blend;
    p.drawTexture = std::move(fn);
    pictures_.push_back(std::move(p));
}

// The static is filled once and never changed, so pointers to its pictures stay valid. An Add
// function must not call this, because the static would still be initialising.
const Catalog& AllPictures() {
    static const Catalog catalog = [] {
        Catalog c;
        AddTerrain(c);
        AddActors(c);
        AddObjects(c);
        AddEffects(c);
        AddInterface(c);
        AddPreview(c);
        AddWidgets(c);
        return c;
    }();
    return catalog;
}

static std::string Canonical(std::string_view path) {
    std::string s(path);
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    for (char& ch : s) ch = ch == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// A linear scan; if two entries share a path, the first one registered wins.
const Picture* FindPicture(std::string_view path) {
    const std::string want = Canonical(path);
    for (const Picture& p : AllPictures().pictures())
        if (Canonical(p.path) == want) return &p;
    return nullptr;
}

Image Render(const Picture& p) {
    const int w = p.isStrip ? p.layout.pageSide : p.width;
    const int h = p.isStrip ? p.layout.ImageHeight() : p.height;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    if (p.isStrip) {
        for (int i = 0; i < p.layout.frames; ++i) {
            cairo_save(cr);
            cairo_translate(cr, p.layout.FrameX(i), p.layout.FrameY(i));
            // The clip keeps a frame's overhang out of its neighbours.
            cairo_rectangle(cr, 0, 0, p.layout.frameWidth, p.layout.frameHeight);
            cairo_clip(cr);
            p.drawFrame(cr, i, p.layout.frames);
            cairo_restore(cr);
        }
    } else {
        p.drawTexture(cr, w, h);
    }
    cairo_destroy(cr);
    Image img = FromCairo(s);
    cairo_surface_destroy(s);
    if (p.blend == Blend::Glow) MakeGlow(img);
    return img;
}

std::vector<uint8_t> Encode(const Picture& p, const Image& image) {
    std::string lower = Canonical(p.path);
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".tga") == 0) return EncodeTga(image);
    return EncodeDds(image);
}

}  // namespace art
