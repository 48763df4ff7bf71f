// The few widget facts the menu reads and sets, in one place: enabled and active flags, colours,
// centres, and the positions of the pictures that move (highlight, slider, volume tints).
#pragma once

#include "frontend/widgets/menu_button.h"
#include "frontend/widgets/menu_surface.h"
#include "frontend/widgets/regulator.h"
#include "frontend/menu/menu.h"
#include "frontend/preview/level_preview.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace menuw {

inline bool Enabled(const MenuButton* b) { return b && b->enabled; }
inline void SetEnabled(MenuButton* b, bool on) {
    if (b) b->enabled = on;
}
inline void SetActive(MenuButton* b, bool on) {
    if (b) b->active = on;
}
inline uint32_t Colour(const MenuButton* b) { return b ? b->colour : 0xFFFFFFFFu; }
inline bool Hit(const MenuButton* b, int x, int y) { return b && b->HitTest(x, y); }
inline bool Down(MenuButton* b, int x, int y) { return b && b->MouseDown(x, y); }
inline bool Up(MenuButton* b, int x, int y) { return b && b->MouseUp(x, y); }
inline void Draw(MenuButton* b, int px, int py, int ox, int oy, bool glow) {
    if (b) b->Draw(px, py, ox, oy, glow);
}

inline MenuPoint Center(const MenuButton* b) {
    MenuPoint p;
    if (!b) return p;
    platform::gfx::Point c;
    b->GetCenter(&c);
    p.x = c.x;
    p.y = c.y;
    return p;
}

// The level map's preview shows another level.
inline void ShowLevel(LevelPreview& preview, const std::vector<uint16_t>& tiles, const std::vector<uint16_t>& gems,
                      int world) {
    std::copy_n(tiles.begin(), std::min(tiles.size(), preview.PreviewTiles.size()), preview.PreviewTiles.begin());
    std::copy_n(gems.begin(), std::min(gems.size(), preview.PreviewGems.size()), preview.PreviewGems.begin());
    preview.World = world;
    preview.FindExits();
    preview.Prepare();
}
// The preview's 400 by 300 field, for the press that starts the level.
inline bool InPreviewField(const LevelPreview& preview, int x, int y) {
    const int left = preview.LevPosX, top = preview.LevPosY;
    return left < x && x < left + 40 * preview.CellSize && top < y && y < top + 30 * preview.CellSize;
}

inline void Draw(MenuSurface* s, int ox, int oy) {
    if (s) s->Draw(ox, oy);
}
inline bool Loaded(const MenuSurface* s) { return s && s->picture.texture; }
inline double Y(const MenuSurface* s) { return s ? s->posY : 0.0; }
inline double X(const MenuSurface* s) { return s ? s->posX : 0.0; }
inline void SetPos(MenuSurface* s, double x, double y) {
    if (s) s->posX = x, s->posY = y;
}
inline void SetY(MenuSurface* s, double y) {
    if (s) s->posY = y;
}
// Tints a picture, keeping its alpha.
inline void Tint(MenuSurface* s, int red, int green, int blue) {
    if (!s) return;
    s->red = uint8_t(red);
    s->green = uint8_t(green);
    s->blue = uint8_t(blue);
    s->RebuildColour();
}
inline uint32_t Colour(const MenuSurface* s) { return s ? s->colour : 0xFFFFFFFFu; }

inline int Percent(const Regulator* r) { return r ? r->GetPercent() : 0; }
inline void SetPercent(Regulator* r, int p) {
    if (r) r->SetPercent(p);
}
inline bool Dragging(const Regulator* r) { return r && r->dragging; }
// While held, the knob follows the pointer within its range.
inline void DragTo(Regulator* r, int pointerX) {
    if (r && r->dragging) r->value = std::clamp(pointerX - r->grabOffset, r->min, r->max);
}
inline void StopDragging(Regulator* r) {
    if (r) r->dragging = false;
}

}  // namespace menuw
