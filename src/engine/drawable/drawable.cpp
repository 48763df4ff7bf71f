// Sprite and animation drawing, fills, the frame-rate text and the scene brackets.
#include "engine/drawable/drawable.h"

#include "engine/renderer/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

using namespace platform::gfx;

// Draws sprites and animation frames as textured quads through one shared vertex buffer.
// DrawSprite and DrawAnimFrame work out the texture coordinates and hand over to DrawQuad, which
// places the corners, transforms them on the processor, copies them to the buffer and draws two
// triangles. Callers give positions in pixels from the top left with y down; the vertices are
// relative to the screen centre with y up. Sprite colours pass through the global brightness,
// while FillRect and the frame-rate text use theirs as given.
Drawable FrameDrawable;
double BrightnessPercent = 100.0;

namespace {

// The brightness scales colour channels; values above 100 saturate instead of spilling into the
// next channel.
uint32_t Brighten(uint32_t c) {
    // Full brightness gives back every channel exactly (v * 100 * 0.01 truncates to v for 0..255).
    if (BrightnessPercent == 100.0) return c;
    // At 150 percent a channel of 200 becomes 300 and is held at 255; at 50 percent 201 gives 100,
    // as the fraction is cut off.
    auto channel = [](uint32_t v) {
        const double scaled = std::trunc(double(v) * BrightnessPercent * 0.01);
        return scaled <= 0.0 ? 0u : scaled >= 255.0 ? 255u : uint32_t(scaled);
    };
    // The alpha byte is carried over unscaled, so brightness never changes how transparent a
    // sprite is.
    return (c & 0xFF000000u) | (channel((c >> 16) & 0xFF) << 16) | (channel((c >> 8) & 0xFF) << 8) | channel(c & 0xFF);
}

void SetFilters(uint32_t filter) {
    pd3dDevice->SetTextureStageState(0, TextureStageState::MinFilter, filter);
    pd3dDevice->SetTextureStageState(0, TextureStageState::MagFilter, filter);
}

// Shifts the position in place while it is still in screen pixels, so a positive dy moves the
// sprite down. An index outside the table means no shake.
void ApplyShake(double& x, double& y) {
    if (!ShakeActive || ShakeIndex < 0 || ShakeIndex >= kShakeChannels) return;
    x += ShakeTable[ShakeIndex].dx;
    y += ShakeTable[ShakeIndex].dy;
}

}  // namespace

void Drawable::BeginScene() {
    if (pd3dDevice) pd3dDevice->BeginScene();
}

void Drawable::EndScene() {
    if (pd3dDevice) pd3dDevice->EndScene();
}

void Drawable::Present(const void*, const void*, void*, const void*) {
    if (pd3dDevice) pd3dDevice->Present();
}

void Drawable::Clear(uint32_t colour) {
    if (pd3dDevice) pd3dDevice->Clear(colour);
}

void Drawable::SetBrightness(double percent) { BrightnessPercent = percent; }

// All four edges are excluded: between left 10 and right 12 only x = 11 is inside, and an empty or
// reversed rectangle contains nothing.
bool PointInRect(int left, int top, int right, int bottom, int x, int y) {
    return left < x && x < right && top < y && y < bottom;
}

std::string FormatFrameRate(double value) {
    constexpr int kDigits = 4;
    if (!std::isfinite(value)) return "0.";
    if (value == 0.0) return "0.";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", kDigits - 1, value);
    // The exponent is read after rounding to four digits, so 9999.6 counts as 1.000e+04 and takes
    // the scientific form.
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    std::string out;
    if (exponent < -1 || exponent >= kDigits) {
        std::string mantissa(buffer, std::strchr(buffer, 'e'));
        while (mantissa.back() == '0') mantissa.pop_back();
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return mantissa + tail;
    }
    std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, kDigits - 1 - exponent), value);
    out = buffer;
    // The point must be there before the zeros are stripped; without it "1230" would shrink to
    // "123".
    if (out.find('.') == std::string::npos) out += '.';
    while (out.back() == '0') out.pop_back();
    return out;
}

void Drawable::DrawFPS(int x, int y, uint32_t colour) {
    // The frame is counted before the font check, so the rate stays right even when no text can be
    // drawn.
    const double fps = timer.CountFrame();
    // No font (its creation failed and was logged): no text.
    if (!pSystemFont || !pd3dDevice) return;
    const std::string text = FormatFrameRate(fps);
    pSystemFont->Begin();
    pSystemFont->DrawText(text.c_str(), x, y, colour);
    pSystemFont->End();
}

// Multiplies what is on screen by the sprite's colour plus its alpha: a screen value of 0.5 under
// colour 0.5 and alpha 1 becomes 0.75. The sprite calls set no blend factors themselves, so the
// glow lasts until EndGlowBlend restores ordinary transparency.
void BeginGlowBlend() {
    if (!pd3dDevice) return;
    pd3dDevice->SetRenderState(RenderState::SrcBlend, kBlendDestColor);
    pd3dDevice->SetRenderState(RenderState::DestBlend, kBlendSrcAlpha);
}

