// The menu's pictures: loading, tint and drawing at the panel's offset.
#include "frontend/widgets/menu_surface.h"

MenuSurface::MenuSurface(int x, int y, const char* path_, const platform::gfx::Rect* source_, bool centred_)
    : posX(x), posY(y), centred(centred_), path(path_ ? path_ : "") {
    if (source_) source = *source_;
    // The loader cuts the image to the rectangle, so the record already holds only that part.
    LoadTexture(&picture, path.c_str(), source_);
}

MenuSurface::~MenuSurface() {
    if (picture.texture) picture.texture->Release();
    picture.texture = nullptr;
}

void MenuSurface::RebuildColour() {
    double a = alpha < 0.0 ? 0.0 : (alpha > 255.0 ? 255.0 : alpha);
    colour = uint32_t(a) << 24 | uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}

void MenuSurface::Draw(int x, int y) {
    if (!picture.texture) return;
    DrawSprite(picture, x + posX, y + posY, 0, centred ? 1 : 0, colour, nullptr, nullptr, nullptr, nullptr, 0.0f, 0,
               nullptr);
}
