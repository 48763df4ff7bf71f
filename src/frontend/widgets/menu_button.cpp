// Text buttons: the shared fonts, the box from the caption, the looks, the glow strip and the hover sound.
#include "frontend/widgets/menu_button.h"

#include "engine/core/timer.h"
#include "engine/sound/sound.h"
#include "engine/uini/uini.h"
#include "platform/os/ini.h"
#include "platform/os/numbers.h"

// Runs the menu's text buttons, which share four fonts and one glow picture. A count of living
// buttons loads that art with the first one and drops it with the last. The constructor reads
// place, caption and speeds from the configuration and derives the box that hit tests, clicks and
// the hover look work on. Draw advances the glow and the appear fade by UiFrameTime, so both stand
// still while a button is not drawn.
BitmapFont ButtonFont;
BitmapFont ButtonFontDisabled;
BitmapFont ButtonFontHover;
BitmapFont ButtonFontPressed;
TextureRecord ButtonGlow;
int LivingButtons = 0;

namespace {

constexpr const char* kButtonsIni = "Data\\Config\\MenuButtons.ini";
constexpr const char* kCaptions = "data\\config\\unistring.uini";
constexpr const char* kMetrics = "data\\menu\\fonts\\button_font.ufpt";
constexpr uint32_t kCaptionCapacity = 255;

// One metrics file serves all four pages, so a box measured with ButtonFont also fits the other
// looks.
void LoadSharedArt() {
    ButtonFont.Load("data\\menu\\fonts\\button_font.dds", kMetrics);
    ButtonFontDisabled.Load("data\\menu\\fonts\\button_font_dis.dds", kMetrics);
    ButtonFontHover.Load("data\\menu\\fonts\\button_font_hover.dds", kMetrics);
    ButtonFontPressed.Load("data\\menu\\fonts\\button_font_pressed.dds", kMetrics);
    ButtonFont.LoadTexture(&ButtonGlow, "data\\menu\\fonts\\button_font_glow.dds", nullptr);
}

void ReleaseTexture(TextureRecord* record) {
    // Clearing the record afterwards leaves no stale pointer: a second release does nothing, and
    // Draw sees a glow without a texture.
    if (record->texture) record->texture->Release();
    *record = TextureRecord{};
}

void ReleaseSharedArt() {
    ReleaseTexture(&ButtonFont.page);
    ReleaseTexture(&ButtonFontDisabled.page);
    ReleaseTexture(&ButtonFontHover.page);
    ReleaseTexture(&ButtonFontPressed.page);
    ReleaseTexture(&ButtonGlow);
}

// The level becomes the alpha byte and loses its fraction: 127.9 gives 0x7FFFFFFF. Callers keep it
// within 0 to 255, since converting a negative double to uint32_t is undefined.
uint32_t OverWhite(double level) { return uint32_t(level) << 24 | 0xFFFFFFu; }

double ReadReal(const char* section, const char* key) {
    return platform::ParseReal(platform::GetProfileString(section, key, "1", kButtonsIni));
}

}  // namespace

MenuButton::MenuButton(const char* name, const char16_t* caption) {
    // The old count is tested, so only the step from 0 to 1 loads. It must come before the caption
    // is measured below.
    if (LivingButtons++ == 0) LoadSharedArt();

    if (caption) {
        text = caption;
    } else {
        char16_t buffer[kCaptionCapacity] = {};
        const uint32_t length = GetUnicodeProfileString("Buttons", name, u"PLAY", buffer, kCaptionCapacity, kCaptions);
        // At most 254 characters are taken, however long the reported length is.
        text.assign(buffer, length < kCaptionCapacity ? length : kCaptionCapacity - 1);
    }

    centreX = platform::GetProfileInt(name, "Xpos", 600, kButtonsIni);
    centreY = platform::GetProfileInt(name, "Ypos", 600, kButtonsIni);
    initialCentreX = centreX;
    initialCentreY = centreY;

    const double width = ButtonFont.GetTextWidth(1.0, text);
    const int halfHeight = ButtonFont.Metrics().cellHeight / 2;
    // The casts drop the fraction: centre 600 and width 101 give 549 and 650.
    boxLeft = int(centreX - width / 2);
    boxRight = int(centreX + width / 2);
    boxTop = centreY - halfHeight;
    boxBottom = centreY + halfHeight;

    appearSpeed = ReadReal("SpeedApDis", "SpeedApear");
    glowSpeed = ReadReal("Glow", "Speed");
}