void EndGlowBlend() {
    if (!pd3dDevice) return;
    pd3dDevice->SetRenderState(RenderState::SrcBlend, kBlendSrcAlpha);
    pd3dDevice->SetRenderState(RenderState::DestBlend, kBlendInvSrcAlpha);
}

void Drawable::FillRect(uint32_t colour) {
    if (!pd3dDevice || !pViewportVB) return;
    const float halfW = float(ScreenWidth / 2), halfH = float(ScreenHeight / 2);
    const PlainVertex quad[4] = {{-halfW, halfH, 1.0f, colour},
                                 {halfW, halfH, 1.0f, colour},
                                 {halfW, -halfH, 1.0f, colour},
                                 {-halfW, -halfH, 1.0f, colour}};
    void* bits = nullptr;
    if (platform::Failed(pViewportVB->Lock(0, sizeof quad, &bits))) return;
    std::memcpy(bits, quad, sizeof quad);
    pViewportVB->Unlock();
    // Without this the fill would be drawn with the texture of the last sprite.
    pd3dDevice->SetTexture(0, nullptr);
    pd3dDevice->SetVertexShader(kFormatPlain);
    pd3dDevice->SetStreamSource(0, pViewportVB, sizeof(PlainVertex));
    pd3dDevice->DrawPrimitive(Primitive::TriangleFan, 0, 2);
}

// Moves the pivot to the origin, scales, rotates and moves it back, so the pivot itself stays put.
// Scaling comes before rotation so that a stretch follows the sprite's own axes, not the screen's.
void Drawable::BuildSpriteTransform(Matrix* out, const float pivot[2], const float scale[2], float angle) {
    const Matrix toOrigin = MatrixTranslation(-pivot[0], -pivot[1], 0.0f);
    const Matrix scaling = MatrixScaling(scale[0], scale[1], 1.0f);
    const Matrix rotation = MatrixRotationZ(angle);
    const Matrix back = MatrixTranslation(pivot[0], pivot[1], 0.0f);
    *out = MatrixMultiply(MatrixMultiply(MatrixMultiply(toOrigin, scaling), rotation), back);
}

// The callers must have checked the device and pSpriteVB, which are used here untested. The uv
// array holds left, top, right, bottom; corners run clockwise from the top left, and cornerColours
// and cornerOffsets follow that order.
void Drawable::DrawQuad(Texture* texture, double x, double y, int w, int h, int mirror, int centred, uint32_t colour,
                        const uint32_t* cornerColours, const float uv[4], const float* scale, const float* pivot,
                        float angle, int bilinear, const float* cornerOffsets, bool draw) {
    ApplyShake(x, y);
    // On an 800 by 600 screen the point (100, 50) becomes (-300.5, 250.5). The half pixel lines
    // texels up with pixel centres, which keeps unscaled sprites sharp.
    float X = float(x - double(ScreenWidth / 2) - 0.5);
    float Y = float(double(ScreenHeight / 2) - y + 0.5);
    if (centred) {
        X -= float(w / 2);
        Y += float(h / 2);
    }
    float px[4] = {X, X + float(w), X + float(w), X};
    float py[4] = {Y, Y, Y - float(h), Y - float(h)};
    if (cornerOffsets)
        for (int i = 0; i < 4; ++i) {
            // Offsets are added after the flip to y up, so a positive second value raises the
            // corner. They do not move the pivot.
            px[i] += cornerOffsets[2 * i];
            py[i] += cornerOffsets[2 * i + 1];
        }
    uint32_t colours[4];
    if (cornerColours) {
        for (int i = 0; i < 4; ++i) colours[i] = Brighten(cornerColours[i]);
    } else {
        colours[0] = colours[1] = colours[2] = colours[3] = Brighten(colour);
    }

    // A given pivot is measured from the top-left corner with y up, so a point inside the sprite
    // has a negative y. Without one the sprite turns about its centre.
    const float pivotXY[2] = {pivot ? X + pivot[0] : X + float(w / 2), pivot ? Y + pivot[1] : Y - float(h / 2)};
    float scaleXY[2] = {scale ? scale[0] : 1.0f, scale ? scale[1] : 1.0f};
    // Mirroring is a negative horizontal scale about the pivot: the sprite stays in place with the
    // default pivot and swings to the other side of one set off centre.
    if (mirror) scaleXY[0] = -scaleXY[0];
    // Every sprite is moved by its matrix; the shortcut gives the same corners without building it.
    Vector3 corners[4];
    if (!TransformSpritePoints(pivotXY, scaleXY, angle, px, py, 4, corners)) {
        Matrix m;
        BuildSpriteTransform(&m, pivotXY, scaleXY, angle);
        for (int i = 0; i < 4; ++i) corners[i] = TransformCoord({px[i], py[i], 1.0f}, m);
    }

    const float us[4] = {uv[0], uv[2], uv[2], uv[0]};
    const float vs[4] = {uv[1], uv[1], uv[3], uv[3]};
    SpriteVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {corners[i].x, corners[i].y, corners[i].z, colours[i], us[i], vs[i]};
    void* bits = nullptr;
    if (platform::Failed(pSpriteVB->Lock(0, sizeof quad, &bits))) return;
    std::memcpy(bits, quad, sizeof quad);
    pSpriteVB->Unlock();
    if (!draw) return;
    if (bilinear) SetFilters(kFilterLinear);
    pd3dDevice->SetTexture(0, texture);
    pd3dDevice->SetVertexShader(kFormatSprite);
    pd3dDevice->SetStreamSource(0, pSpriteVB, sizeof(SpriteVertex));
    pd3dDevice->DrawPrimitive(Primitive::TriangleFan, 0, 2);
    // Point filtering is the state other sprites rely on, since they set no filter of their own.
    if (bilinear) SetFilters(kFilterPoint);
}

