// A positioned, tinted picture of the menu's screens: panels, titles, pictures and slider knobs.
#pragma once

#include "engine/drawable/drawable.h"
#include "platform/gfx/types.h"

#include <cstdint>
#include <optional>
#include <string>

class MenuSurface : public Drawable {
public:
    // Loads the picture (archive first), cut to `source` when one is given. A picture that cannot
    // be loaded shows the loader's message and leaves the surface without a picture.
    MenuSurface(int x, int y, const char* path, const platform::gfx::Rect* source, bool centred);
    ~MenuSurface();
    MenuSurface(const MenuSurface&) = delete;
    MenuSurface& operator=(const MenuSurface&) = delete;

    // Draws at (x + posX, y + posY), by its centre or its top-left corner, in `colour`.
    void Draw(int x, int y);

    // The tint as drawn: alpha in the top byte, then red, green and blue.
    void RebuildColour();

    double posX = 0.0;  // relative to the panel
    double posY = 0.0;
    TextureRecord picture;
    std::optional<platform::gfx::Rect> source;  // none: the whole image
    bool centred = false;
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;
    double alpha = 255.0;  // 0..255
    uint32_t colour = 0xFFFFFFFFu;
    std::string path;
};
