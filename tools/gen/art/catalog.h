// Every picture of play and of the level preview: its path, its layout and how it is drawn.
#pragma once

#include "art/image.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

enum class Subject { Terrain, Actors, Objects, Effects, Interface, Preview };
const char* SubjectName(Subject s);

// A strip is a tall image of square pages as wide as the image; frames run left to right and top
// to bottom within a page, then on to the next page.
struct StripLayout {
    int frameWidth = 0;
    int frameHeight = 0;
    int frames = 1;     // how many frames are drawn (the family's last frame index is frames - 1)
    int pageSide = 0;   // power of two, at least the frame size
    int FramesInLine() const { return pageSide / frameWidth; }
    int FramesPerPage() const { return FramesInLine() * (pageSide / frameHeight); }
    int Pages() const { return (frames + FramesPerPage() - 1) / FramesPerPage(); }
    int ImageHeight() const { return Pages() * pageSide; }
    // Top-left of frame i in the image.
    int FrameX(int i) const { return (i % FramesPerPage()) % FramesInLine() * frameWidth; }
    int FrameY(int i) const {
        return (i / FramesPerPage()) * pageSide + (i % FramesPerPage()) / FramesInLine() * frameHeight;
    }
};

// The smallest power-of-two page that holds a frame, widened (up to 256) so a short animation
// sits on one line instead of making a very tall image.
StripLayout MakeStripLayout(int frameWidth, int frameHeight, int frames);

// Draws frame `index` of `count` with the cell's top-left at the origin (already clipped).
using FrameFn = std::function<void(cairo_t*, int index, int count)>;
// Draws a whole texture of the given size.
using TextureFn = std::function<void(cairo_t*, int width, int height)>;

enum class Blend { Normal, Glow };

struct Picture {
    std::string path;  // game path, backslashes, as the game spells it
    Subject subject;
    bool isStrip = false;
    StripLayout layout;       // strips only
    int width = 0, height = 0;  // textures only
    Blend blend = Blend::Normal;
    FrameFn drawFrame;
    TextureFn drawTexture;
};

class Catalog {
public:
    void Strip(std::string path, Subject s, int frameW, int frameH, int frames, FrameFn fn,
               Blend blend = Blend::Normal);
    void Texture(std::string path, Subject s, int w, int h, TextureFn fn, Blend blend = Blend::Normal);
    const std::vector<Picture>& pictures() const { return pictures_; }

private:
    std::vector<Picture> pictures_;
};

// The whole art set, built once.
const Catalog& AllPictures();
// A picture by game path, compared without regard to case or separator; null when unknown.
const Picture* FindPicture(std::string_view path);

Image Render(const Picture& p);
// The file bytes: TGA for ".tga" paths, DDS otherwise.
std::vector<uint8_t> Encode(const Picture& p, const Image& image);

// Subjects add their pictures.
void AddTerrain(Catalog& c);
void AddActors(Catalog& c);
void AddObjects(Catalog& c);
void AddEffects(Catalog& c);
void AddInterface(Catalog& c);
void AddPreview(Catalog& c);
void AddWidgets(Catalog& c);

}  // namespace art