void Drawable::DrawSprite(const TextureRecord& record, double x, double y, int mirror, int centred, uint32_t colour,
                          const uint32_t* cornerColours, const Rect* source, const float* scale, const float* pivot,
                          float angle, int bilinear, const float* cornerOffsets) {
    // A record whose image never loaded has nothing to show (and no size to divide by).
    if (!record.texture || !pd3dDevice || !pSpriteVB || record.width <= 0 || record.height <= 0) return;
    const Rect r = source ? *source : Rect{0, 0, record.width, record.height};
    float uv[4] = {0.0f, 0.0f, record.uMax, record.vMax};
    if (source) {
        // The image may fill only part of its texture, up to uMax. For an image 100 wide with uMax
        // 0.78125, a left edge of 50 gives 0.390625.
        uv[0] = float(r.left) * record.uMax / float(record.width);
        uv[2] = float(r.right) * record.uMax / float(record.width);
        uv[1] = float(r.top) * record.vMax / float(record.height);
        uv[3] = float(r.bottom) * record.vMax / float(record.height);
    }
    DrawQuad(record.texture, x, y, r.right - r.left, r.bottom - r.top, mirror, centred, colour, cornerColours, uv,
             scale, pivot, angle, bilinear, cornerOffsets, true);
}

// Draws the current frame, then advances it by timeFactor times speed. With draw at 0 nothing is
// shown but the animation still runs.
void Drawable::DrawAnimFrame(const FrameStrip& strip, AnimDesc* anim, double x, double y, double timeFactor, int draw,
                             int loop, double speed, int mirror, int forward, int centred, uint32_t colour,
                             const uint32_t* cornerColours, const float* scale, const float* pivot, float angle,
                             int bilinear, const float* cornerOffsets) {
    if (!anim) return;
    // Exactly -1 asks for the default; the game's frame time makes such animations stop while the
    // game is paused.
    if (timeFactor == -1.0) timeFactor = GameFrameTime;
    if (speed == -1.0) speed = anim->AnimSpeed;
    const int F = anim->FrameWidth, G = anim->FrameHeight, L = anim->FramesInLine;
    const int P = strip.pageWidth, Q = strip.pageHeight;

    // A damaged descriptor (a zero size or row length) or a strip without pages shows nothing, and a
    // frame past the strip's pages shows nothing either; the frame still advances.
    const int cellsPerPage = (F > 0 && G > 0) ? (P / F) * (Q / G) : 0;
    if (cellsPerPage > 0 && L > 0 && pd3dDevice && pSpriteVB && anim->Frame >= 0.0 &&
        anim->Frame < double(strip.pages.size()) * cellsPerPage) {
        // With 256 by 256 pages, 64 by 64 frames and 4 in a line, a page holds 16 cells: frame
        // 18.7 is page 1, cell 2, so column 2, row 0. The fraction only carries time towards the
        // next frame.
        const int page = int(anim->Frame / cellsPerPage);
        const int cell = int(anim->Frame - double(page) * cellsPerPage);
        const int column = cell % L, row = cell / L;
        const float uv[4] = {float(column * F) / float(P), float(row * G) / float(Q), float((column + 1) * F) / float(P),
                             float((row + 1) * G) / float(Q)};
        Texture* texture = strip.pages[size_t(page)];
        DrawQuad(texture, x, y, F, G, mirror, centred, colour, cornerColours, uv, scale, pivot, angle, bilinear,
                 cornerOffsets, draw && texture);
    }

    const double d = timeFactor * speed;
    // NumFrames is the index of the last frame, not the count: with 7 there are eight frames, 0 to
    // 7.
    const double N = anim->NumFrames;
    if (forward) {
        anim->Frame += d;
        // Subtracting the length keeps the overshoot, so timing stays even across the wrap: with N
        // = 7, 8.2 goes on at 0.2. Without looping the animation holds on frame N.
        if (loop && anim->Frame >= N + 1.0) anim->Frame -= N + 1.0;
        if (!loop && anim->Frame > N) anim->Frame = N;
    } else {
        anim->Frame -= d;
        // Running backward mirrors this: -0.2 wraps to 7.8, which shows frame 7, and without
        // looping it rests on frame 0.
        if (loop && anim->Frame < 0.0) anim->Frame += N + 1.0;
        if (!loop && anim->Frame < 0.0) anim->Frame = 0.0;
    }
}
