// A device set up as the renderer sets it, and quads given in screen pixels.
#pragma once

#include "platform/gfx/device.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/matrix.h"

#include <cstring>
#include <functional>

namespace gfxtest {

using namespace platform::gfx;

// Builds the devices, textures and quads that the graphics tests draw with. MakeDevice returns a
// black frame with alpha blending on and an alpha test that passes only alpha above 0, so tests
// state just what they change. DrawRect turns a rectangle into four corners, and DrawCorners moves
// them into the projection's space and draws them as two triangles. Devices and textures are
// handed over to the caller, who must release them.
inline Device* MakeDevice(Format format = Format::X8R8G8B8) {
    PresentParameters p;
    p.windowed = true;
    p.backBufferFormat = format;
    Device* d = nullptr;
    Graphics g;
    g.CreateDevice(0, p, &d);
    d->SetTransform(TransformKind::Projection, MatrixOrthoLH(800, 600, 0, 1));
    d->SetRenderState(RenderState::AlphaBlendEnable, 1);
    d->SetRenderState(RenderState::SrcBlend, kBlendSrcAlpha);
    d->SetRenderState(RenderState::DestBlend, kBlendInvSrcAlpha);
    d->SetRenderState(RenderState::AlphaTestEnable, 1);
    d->SetRenderState(RenderState::AlphaRef, 0);
    d->SetRenderState(RenderState::AlphaFunc, kCmpGreater);
    d->SetTextureStageState(0, TextureStageState::AlphaOp, kOpModulate);
    d->Clear(0xFF000000u);
    return d;
}

inline Texture* MakeTexture(uint32_t size, const std::function<uint32_t(int, int)>& texel,
                            Format format = Format::A8R8G8B8) {
    Texture* t = nullptr;
    // This device serves only to create the texture and is released at once; tests go on to draw
    // the texture with other devices.
    Device* d = MakeDevice();
    d->CreateTexture(size, 1, format, &t);
    d->Release();
    LockedRect r;
    t->LockRect(0, &r);
    // Texels are stored at y * size + x as 32-bit values, so this relies on a 32-bit format and on
    // rows without padding.
    for (uint32_t y = 0; y < size; ++y)
        for (uint32_t x = 0; x < size; ++x)
            static_cast<uint32_t*>(r.bits)[y * size + x] = texel(int(x), int(y));
    t->UnlockRect(0);
    return t;
}

struct Corner {
    float sx, sy;  // screen pixels, y down
    uint32_t colour;
    float u, v;
};

// Draws the fan TL, TR, BR, BL through a sprite vertex buffer.
inline void DrawCorners(Device* d, Texture* texture, const Corner c[4]) {
    // The 96 bytes hold four vertices of 24 bytes, the stride passed to SetStreamSource; a change
    // to SpriteVertex has to change both numbers.
    VertexBuffer* vb = nullptr;
    d->CreateVertexBuffer(96, kFormatSprite, &vb);
    void* bits = nullptr;
    vb->Lock(0, 96, &bits);
    SpriteVertex v[4];
    // The projection has its origin in the middle of the 800 by 600 frame with y up, so screen (0,
    // 0) becomes (-400, 300) and screen (400, 300) becomes (0, 0).
    for (int i = 0; i < 4; ++i) v[i] = {c[i].sx - 400.0f, 300.0f - c[i].sy, 1.0f, c[i].colour, c[i].u, c[i].v};
    std::memcpy(bits, v, sizeof v);
    vb->Unlock();
    d->SetTexture(0, texture);
    d->SetVertexShader(kFormatSprite);
    d->SetStreamSource(0, vb, 24);
    d->DrawPrimitive(Primitive::TriangleFan, 0, 2);
    vb->Release();
}

// An axis-aligned quad from (x0, y0) to (x1, y1) with texture coordinates (u0, v0)-(u1, v1).
inline void DrawRect(Device* d, Texture* texture, float x0, float y0, float x1, float y1, uint32_t colour,
                     float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    // The corners are not sorted: x0 greater than x1 mirrors the texture and reverses the winding.
    const Corner c[4] = {{x0, y0, colour, u0, v0}, {x1, y0, colour, u1, v0}, {x1, y1, colour, u1, v1},
                         {x0, y1, colour, u0, v1}};
    DrawCorners(d, texture, c);
}

}  // namespace gfxtest
