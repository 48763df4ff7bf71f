// A text button drawn with bitmap fonts: four looks, an appear fade, a hover glow and a hover sound.
#pragma once

#include "engine/drawable/drawable.h"
#include "engine/font/bitmap_font.h"
#include "platform/gfx/types.h"

#include <cstdint>
#include <string>

class MenuButton : public Drawable {
public:
    // Position from "Data\Config\MenuButtons.ini" [name]; the caption is `caption`, or without one
    // [Buttons] name of "data\config\unistring.uini". The first living button loads the shared fonts.
    explicit MenuButton(const char* name, const char16_t* caption = nullptr);
    ~MenuButton();
    MenuButton(const MenuButton&) = delete;
    MenuButton& operator=(const MenuButton&) = delete;

    // Strictly inside the box.
    bool HitTest(int x, int y) const;
    // Pressed when enabled, active and inside the box; returns pressed.
    bool MouseDown(int x, int y);
    // A click: it was pressed and the point is inside the box. Pressed is cleared in every case.
    bool MouseUp(int x, int y);
    void GetCenter(platform::gfx::Point* out) const;
    // Ready to fade in again at its first place.
    void Reset();
    // Glow, appear fade, hover sound and caption; the pointer is tested without the offset.
    void Draw(int pointerX, int pointerY, int offsetX, int offsetY, bool glow);

    int centreX = 600;
    int centreY = 600;
    int initialCentreX = 600;
    int initialCentreY = 600;
    bool enabled = true;
    bool active = true;
    std::u16string text;
    int boxLeft = 0;
    int boxTop = 0;
    int boxRight = 0;
    int boxBottom = 0;
    bool pressed = false;
    bool hovered = false;
    double appearAlpha = 255.0;
    double appearSpeed = 1.0;
    double glowLevel = 0.0;
    double glowSpeed = 1.0;
    uint32_t colour = 0xFFFFFFFFu;
    uint32_t glowColour = 0x00FFFFFFu;
};

// Shared by every button; loaded by the first living button and released by the last.
extern BitmapFont ButtonFont;
extern BitmapFont ButtonFontDisabled;
extern BitmapFont ButtonFontHover;
extern BitmapFont ButtonFontPressed;
extern TextureRecord ButtonGlow;  // no texture: buttons draw without glow
extern int LivingButtons;