MenuButton::~MenuButton() {
    if (--LivingButtons == 0) ReleaseSharedArt();
}

bool MenuButton::HitTest(int x, int y) const { return PointInRect(boxLeft, boxTop, boxRight, boxBottom, x, y); }

bool MenuButton::MouseDown(int x, int y) {
    // A press that misses also clears an earlier one.
    pressed = enabled && active && HitTest(x, y);
    return pressed;
}

bool MenuButton::MouseUp(int x, int y) {
    const bool click = pressed && HitTest(x, y);
    pressed = false;
    return click;
}

void MenuButton::GetCenter(platform::gfx::Point* out) const {
    out->x = boxLeft + (boxRight - boxLeft) / 2;
    out->y = boxTop + (boxBottom - boxTop) / 2;
}

// A new button starts at full alpha; only after this call does Draw fade it in from 0. The box is
// left alone.
void MenuButton::Reset() {
    appearAlpha = 0.0;
    colour = OverWhite(0.0);
    centreX = initialCentreX;
    centreY = initialCentreY;
    enabled = true;
    active = true;
    hovered = false;
    pressed = false;
}

void MenuButton::Draw(int px, int py, int ox, int oy, bool glow) {
    const bool inside = HitTest(px, py);

    if (glow && enabled && active && !pressed && inside) {
        // The glow climbs only under a free pointer; pressing, leaving or disabling lets it sink
        // at the same speed.
        glowLevel += glowSpeed * UiFrameTime;
        if (glowLevel > 255.0) glowLevel = 255.0;
    } else {
        glowLevel -= glowSpeed * UiFrameTime;
        if (glowLevel < 0.0) glowLevel = 0.0;
    }
    glowColour = OverWhite(glowLevel);

    // Without the glow picture the button simply draws without glow.
    if (glow && glowLevel > 0.0 && ButtonGlow.texture) {
        BeginGlowBlend();
        const double y = centreY + oy;
        auto sprite = [&](double x) {
            DrawSprite(ButtonGlow, x, y, 0, 1, glowColour, nullptr, nullptr, nullptr, nullptr, 0.0f, 0, nullptr);
        };
        // Copies stand 15 pixels apart with one more on the right edge: a 40-pixel box gets them
        // at 0, 15, 30 and 40. A narrower box than 15 gets a single one at its centre.
        if (boxRight - boxLeft >= 15) {
            for (int k = 0; boxLeft + k < boxRight; k += 15) sprite(boxLeft + k + ox);
            sprite(boxRight + ox);
        } else {
            sprite(centreX + ox);
        }
        EndGlowBlend();
    }

    if (appearAlpha < 255.0) {
        // Two thirds of the set speed: 3 over a frame time of 1 adds 2.
        appearAlpha += appearSpeed * 0.6666666666666666 * UiFrameTime;
        if (appearAlpha > 255.0) appearAlpha = 255.0;
    }
    colour = OverWhite(appearAlpha < 0.0 ? 0.0 : appearAlpha);

    const double x = centreX + ox;
    const double y = centreY + oy;
    if (!enabled) {
        ButtonFontDisabled.DrawText(text, x, y, 1.0, 0, 1, colour);
        return;
    }

    if (active && inside) {
        // The sound starts only on the frame the pointer enters, because hovered stays set until
        // it leaves.
        if (!hovered && sounds::activatebutton) sounds::activatebutton->Play(false, 0, 0, true);
        hovered = true;
    } else {
        hovered = false;
    }

    BitmapFont* font = &ButtonFont;
    // A pressed button keeps the pressed look even when the pointer has slid off it.
    if (active && !pressed && inside)
        font = &ButtonFontHover;
    else if (pressed)
        font = &ButtonFontPressed;
    font->DrawText(text, x, y, 1.0, 0, 1, colour);
}
